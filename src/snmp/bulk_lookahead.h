#pragma once
// What one GETBULK brought back ahead of a table walk, kept per column so that the walk's next
// get-next exchanges are answered from it without asking the agent again.
//
// A column's stream is the answer's bindings of that column in repetition order: the first is
// what a get-next of the OID sent returns, each next one what a get-next of the one before
// returns. So for any OID from the one sent up to (not including) the last one received, a
// get-next's answer is known: the first binding of the stream past that OID. A stream that ended
// in endOfMibView answers every OID past its start. The walk asks exactly what a get-next walk
// asks, and gets exactly what it would have got; only the exchanges are fewer.
//
// A column may hold several streams, asked from points ahead of the walk so that they travel
// side by side: each covers from where it was asked to its last binding, and a stream that
// reaches the start of the next one is joined to it (its bindings past that start give way to
// the next one's, which answer the same get-nexts).

#include <QString>
#include <QStringView>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "vb.h"

class QxBulkLookahead {
public:
    void Clear() { streams_.clear(); }

    // Keeps the stream of column `column`, asked from `sent`, replacing what it held. False when
    // the stream does not advance (a binding not past the one before it, other than an
    // endOfMibView): such an agent cannot be walked with GETBULK.
    bool Record(int column, const QString& sent, const std::vector<const QxVb*>& stream);

    // The same for a stream asked from where one of the column's streams ends: its bindings are
    // appended (those the walk has gone past are let go). Asked from anywhere else, it is kept as
    // Seed keeps it. False, with the streams as they were, when the bindings do not advance.
    bool Extend(int column, const QString& sent, const std::vector<const QxVb*>& stream);
    // A stream asked from a point of the column that no stream covers yet (ahead of the walk),
    // kept beside the others; nothing is kept when a stream covers that point already.
    bool Seed(int column, const QString& sent, const std::vector<const QxVb*>& stream);

    // What a get-next of `oid` in that column returns, when the stream knows it.
    std::optional<QxVb> Next(int column, const QString& oid) const;

    // Where to ask for the column's next rows ahead of the walk: the first stream's last OID,
    // while it is still within the column (`prefix`) and the agent's MIB goes on.
    std::optional<QString> Continuation(int column, const QString& prefix) const;
    // The same for every stream of the column, in order; empty strings for streams that cannot go
    // on (past the column, or at the end of the MIB).
    std::vector<QString> Continuations(int column, const QString& prefix) const;
    // Bindings of the column's first stream past the one the walk was given last.
    size_t Ahead(int column) const;
    // The last stream's bindings within the column (`prefix`): its first and last OID and how
    // many; false when it has none.
    bool LastSpan(int column, const QString& prefix, QString& first, QString& last, size_t& count) const;

private:
    struct Stream {
        QString sent;
        std::deque<QxVb> vbs;  // their OIDs increasing; the walk lets go of the front
        bool endOfMib = false;  // the agent has nothing past the last binding
        // A walk asks, row after row, for what the stream returned last: that is looked up first.
        mutable size_t lastReturned = 0;
    };
    static bool Append(Stream& s, const std::vector<const QxVb*>& stream);
    using Streams = std::vector<Stream>;  // by the OID each was asked from
    // Joins stream `at` to those after it that it reaches.
    static void JoinFrom(Streams& streams, size_t at);

    std::map<int, Streams> streams_;
};

// Numeric order of two dotted object identifiers (as the session writes them), sub-identifier by
// sub-identifier: negative, zero or positive as a is before, equal to or after b; an identifier
// comes before the longer ones it begins.
int CompareOids(QStringView a, QStringView b);
