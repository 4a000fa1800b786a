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

    // The same for a stream asked from where the column's stream ends: its bindings are appended,
    // and those the walk has gone past are let go. Anything else replaces the stream as Record
    // does. False, with the stream as it was, when the bindings do not advance.
    bool Extend(int column, const QString& sent, const std::vector<const QxVb*>& stream);

    // What a get-next of `oid` in that column returns, when the stream knows it.
    std::optional<QxVb> Next(int column, const QString& oid) const;

    // Where to ask for the column's next rows ahead of the walk: the stream's last OID, while it
    // is still within the column (`prefix`) and the agent's MIB goes on.
    std::optional<QString> Continuation(int column, const QString& prefix) const;
    // Bindings of the column's stream past the one the walk was given last.
    size_t Ahead(int column) const;

private:
    struct Stream {
        QString sent;
        std::deque<QxVb> vbs;  // their OIDs increasing; the walk lets go of the front
        bool endOfMib = false;  // the agent has nothing past the last binding
        // A walk asks, row after row, for what the stream returned last: that is looked up first.
        mutable size_t lastReturned = 0;
    };
    static bool Append(Stream& s, const std::vector<const QxVb*>& stream);

    std::map<int, Stream> streams_;
};

// Numeric order of two dotted object identifiers (as the session writes them), sub-identifier by
// sub-identifier: negative, zero or positive as a is before, equal to or after b; an identifier
// comes before the longer ones it begins.
int CompareOids(QStringView a, QStringView b);
