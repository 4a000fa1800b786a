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

    // What a get-next of `oid` in that column returns, when the stream knows it.
    std::optional<QxVb> Next(int column, const QString& oid) const;

private:
    struct Stream {
        std::vector<uint32_t> sent;
        std::vector<std::vector<uint32_t>> oids;  // parsed once, increasing
        std::vector<QxVb> vbs;
        bool endOfMib = false;  // the agent has nothing past the last binding
    };
    std::map<int, Stream> streams_;
};

// Numeric order of two object identifiers, sub-identifier by sub-identifier.
bool OidLess(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b);
