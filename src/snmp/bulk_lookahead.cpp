#include "bulk_lookahead.h"

#include <algorithm>

#include "dotted_numbers.h"

namespace {

std::optional<std::vector<uint32_t>> Parsed(const QString& oid)
{
    std::vector<uint32_t> arcs;
    if (!ParseDottedNumbers(QStringView(oid), arcs)) return std::nullopt;
    return arcs;
}

}  // namespace

bool OidLess(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool QxBulkLookahead::Record(int column, const QString& sent, const std::vector<const QxVb*>& stream)
{
    streams_.erase(column);
    std::optional<std::vector<uint32_t>> start = Parsed(sent);
    if (!start) return false;
    Stream s;
    s.sent = std::move(*start);
    const std::vector<uint32_t>* previous = &s.sent;
    for (const QxVb* vb : stream) {
        if (vb->Syntax == Syntax::EndOfMibView) {
            s.endOfMib = true;
            break;
        }
        std::optional<std::vector<uint32_t>> arcs = Parsed(vb->Oid);
        if (!arcs || !OidLess(*previous, *arcs)) return false;
        s.oids.push_back(std::move(*arcs));
        s.vbs.push_back(*vb);
        previous = &s.oids.back();
    }
    if (s.vbs.empty() && !s.endOfMib) return false;
    streams_.emplace(column, std::move(s));
    return true;
}

std::optional<QxVb> QxBulkLookahead::Next(int column, const QString& oid) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end()) return std::nullopt;
    const Stream& s = found->second;
    const std::optional<std::vector<uint32_t>> arcs = Parsed(oid);
    if (!arcs || OidLess(*arcs, s.sent)) return std::nullopt;
    const auto after = std::upper_bound(s.oids.begin(), s.oids.end(), *arcs, OidLess);
    if (after != s.oids.end()) return s.vbs[static_cast<size_t>(after - s.oids.begin())];
    if (!s.endOfMib) return std::nullopt;
    // Past the agent's last object a get-next answers with the name it was asked.
    QxVb end;
    end.Oid = oid;
    end.Syntax = Syntax::EndOfMibView;
    return end;
}
