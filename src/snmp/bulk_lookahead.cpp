#include "bulk_lookahead.h"

#include <algorithm>

namespace {

// Reads the next sub-identifier of a dotted text from `at`; false at the end or on anything but
// digits and single dots.
bool NextArc(QStringView text, qsizetype& at, uint64_t& arc)
{
    if (at >= text.size()) return false;
    arc = 0;
    qsizetype digits = 0;
    while (at < text.size() && text[at] != u'.') {
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9' || ++digits > 10) return false;
        arc = arc * 10 + (c - u'0');
        ++at;
    }
    if (digits == 0) return false;
    if (at < text.size()) ++at;  // the dot
    return true;
}

}  // namespace

int CompareOids(QStringView a, QStringView b)
{
    // The texts agree up to the first character that differs; compare numerically from the start
    // of the sub-identifier that holds it (rows of one table share a long prefix).
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype at = 0;
    while (at < common && a[at] == b[at]) ++at;
    if (at == a.size() && at == b.size()) return 0;
    while (at > 0 && a[at - 1] != u'.') --at;
    qsizetype atA = at;
    qsizetype atB = at;
    for (;;) {
        uint64_t arcA = 0;
        uint64_t arcB = 0;
        const bool moreA = NextArc(a, atA, arcA);
        const bool moreB = NextArc(b, atB, arcB);
        if (!moreA || !moreB) return int(moreA) - int(moreB);  // a prefix comes first
        if (arcA != arcB) return arcA < arcB ? -1 : 1;
    }
}

bool QxBulkLookahead::Append(Stream& s, const std::vector<const QxVb*>& stream)
{
    const size_t kept = s.vbs.size();
    for (const QxVb* vb : stream) {
        if (vb->Syntax == Syntax::EndOfMibView) {
            s.endOfMib = true;
            break;
        }
        const QString& previous = s.vbs.empty() ? s.sent : s.vbs.back().Oid;
        if (CompareOids(previous, vb->Oid) >= 0) {
            s.vbs.resize(kept);
            s.endOfMib = false;
            return false;
        }
        s.vbs.push_back(*vb);
    }
    return true;
}

bool QxBulkLookahead::Record(int column, const QString& sent, const std::vector<const QxVb*>& stream)
{
    streams_.erase(column);
    Stream s;
    s.sent = sent;
    if (!Append(s, stream) || (s.vbs.empty() && !s.endOfMib)) return false;
    streams_.emplace(column, std::move(s));
    return true;
}

bool QxBulkLookahead::Extend(int column, const QString& sent, const std::vector<const QxVb*>& stream)
{
    const auto found = streams_.find(column);
    if (found == streams_.end() || found->second.endOfMib || found->second.vbs.empty() ||
        found->second.vbs.back().Oid != sent) {
        const auto kept = found == streams_.end() ? std::nullopt : std::optional<Stream>(found->second);
        if (Record(column, sent, stream)) return true;
        if (kept) streams_[column] = *kept;
        return false;
    }
    Stream& s = found->second;
    // The walk never asks below the binding before the one it was given last.
    if (s.lastReturned >= 1) {
        s.sent = s.vbs[s.lastReturned - 1].Oid;
        s.vbs.erase(s.vbs.begin(), s.vbs.begin() + static_cast<std::ptrdiff_t>(s.lastReturned));
        s.lastReturned = 0;
    }
    return Append(s, stream);
}

size_t QxBulkLookahead::Ahead(int column) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end() || found->second.vbs.empty()) return 0;
    return found->second.vbs.size() - found->second.lastReturned - 1;
}

std::optional<QString> QxBulkLookahead::Continuation(int column, const QString& prefix) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end() || found->second.endOfMib || found->second.vbs.empty()) return std::nullopt;
    const QString& last = found->second.vbs.back().Oid;
    if (last.size() <= prefix.size() || !last.startsWith(prefix) || last[prefix.size()] != u'.') return std::nullopt;
    return last;
}

std::optional<QxVb> QxBulkLookahead::Next(int column, const QString& oid) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end()) return std::nullopt;
    const Stream& s = found->second;
    size_t after = 0;
    if (!s.vbs.empty() && s.lastReturned < s.vbs.size() && oid == s.vbs[s.lastReturned].Oid) {
        after = s.lastReturned + 1;
    } else if (oid == s.sent) {
        after = 0;
    } else {
        if (CompareOids(oid, s.sent) < 0) return std::nullopt;
        const auto past = std::upper_bound(s.vbs.begin(), s.vbs.end(), oid,
                                           [](const QString& o, const QxVb& vb) { return CompareOids(o, vb.Oid) < 0; });
        after = static_cast<size_t>(past - s.vbs.begin());
    }
    if (after < s.vbs.size()) {
        s.lastReturned = after;
        return s.vbs[after];
    }
    if (!s.endOfMib) return std::nullopt;
    // Past the agent's last object a get-next answers with the name it was asked.
    QxVb end;
    end.Oid = oid;
    end.Syntax = Syntax::EndOfMibView;
    return end;
}
