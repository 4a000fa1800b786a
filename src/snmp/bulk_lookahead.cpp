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
    streams_[column].push_back(std::move(s));
    return true;
}

void QxBulkLookahead::JoinFrom(Streams& streams, size_t at)
{
    while (at + 1 < streams.size()) {
        Stream& a = streams[at];
        const Stream& b = streams[at + 1];
        if (!a.endOfMib) {
            if (a.vbs.empty() || CompareOids(a.vbs.back().Oid, b.sent) < 0) return;
            // What `a` found past b's start, b answers too: b's bindings take their place.
            size_t keep = a.vbs.size();
            while (keep > 0 && CompareOids(a.vbs[keep - 1].Oid, b.sent) > 0) --keep;
            a.vbs.resize(keep);
            a.vbs.insert(a.vbs.end(), b.vbs.begin(), b.vbs.end());
            a.endOfMib = b.endOfMib;
            if (a.lastReturned >= a.vbs.size()) a.lastReturned = 0;
        }
        // A stream that reached the end of the MIB covers everything after it.
        streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(at) + 1);
    }
}

bool QxBulkLookahead::Extend(int column, const QString& sent, const std::vector<const QxVb*>& stream)
{
    const auto found = streams_.find(column);
    if (found == streams_.end()) return Record(column, sent, stream);
    Streams& streams = found->second;
    size_t at = 0;
    while (at < streams.size() &&
           (streams[at].endOfMib || streams[at].vbs.empty() || streams[at].vbs.back().Oid != sent))
        ++at;
    if (at == streams.size()) return Seed(column, sent, stream);
    Stream& s = streams[at];
    // The walk never asks below the binding before the one it was given last.
    if (at == 0 && s.lastReturned >= 1) {
        s.sent = s.vbs[s.lastReturned - 1].Oid;
        s.vbs.erase(s.vbs.begin(), s.vbs.begin() + static_cast<std::ptrdiff_t>(s.lastReturned));
        s.lastReturned = 0;
    }
    if (!Append(s, stream)) return false;  // Append leaves the stream as it was
    JoinFrom(streams, at);
    return true;
}

bool QxBulkLookahead::Seed(int column, const QString& sent, const std::vector<const QxVb*>& stream)
{
    Streams& streams = streams_[column];
    // The first stream after `sent`; the one before it may cover `sent` already.
    size_t at = 0;
    while (at < streams.size() && CompareOids(streams[at].sent, sent) <= 0) ++at;
    if (at > 0) {
        const Stream& before = streams[at - 1];
        if (before.endOfMib || (!before.vbs.empty() && CompareOids(before.vbs.back().Oid, sent) >= 0)) return true;
    }
    Stream s;
    s.sent = sent;
    if (!Append(s, stream)) return false;
    if (s.vbs.empty() && !s.endOfMib) return true;
    streams.insert(streams.begin() + static_cast<std::ptrdiff_t>(at), std::move(s));
    JoinFrom(streams, at);
    if (at > 0) JoinFrom(streams, at - 1);
    return true;
}

size_t QxBulkLookahead::Ahead(int column) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end() || found->second.empty() || found->second.front().vbs.empty()) return 0;
    const Stream& s = found->second.front();
    return s.vbs.size() - s.lastReturned - 1;
}

namespace {

bool WithinColumn(const QString& oid, const QString& prefix)
{
    return oid.size() > prefix.size() && oid.startsWith(prefix) && oid[prefix.size()] == u'.';
}

}  // namespace

std::optional<QString> QxBulkLookahead::Continuation(int column, const QString& prefix) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end() || found->second.empty()) return std::nullopt;
    const Stream& s = found->second.front();
    if (s.endOfMib || s.vbs.empty() || !WithinColumn(s.vbs.back().Oid, prefix)) return std::nullopt;
    return s.vbs.back().Oid;
}

std::vector<QString> QxBulkLookahead::Continuations(int column, const QString& prefix) const
{
    std::vector<QString> points;
    const auto found = streams_.find(column);
    if (found == streams_.end()) return points;
    for (const Stream& s : found->second) {
        const bool goesOn = !s.endOfMib && !s.vbs.empty() && WithinColumn(s.vbs.back().Oid, prefix);
        points.push_back(goesOn ? s.vbs.back().Oid : QString());
    }
    return points;
}

bool QxBulkLookahead::LastSpan(int column, const QString& prefix, QString& first, QString& last, size_t& count) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end() || found->second.empty()) return false;
    const Stream& s = found->second.back();
    count = 0;
    for (const QxVb& vb : s.vbs) {
        if (!WithinColumn(vb.Oid, prefix)) break;
        if (count++ == 0) first = vb.Oid;
        last = vb.Oid;
    }
    return count > 0;
}

std::optional<QxVb> QxBulkLookahead::Next(int column, const QString& oid) const
{
    const auto found = streams_.find(column);
    if (found == streams_.end() || found->second.empty()) return std::nullopt;
    const Streams& streams = found->second;
    // The walk is in the first stream nearly always; a later one answers from where it was asked.
    size_t at = 0;
    while (at + 1 < streams.size() && CompareOids(streams[at + 1].sent, oid) <= 0) ++at;
    const Stream& s = streams[at];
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
