#include "request.h"

#include <QCoreApplication>
#include <algorithm>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>
#include <cstdint>

#include "values/evaluate.h"
#include "values/optionlist.h"
#include "values/valuetext.h"
#include "exception_reporter.h"

namespace {

constexpr int kDestroyWaitMs = 6000;
// A GETBULK answer may take up to about three Ethernet frames (IP fragments), as bulk walks at
// the repetitions administrators use do: a table's bytes are the same, in fewer round trips. An
// agent that cannot send that much cuts the answer (or says tooBig), which lowers the ceiling.
constexpr double kAnswerBudgetBytes = 4000;
// Before the first answer: sub-identifiers of an instance, and a value, as a guess.
constexpr double kGuessedInstanceBytes = 12;
constexpr double kGuessedValueBytes = 12;
constexpr int kTooBig = 1;  // the error status of an answer that would not fit
// A stream started ahead of the walk is meant to reach the next one in this many answers: the
// rows of an answer spread unevenly, so a stream meant to take one would mostly fall short by a
// few rows (one more exchange) or run into the next (bindings fetched twice).
constexpr int kAnswersPerStream = 3;

const QString kNotDone = QStringLiteral("(NOTDONE)");

}  // namespace

QxSNMPRequest::QxSNMPRequest()
{
    const QxSNMPProfile& profile = DefaultProfile();
    Timeout = profile.Timeout;
    Device = profile.Device;
    Scope = profile.Scope;
    Security = profile.Security;
    BulkMaxRepetitions = profile.BulkMaxRepetitions;
    RequestsInFlight = profile.RequestsInFlight;
}

QxSNMPRequest::~QxSNMPRequest()
{
    Enabled = false;
    // Let answers in flight arrive (the pump runs from the event loop); an exchange whose
    // callback is on the stack right now cannot complete before we return, so it is not waited for.
    // While the pump is running callbacks (this request is destroyed from inside one), no other
    // answer can arrive before we return, so there is nothing to wait for.
    // Rows fetched ahead that no read waits for are of use to nobody now: those GETBULKs are
    // not waited for (a wait lets the window's events in, and the owner is going away).
    const auto waitedFor = [this] { return Outstanding - inCallback_ - (ahead_.waiting ? 0 : ahead_.inFlight); };
    QElapsedTimer clock;
    clock.start();
    while (waitedFor() > 0 && clock.elapsed() < kDestroyWaitMs && QCoreApplication::instance() &&
           !QxSnmpSession::Instance().Delivering()) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    CancelOutstanding();
}

void QxSNMPRequest::CancelOutstanding()
{
    ++generation_;
    ResetFetchAhead();
    for (QxRequestHandle handle : pending_) QxSnmpSession::Instance().Cancel(handle);
    pending_.clear();
    Outstanding = inCallback_;
}

QString QxSNMPRequest::ColumnBase(int i) const
{
    const QxSNMPVar& v = Vars.Get(i);
    if (Vars.Instance.isEmpty()) return v.Oid;
    return v.Oid + QLatin1Char('.') + Vars.Instance;
}

QxSNMPProfile QxSNMPRequest::Profile() const
{
    QxSNMPProfile profile;
    profile.Device = Device;
    profile.Scope = Scope;
    profile.Security = Security;
    profile.Timeout = Timeout;
    return profile;
}

const QxTarget& QxSNMPRequest::WalkTarget(bool first)
{
    if (first || !walkTarget_) walkTarget_ = Target();
    return *walkTarget_;
}

QxTarget QxSNMPRequest::Target() const
{
    return BuildTarget(Profile(), Timeout, Retries);
}

QxPdu QxSNMPRequest::BuildPdu(Mode mode)
{
    QxPdu pdu;
    SetPduSecurity(pdu, Profile());
    const uint8_t kind = Vars.Kind;
    const bool table = Vars.IsTable();
    QString tableInstance;
    if (mode == Mode::Set && table) tableInstance = InstanceSuffix();
    int leftOut = 0;

    for (int i = 0; i < Vars.GetCount(); ++i) {
        QxSNMPVar& v = Vars.Get(i);
        QxVb vb;
        if (mode == Mode::First) {
            if (!Vars.IsRequested(i) || passedEnd_.count(i)) continue;
            v.CurrentOid.clear();
            vb.Oid = kind == VarListKind::ScalarGroup ? ColumnBase(i) + QStringLiteral(".0") : ColumnBase(i);
        } else if (mode == Mode::Continue) {
            if (!Vars.IsRequested(i) || passedEnd_.count(i)) continue;
            if (kind == VarListKind::ScalarGroup || kind == VarListKind::SingleInstance)
                RaiseLibraryError(LibErr::NextOnSingle);
            vb.Oid = v.CurrentOid;
        } else {
            if (table && i < Vars.IndexCount) continue;
            if (!Vars.IsWritten(i)) continue;
            // A column without a row at this position has no value to write back; sent as it
            // stands, the marker would become an ordinary string or a 0.
            if (v.Value == kNotDone) {
                ++leftOut;
                continue;
            }
            switch (kind) {
            case VarListKind::ScalarGroup: vb.Oid = ColumnBase(i) + QStringLiteral(".0"); break;
            case VarListKind::SingleInstance: vb.Oid = ColumnBase(i); break;
            case VarListKind::Table:
            case VarListKind::TableU: vb.Oid = ColumnBase(i) + QLatin1Char('.') + tableInstance; break;
            default: RaiseLibraryError(LibErr::BadKind);
            }
            EncodeValue(i, vb);
        }
        pdu.Vbs.push_back(std::move(vb));
    }
    // Nothing but markers to write: refuse rather than send an empty set that succeeds.
    if (mode == Mode::Set && pdu.Vbs.empty() && leftOut > 0) RaiseLibraryError(LibErr::PartValue);
    return pdu;
}

QxSNMPRequest::Outcome QxSNMPRequest::ProcessAnswer(int code, const QxPdu& answer,
                                                   const std::vector<QString>& sentOids)
{
    const bool table = Vars.IsTable();
    if (code == PduErr::NoSuchName && table) return EndColumnAtErrorIndex(answer, sentOids);
    // First find out whether the answer holds a row at all: when every column has ended, the
    // walk is over and the last row read stays in the values untouched.
    struct Column {
        int i;
        const QxVb* vb;
        bool ended;
    };
    std::vector<Column> columns;
    for (int i = 0; i < Vars.GetCount(); ++i) {
        if (!Vars.IsRequested(i) || passedEnd_.count(i)) continue;
        const size_t processed = columns.size();
        if (processed >= answer.Vbs.size()) RaiseMapped(MapSnmpError(SnmpErr::InvalidPdu));  // fewer bindings than asked for
        const QxVb& vb = answer.Vbs[processed];
        // An answer that stands still or goes back would have the walk ask the same again and
        // again; endOfMibView names what was asked.
        if (table && vb.Syntax != Syntax::EndOfMibView && processed < sentOids.size() &&
            CompareOids(vb.Oid, sentOids[processed]) <= 0)
            RaiseLibraryError(LibErr::OidNotIncreasing);
        columns.push_back({i, &vb, IsEndOfColumn(ColumnBase(i), Vars.Get(i).CurrentOid, vb.Oid)});
    }
    if (std::all_of(columns.begin(), columns.end(), [](const Column& c) { return c.ended; })) return Outcome::NoRow;

    QString instance;
    for (const Column& column : columns) {
        if (column.ended) continue;
        QxSNMPVar& v = Vars.Get(column.i);
        const QString prefix = ColumnBase(column.i);
        const QString& response = column.vb->Oid;
        DecodeValue(column.i, *column.vb);
        v.CurrentOid = response;
        // The row's instance comes from a column that has the row: the answer of an ended
        // column lies in some other column or table and says nothing about this row.
        if (instance.isEmpty() && response.size() > prefix.size()) instance = response.mid(prefix.size() + 1);
    }
    if (table) DecodeInstance(instance);
    // A column without this row resumes after it, so that a column that has the next rows
    // again (after a gap, or an agent's endOfMibView in the middle) stays in step with the
    // others; resuming after the previous row would read this row's value into the next row.
    const QString suffix = InstanceSuffix();
    for (const Column& column : columns) {
        if (!column.ended) continue;
        QxSNMPVar& v = Vars.Get(column.i);
        // An index column keeps the value decoded from the row's instance.
        if (!table || column.i >= Vars.IndexCount) v.Value = kNotDone;
        // A table without index columns has no such row to name: the column stays where its
        // answer left it, past its end.
        v.CurrentOid = suffix.isEmpty() ? column.vb->Oid : ColumnBase(column.i) + QLatin1Char('.') + suffix;
    }
    for (const int i : passedEnd_)
        if (i >= Vars.IndexCount) Vars.Get(i).Value = kNotDone;
    for (int i = 0; i < Vars.GetCount(); ++i) ApplyExpression(i, true);
    return table ? Outcome::Row : Outcome::NoRow;
}

// SNMPv1 has no endOfMibView: a get-next that passes the end of the agent's MIB in one column
// fails as a whole with noSuchName, the request's own bindings and that column's position as
// error index. That column is over; the others may still have rows.
QxSNMPRequest::Outcome QxSNMPRequest::EndColumnAtErrorIndex(const QxPdu& answer, const std::vector<QString>& sentOids)
{
    const auto echoed = [&](size_t at) {
        return at < sentOids.size() && at < answer.Vbs.size() && answer.Vbs[at].Oid == sentOids[at];
    };
    const size_t at = static_cast<size_t>(answer.ErrorIndex) - 1;
    if (answer.ErrorIndex < 1 || at >= sentOids.size()) {
        // No column named: the end of the MIB for the whole request, as long as the answer
        // repeats what was sent (an empty last table ends cleanly too).
        return echoed(0) ? Outcome::EndOfMib : Outcome::Error;
    }
    if (!echoed(at)) return Outcome::Error;
    size_t position = 0;
    bool anyLeft = false;
    for (int i = 0; i < Vars.GetCount(); ++i) {
        if (!Vars.IsRequested(i) || passedEnd_.count(i)) continue;
        if (position++ == at)
            passedEnd_.insert(i);
        else
            anyLeft = true;
    }
    return anyLeft ? Outcome::ColumnPassedEnd : Outcome::EndOfMib;
}

int QxSNMPRequest::MissingObjectPosition(const QxPdu& answer) const
{
    if (Vars.IsTable() || MissingInstanceIsNoRow) return 0;
    for (size_t at = 0; at < answer.Vbs.size(); ++at) {
        const uint8_t syntax = answer.Vbs[at].Syntax;
        if (syntax == Syntax::NoSuchObject || syntax == Syntax::NoSuchInstance || syntax == Syntax::EndOfMibView)
            return static_cast<int>(at) + 1;
    }
    return 0;
}

bool QxSNMPRequest::ReadSync(bool first)
{
    if (!Enabled) return false;
    if (Vars.Kind > VarListKind::TableU) RaiseLibraryError(LibErr::BadKind);
    if (first) {
        passedEnd_.clear();
        lookahead_.Clear();
    }
    for (;;) {
        const QxTarget target = WalkTarget(first);
        const QxPdu pdu = BuildPdu(first ? Mode::First : Mode::Continue);
        std::vector<QString> sent;
        for (const QxVb& vb : pdu.Vbs) sent.push_back(vb.Oid);
        QxPdu answer;
        int status = 0;
        if (!UsesBulk(target) || !ReadAheadSync(target, pdu, answer)) {
            const PduType type = Vars.IsTable() ? PduType::GetNext : PduType::Get;
            status = QxSnmpSession::Instance().SyncRequest(target, type, pdu, answer);
        }
        const MappedError mapped = MapSnmpError(status != 0 ? status : answer.ErrorStatus);
        if (mapped.code != 0 && !(mapped.code == PduErr::NoSuchName && Vars.IsTable())) RaiseMapped(mapped);
        if (mapped.code == 0 && MissingObjectPosition(answer) > 0) RaiseMapped(MapSnmpError(PduErr::NoSuchNameStatus));
        switch (ProcessAnswer(mapped.code, answer, sent)) {
        case Outcome::Row: return true;
        case Outcome::Error: RaiseMapped(mapped);
        case Outcome::ColumnPassedEnd:
            if (!Enabled) return false;
            continue;
        case Outcome::NoRow:
        case Outcome::EndOfMib: return false;
        }
        return false;
    }
}

void QxSNMPRequest::ReadAsync(Callback callback, bool first)
{
    if (!Enabled) return;
    if (Vars.Kind > VarListKind::TableU) RaiseLibraryError(LibErr::BadKind);
    if (first) {
        passedEnd_.clear();
        lookahead_.Clear();
        ResetFetchAhead();
    }
    SendRead(std::move(callback), first);
}

void QxSNMPRequest::SendRead(Callback callback, bool first)
{
    const QxTarget target = WalkTarget(first);
    const QxPdu pdu = BuildPdu(first ? Mode::First : Mode::Continue);
    const Exchange exchange = first ? Exchange::ReadFirst : Exchange::ReadNext;
    if (UsesBulk(target))
        ReadAheadAsync(target, pdu, exchange, callback);
    else
        SendAsync(target, Vars.IsTable() ? PduType::GetNext : PduType::Get, pdu, exchange, std::move(callback));
}

void QxSNMPRequest::SendAsync(const QxTarget& target, PduType type, const QxPdu& pdu, Exchange exchange,
                              Callback callback)
{
    std::vector<QString> sent;
    for (const QxVb& vb : pdu.Vbs) sent.push_back(vb.Oid);
    SendAsync(target, type, pdu,
              [this, exchange, sent = std::move(sent), callback = std::move(callback)](
                  int reason, const QxPdu& answer, const QxTarget& t) {
                  OnAnswer(reason, answer, t, exchange, sent, callback);
              });
}

void QxSNMPRequest::SendAsync(const QxTarget& target, PduType type, const QxPdu& pdu, AnswerHandler handler)
{
    // The engine never calls back from inside AsyncRequest, so the handle is known by then.
    auto handle = std::make_shared<QxRequestHandle>(0);
    std::weak_ptr<int> alive = alive_;
    const int status = QxSnmpSession::Instance().AsyncRequest(
        target, type, pdu,
        [this, alive, handle, handler = std::move(handler)](int reason, const QxPdu& answer, const QxTarget& t) {
            if (alive.expired()) return;
            pending_.erase(*handle);
            handler(reason, answer, t);
        },
        handle.get());
    const MappedError mapped = MapSnmpError(status);
    if (mapped.code != 0) RaiseMapped(mapped);
    pending_.insert(*handle);
    ++Outstanding;
}

// ---- Walking ahead with GETBULK ---------------------------------------------------------------

bool QxSNMPRequest::UsesBulk(const QxTarget& target) const
{
    return Vars.IsTable() && Security.Version != 0 && BulkMaxRepetitions > 0 &&
           !QxSnmpSession::Instance().RefusesBulk(target);
}

std::vector<int> QxSNMPRequest::ReadColumns() const
{
    std::vector<int> columns;
    for (int i = 0; i < Vars.GetCount(); ++i)
        if (Vars.IsRequested(i) && !passedEnd_.count(i)) columns.push_back(i);
    return columns;
}

bool QxSNMPRequest::AnswerFromLookahead(const QxPdu& request, QxPdu& answer) const
{
    const std::vector<int> columns = ReadColumns();
    if (columns.size() != request.Vbs.size()) return false;
    answer = QxPdu();
    for (size_t k = 0; k < columns.size(); ++k) {
        std::optional<QxVb> next = lookahead_.Next(columns[k], request.Vbs[k].Oid);
        if (!next) return false;
        answer.Vbs.push_back(std::move(*next));
    }
    return true;
}

QxPdu QxSNMPRequest::BulkRequest(const QxPdu& request, std::vector<int>& columns) const
{
    const std::vector<int> all = ReadColumns();
    QxPdu bulk;
    bulk.SecurityLevel = request.SecurityLevel;
    bulk.ContextName = request.ContextName;
    bulk.ContextEngineId = request.ContextEngineId;
    columns.clear();
    double requestBytes = 0;
    for (size_t k = 0; k < all.size() && k < request.Vbs.size(); ++k) {
        if (lookahead_.Next(all[k], request.Vbs[k].Oid)) continue;
        columns.push_back(all[k]);
        bulk.Vbs.push_back(request.Vbs[k]);
        requestBytes += request.Vbs[k].Oid.count(QLatin1Char('.')) + 1;
    }
    bulk.MaxRepetitions = Repetitions(columns.size(), requestBytes);
    return bulk;
}

// As many rows as fit the answer's budget, by the size of the bindings seen so far (before any,
// by the size of the OIDs asked).
int QxSNMPRequest::Repetitions(size_t columns, double requestBytes) const
{
    const double width = static_cast<double>(std::max<size_t>(1, columns));
    const double perBinding =
        bytesPerBinding_ > 0 ? bytesPerBinding_ : requestBytes / width + kGuessedInstanceBytes + kGuessedValueBytes;
    int repetitions = std::clamp(static_cast<int>(kAnswerBudgetBytes / (perBinding * width)), 1, std::max(1, BulkMaxRepetitions));
    if (repetitionCeiling_ > 0) repetitions = std::min(repetitions, repetitionCeiling_);
    return repetitions;
}

void QxSNMPRequest::ResetFetchAhead()
{
    ++ahead_.walk;
    ahead_.inFlight = 0;
    ahead_.from.clear();
    ahead_.seeds = 0;
    ahead_.seeded.clear();
    ahead_.waiting.reset();
}

int QxSNMPRequest::FetchBound(const QxTarget& target) const
{
    if (RequestsInFlight < 2 || QxSnmpSession::Instance().OneAtATime(target)) return 1;
    return RequestsInFlight;
}

void QxSNMPRequest::FetchAhead(const QxTarget& target)
{
    if (!Enabled) return;
    const int bound = FetchBound(target);
    if (bound > 1) {
        FetchAheadInParallel(target, bound);
        return;
    }
    if (ahead_.inFlight > 0) return;
    std::vector<int> columns;
    std::vector<QString> from;
    double requestBytes = 0;
    size_t fewestAhead = SIZE_MAX;
    for (int i : ReadColumns()) {
        std::optional<QString> last = lookahead_.Continuation(i, ColumnBase(i));
        if (!last) continue;
        fewestAhead = std::min(fewestAhead, lookahead_.Ahead(i));
        columns.push_back(i);
        requestBytes += last->count(QLatin1Char('.')) + 1;
        from.push_back(*last);
    }
    // One answer's worth ahead is enough to keep the walk going; more would only take memory.
    if (columns.empty() || fewestAhead > static_cast<size_t>(Repetitions(columns.size(), requestBytes))) return;
    SendFetch(target, columns, from, StreamUse::Continue, false);
}

namespace {

std::vector<uint64_t> Arcs(QStringView dotted)
{
    std::vector<uint64_t> arcs;
    for (QStringView piece : dotted.split(u'.')) arcs.push_back(piece.toULongLong());
    return arcs;
}

QString Dotted(const std::vector<uint64_t>& arcs)
{
    QString text;
    for (uint64_t arc : arcs) {
        if (!text.isEmpty()) text += QLatin1Char('.');
        text += QString::number(arc);
    }
    return text;
}

}  // namespace

QString QxSNMPRequest::SeedPoint(const std::vector<int>& columns, int repetitions) const
{
    for (int i : columns) {
        const QString prefix = ColumnBase(i);
        QString first;
        QString last;
        size_t count = 0;
        if (!lookahead_.LastSpan(i, prefix, first, last, count) || count < 2) continue;
        std::vector<uint64_t> f = Arcs(QStringView(first).mid(prefix.size() + 1));
        std::vector<uint64_t> l = Arcs(QStringView(last).mid(prefix.size() + 1));
        size_t d = 0;
        while (d < f.size() && d < l.size() && f[d] == l[d]) ++d;
        if (d >= f.size() || d >= l.size() || l[d] <= f[d]) continue;
        // Instances made of octets (addresses) read as one number of base 256, down to the
        // sub-identifier after the first that differs; others by that sub-identifier alone.
        const bool octets = std::all_of(f.begin(), f.end(), [](uint64_t a) { return a < 256; }) &&
                            std::all_of(l.begin(), l.end(), [](uint64_t a) { return a < 256; });
        const size_t end = octets ? d + 2 : d + 1;          // digits [begin, end)
        const size_t begin = octets && end > 7 ? end - 7 : d;  // at most 56 bits
        const uint64_t base = octets ? 256 : uint64_t(UINT32_MAX) + 1;
        const auto value = [&](const std::vector<uint64_t>& arcs) {
            uint64_t v = 0;
            for (size_t k = begin; k < end; ++k) v = v * base + (k < arcs.size() ? arcs[k] : 0);
            return v;
        };
        const uint64_t from = value(l);
        const double perRow = static_cast<double>(from - value(f)) / static_cast<double>(count - 1);
        // The rows so far spread evenly: the next stream starts one answer's worth further on.
        const uint64_t step = std::max<uint64_t>(1, static_cast<uint64_t>(std::ceil(perRow * repetitions * kAnswersPerStream)));
        std::vector<uint64_t> point(l.begin(), l.begin() + static_cast<std::ptrdiff_t>(begin));
        uint64_t at = from;
        if (ahead_.seeded.size() == end && std::equal(point.begin(), point.end(), ahead_.seeded.begin()))
            at = std::max(at, value(ahead_.seeded));
        uint64_t limit = 1;
        for (size_t k = begin; k < end; ++k) limit = octets ? limit * 256 : (k == begin ? base : limit);
        if (at + step >= limit || at + step < at) return {};
        at += step;
        std::vector<uint64_t> digits(end - begin);
        for (size_t k = end - begin; k-- > 0;) {
            digits[k] = octets ? at % 256 : at;
            if (octets) at /= 256;
        }
        point.insert(point.end(), digits.begin(), digits.end());
        return Dotted(point);
    }
    return {};
}

void QxSNMPRequest::FetchAheadInParallel(const QxTarget& target, int bound)
{
    const std::vector<int> columns = ReadColumns();
    std::vector<std::vector<QString>> points;  // each column's streams' continuations
    size_t streams = 0;
    std::vector<bool> goesOn;  // by stream: some column's stream can go on
    size_t fewestAhead = SIZE_MAX;
    double requestBytes = 0;
    std::vector<int> goingOn;  // columns with a stream still within their table
    for (int i : columns) {
        points.push_back(lookahead_.Continuations(i, ColumnBase(i)));
        streams = std::max(streams, points.back().size());
        goesOn.resize(streams);
        for (size_t k = 0; k < points.back().size(); ++k)
            if (!points.back()[k].isEmpty()) goesOn[k] = true;
        requestBytes += ColumnBase(i).count(QLatin1Char('.')) + 8;
        if (std::any_of(points.back().begin(), points.back().end(), [](const QString& p) { return !p.isEmpty(); })) {
            goingOn.push_back(i);
            fewestAhead = std::min(fewestAhead, lookahead_.Ahead(i));
        }
    }
    if (goingOn.empty()) return;
    const int repetitions = Repetitions(columns.size(), requestBytes);
    // Fetched far enough ahead of the walk, the streams wait; only those that close a gap between
    // two streams go on.
    const bool room = fewestAhead <= static_cast<size_t>(2 * bound * repetitions);
    for (size_t k = 0; k < streams && ahead_.inFlight < bound; ++k) {
        if (k + 1 == streams && !room) break;
        std::vector<int> group;
        std::vector<QString> from;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (k >= points[c].size() || points[c][k].isEmpty() || ahead_.from.count(points[c][k])) continue;
            group.push_back(columns[c]);
            from.push_back(points[c][k]);
        }
        if (!group.empty()) SendFetch(target, group, from, StreamUse::Continue, true);
    }
    // Streams that can go on no more (past their table) leave their place to a new one.
    const auto open = static_cast<size_t>(std::count(goesOn.begin(), goesOn.end(), true));
    while (room && ahead_.inFlight < bound && open + static_cast<size_t>(ahead_.seeds) < static_cast<size_t>(bound)) {
        const QString point = SeedPoint(goingOn, repetitions);
        if (point.isEmpty()) return;
        std::vector<QString> from;
        for (int i : goingOn) from.push_back(ColumnBase(i) + QLatin1Char('.') + point);
        const int before = ahead_.inFlight;
        SendFetch(target, goingOn, from, StreamUse::Seed, true);
        if (ahead_.inFlight == before) return;  // not sent
        ahead_.seeded = Arcs(point);
    }
}

void QxSNMPRequest::SendFetch(const QxTarget& target, const std::vector<int>& columns,
                              const std::vector<QString>& from, StreamUse use, bool parallel)
{
    QxPdu bulk;
    SetPduSecurity(bulk, Profile());
    double requestBytes = 0;
    for (const QString& oid : from) {
        QxVb vb;
        vb.Oid = oid;
        requestBytes += oid.count(QLatin1Char('.')) + 1;
        bulk.Vbs.push_back(std::move(vb));
    }
    bulk.MaxRepetitions = Repetitions(columns.size(), requestBytes);
    // Sent beside others, a fetch is not sent again: a request lost or left unanswered then
    // shows that the agent wants one at a time, and the walk asks for those rows itself.
    QxTarget sendTo = target;
    if (parallel) sendTo.Retries = 0;
    const uint64_t walk = ahead_.walk;
    const bool seed = use == StreamUse::Seed;
    try {
        SendAsync(sendTo, PduType::GetBulk, bulk,
                  [this, bulk, columns, walk, use, seed, parallel, target](int reason, const QxPdu& reply, const QxTarget&) {
            if (walk == ahead_.walk) {
                --ahead_.inFlight;
                if (seed) --ahead_.seeds;
                for (const QxVb& vb : bulk.Vbs) ahead_.from.erase(vb.Oid);
                try {
                    // A fetch ahead that fails costs nothing but itself: the walk asks again when
                    // it needs those rows, and its own exchange decides about errors.
                    const BulkOutcome outcome = TakeBulkAnswer(reason, bulk, columns, reply, use);
                    if (parallel && reason != SnmpErr::SessionClosing &&
                        (outcome == BulkOutcome::GetNextRemembered || outcome == BulkOutcome::GetNextOnce))
                        QxSnmpSession::Instance().RememberOneAtATime(target);
                } catch (...) {
                    ReportCurrentException();
                }
                if (std::optional<WaitingRead> waiting = std::exchange(ahead_.waiting, std::nullopt)) {
                    try {
                        ReadAheadAsync(waiting->target, waiting->request, waiting->exchange, waiting->callback);
                    } catch (...) {
                        ReportCurrentException();
                    }
                } else if (parallel) {
                    // Nobody waits: the streams this answer moved on may go on at once.
                    FetchAhead(target);
                }
            }
            --Outstanding;
        });
        ++ahead_.inFlight;
        if (seed) ++ahead_.seeds;
        if (!seed)
            for (const QString& oid : from) ahead_.from.insert(oid);
    } catch (const AppException&) {
        // Not sent: the walk asks for those rows itself when it needs them.
    }
}

QxSNMPRequest::BulkOutcome QxSNMPRequest::TakeBulkAnswer(int status, const QxPdu& bulk, const std::vector<int>& columns,
                                                        const QxPdu& answer, StreamUse use)
{
    if (status == SnmpErr::Timeout) return BulkOutcome::GetNextRemembered;
    if (status != 0 && status != SnmpErr::AnswerReceived) return BulkOutcome::GetNextOnce;
    const bool fewerPossible = bulk.MaxRepetitions > 1;
    if (answer.ErrorStatus == kTooBig) {
        if (!fewerPossible) return BulkOutcome::GetNextOnce;
        repetitionCeiling_ = std::max(1, bulk.MaxRepetitions / 2);
        return BulkOutcome::Fewer;
    }
    if (answer.ErrorStatus != 0) return BulkOutcome::GetNextRemembered;

    // The bindings come row by row: the k-th column's are k, k + K, k + 2K...
    const size_t width = columns.size();
    if (answer.Vbs.size() < width) {
        // Cut so short that a column got nothing: ask for fewer rows.
        if (!fewerPossible) return BulkOutcome::GetNextOnce;
        repetitionCeiling_ = std::max(1, static_cast<int>(answer.Vbs.size() / std::max<size_t>(1, width)));
        repetitionCeiling_ = std::min(repetitionCeiling_, bulk.MaxRepetitions / 2);
        repetitionCeiling_ = std::max(1, repetitionCeiling_);
        return BulkOutcome::Fewer;
    }
    double bytes = 0;
    bool endedEarly = false;
    for (size_t k = 0; k < width; ++k) {
        std::vector<const QxVb*> stream;
        for (size_t at = k; at < answer.Vbs.size(); at += width) {
            stream.push_back(&answer.Vbs[at]);
            if (answer.Vbs[at].Syntax == Syntax::EndOfMibView) endedEarly = true;
        }
        const QString& sent = bulk.Vbs[k].Oid;
        const bool kept = use == StreamUse::Continue ? lookahead_.Extend(columns[k], sent, stream)
                          : use == StreamUse::Seed   ? lookahead_.Seed(columns[k], sent, stream)
                                                     : lookahead_.Record(columns[k], sent, stream);
        if (!kept) return BulkOutcome::GetNextRemembered;
    }
    for (const QxVb& vb : answer.Vbs)
        bytes += vb.Oid.count(QLatin1Char('.')) + 1 + vb.Bytes.size() + vb.ObjectId.size() / 2 + 6;
    bytesPerBinding_ = bytes / static_cast<double>(answer.Vbs.size());
    // An agent that sent fewer rows than asked, with its MIB not at an end, cut the answer to fit.
    const size_t rows = answer.Vbs.size() / width;
    if (!endedEarly && rows < static_cast<size_t>(bulk.MaxRepetitions)) repetitionCeiling_ = std::max<int>(1, static_cast<int>(rows));
    return BulkOutcome::Kept;
}

bool QxSNMPRequest::ReadAheadSync(const QxTarget& target, const QxPdu& request, QxPdu& answer)
{
    for (;;) {
        if (AnswerFromLookahead(request, answer)) return true;
        std::vector<int> columns;
        const QxPdu bulk = BulkRequest(request, columns);
        QxPdu reply;
        const int status = QxSnmpSession::Instance().SyncRequest(target, PduType::GetBulk, bulk, reply);
        switch (TakeBulkAnswer(status, bulk, columns, reply)) {
        case BulkOutcome::Kept:
        case BulkOutcome::Fewer: continue;
        case BulkOutcome::GetNextRemembered: QxSnmpSession::Instance().RememberBulkRefused(target); return false;
        case BulkOutcome::GetNextOnce: return false;
        }
    }
}

void QxSNMPRequest::ReadAheadAsync(const QxTarget& target, const QxPdu& request, Exchange exchange,
                                   const Callback& callback)
{
    QxPdu answer;
    if (AnswerFromLookahead(request, answer)) {
        DeliverLater(target, request, answer, exchange, callback);
        FetchAhead(target);
        return;
    }
    if (ahead_.inFlight > 0) {
        // The rows asked for are on their way, or the walk asks for them once the fetches in
        // flight are back; columns left out while every fetch was taken go now.
        FetchAhead(target);
        ahead_.waiting = WaitingRead{target, request, exchange, callback};
        return;
    }
    if (!Enabled) {
        // Stopped while the read waited: the walk ends with the rows read.
        DeliverLater(target, request, EndOfWalk(request), exchange, callback);
        return;
    }
    std::vector<int> columns;
    const QxPdu bulk = BulkRequest(request, columns);
    SendAsync(target, PduType::GetBulk, bulk,
              [this, request, bulk, columns, exchange, callback](int reason, const QxPdu& reply, const QxTarget& t) {
                  std::vector<QString> sent;
                  for (const QxVb& vb : request.Vbs) sent.push_back(vb.Oid);
                  BulkOutcome outcome = BulkOutcome::GetNextOnce;
                  try {
                      outcome = TakeBulkAnswer(reason, bulk, columns, reply);
                  } catch (...) {
                      ReportCurrentException();
                  }
                  QxPdu known;
                  if (outcome == BulkOutcome::Kept && AnswerFromLookahead(request, known)) {
                      FetchAhead(t);
                      OnAnswer(SnmpErr::AnswerReceived, known, t, exchange, sent, callback);
                      return;
                  }
                  if (outcome == BulkOutcome::GetNextRemembered) QxSnmpSession::Instance().RememberBulkRefused(t);
                  if (!Enabled) {
                      // Stopped meanwhile: the walk ends with the rows read, as a get-next walk would.
                      OnAnswer(SnmpErr::AnswerReceived, EndOfWalk(request), t, exchange, sent, callback);
                      return;
                  }
                  try {
                      if (outcome == BulkOutcome::Kept || outcome == BulkOutcome::Fewer)
                          ReadAheadAsync(t, request, exchange, callback);
                      else
                          SendAsync(t, PduType::GetNext, request, exchange, callback);
                  } catch (const AppException& e) {
                      // The next exchange could not be sent: the walk ends with that error.
                      QxSNMPError error;
                      error.Code = e.code();
                      error.Message = e.message();
                      error.Agent = t.Device;
                      error.Done = true;
                      try {
                          if (callback) callback(error, Vars);
                      } catch (...) {
                          ReportCurrentException();
                      }
                  }
                  --Outstanding;
              });
}

void QxSNMPRequest::DeliverLater(const QxTarget& target, const QxPdu& request, const QxPdu& answer, Exchange exchange,
                                 const Callback& callback)
{
    struct Delivery {
        QxTarget target;
        QxPdu answer;
        std::vector<QString> sent;
        Callback callback;
    };
    auto delivery = std::make_shared<Delivery>(Delivery{target, answer, {}, callback});
    for (const QxVb& vb : request.Vbs) delivery->sent.push_back(vb.Oid);
    ++Outstanding;
    std::weak_ptr<int> alive = alive_;
    const uint64_t generation = generation_;
    QTimer::singleShot(0, QCoreApplication::instance(), [this, alive, generation, exchange, delivery] {
        if (alive.expired() || generation != generation_) return;
        OnAnswer(SnmpErr::AnswerReceived, delivery->answer, delivery->target, exchange, delivery->sent, delivery->callback);
    });
}

QxPdu QxSNMPRequest::EndOfWalk(const QxPdu& request)
{
    QxPdu end;
    for (const QxVb& asked : request.Vbs) {
        QxVb vb;
        vb.Oid = asked.Oid;
        vb.Syntax = Syntax::EndOfMibView;
        end.Vbs.push_back(std::move(vb));
    }
    return end;
}

void QxSNMPRequest::PrepareWrite(const QString& selection, const QStringList* values)
{
    if (!selection.isEmpty()) {
        QxIntNumList chosen;
        chosen.Delimiter = ',';
        chosen.Parse(selection);
        for (int i = 0; i < Vars.GetCount(); ++i) {
            QxSNMPVar& v = Vars.Get(i);
            const int at = chosen.IndexOf(i);
            if (at < 0) {
                v.Access |= AccessExcluded;
                continue;
            }
            v.Access &= ~AccessExcluded;
            if (values && at < values->size()) v.Value = values->at(at);
        }
    }
    for (int i = 0; i < Vars.GetCount(); ++i) ApplyExpression(i, false);
}

// Builds the set PDU from the selection and values, then puts Vars back as they were:
// access codes, values and OIDs are never left changed by a write, whatever its outcome.
QxPdu QxSNMPRequest::BuildWrite(const QString& selection, const QStringList* values, QxTarget& target)
{
    QxSNMPVarList saved;
    saved.Assign(Vars);
    QxPdu pdu;
    try {
        PrepareWrite(selection, values);
        target = Target();
        pdu = BuildPdu(Mode::Set);
    } catch (...) {
        Vars.Assign(saved);
        throw;
    }
    Vars.Assign(saved);
    return pdu;
}

void QxSNMPRequest::WriteSync(const QString& selection, const QStringList* values)
{
    if (!Enabled) return;
    QxTarget target;
    const QxPdu pdu = BuildWrite(selection, values, target);
    QxPdu answer;
    const int status = QxSnmpSession::Instance().SyncRequest(target, PduType::Set, pdu, answer);
    const MappedError mapped = MapSnmpError(status != 0 ? status : answer.ErrorStatus);
    if (mapped.code != 0) RaiseMapped(mapped);
}

void QxSNMPRequest::WriteAsync(Callback callback, const QString& selection, const QStringList* values)
{
    if (!Enabled) return;
    QxTarget target;
    const QxPdu pdu = BuildWrite(selection, values, target);
    SendAsync(target, PduType::Set, pdu, Exchange::Write, std::move(callback));
}

void QxSNMPRequest::OnAnswer(int reason, const QxPdu& answer, const QxTarget& target, Exchange exchange,
                             const std::vector<QString>& sentOids, const Callback& callback)
{
    const bool readValues = exchange != Exchange::Write;
    if (reason == SnmpErr::SessionClosing) {
        --Outstanding;
        return;
    }
    MappedError mapped;
    if (reason == SnmpErr::Timeout)
        mapped = MapSnmpError(SnmpErr::Timeout);
    else if (reason == SnmpErr::AnswerReceived)
        mapped = MapSnmpError(answer.ErrorStatus);
    else
        mapped = MapSnmpError(reason);  // the engine refused the answer (unknown user, wrong digest...)

    int errorIndex = answer.ErrorIndex;
    if (readValues && mapped.code == 0) {
        if (const int missing = MissingObjectPosition(answer)) {
            mapped = MapSnmpError(PduErr::NoSuchNameStatus);
            errorIndex = missing;
        }
    }

    QxSNMPError error;
    error.Code = mapped.code;
    error.Message = mapped.message;
    error.ErrorIndex = errorIndex;
    error.Agent = target.Device;
    error.Done = true;
    const bool table = Vars.IsTable();
    // noSuchName ends a walk (SNMPv1); to a set it is a refusal like any other error.
    if (readValues && (mapped.code == 0 || (mapped.code == PduErr::NoSuchName && table))) {
        try {
            switch (ProcessAnswer(mapped.code, answer, sentOids)) {
            case Outcome::Row: error.Done = false; break;
            case Outcome::NoRow: break;
            case Outcome::ColumnPassedEnd:
                // The walk goes on with the other columns; the answer to that exchange calls back.
                if (Enabled) {
                    SendRead(callback, exchange == Exchange::ReadFirst);
                    --Outstanding;
                    return;
                }
                [[fallthrough]];  // stopped meanwhile: the walk ends with the rows read
            case Outcome::EndOfMib: {
                const MappedError ok = MapSnmpError(0);
                error.Code = ok.code;
                error.Message = ok.message;
                break;
            }
            case Outcome::Error: break;
            }
        } catch (const AppException& e) {
            // A row that cannot be decoded ends the exchange with its error; nothing may escape
            // into the engine's dispatch.
            error.Code = e.code();
            error.Message = e.message();
            error.Done = true;
        }
    }

    std::weak_ptr<int> alive = alive_;
    ++inCallback_;
    try {
        if (callback) callback(error, Vars);
    } catch (...) {
        // Called from the event pump: nothing may unwind through the engine.
        ReportCurrentException();
    }
    if (alive.expired()) return;  // the callback destroyed this request
    --inCallback_;
    --Outstanding;
}

void QxSNMPRequest::DecodeInstance(const QString& suffix)
{
    QString rest = suffix;
    for (int i = 0; i < Vars.IndexCount && i < Vars.GetCount(); ++i) {
        if (rest.isEmpty()) RaiseLibraryError(LibErr::KeyCount);
        if (!Vars.IsRequested(i)) Vars.Get(i).CurrentOid = ColumnBase(i) + QLatin1Char('.') + suffix;
        rest = DecodeIndex(i, rest);
    }
}

QString QxSNMPRequest::InstanceSuffix()
{
    QString suffix;
    for (int i = 0; i < Vars.IndexCount && i < Vars.GetCount(); ++i) {
        const QString piece = EncodeIndex(i);
        if (!suffix.isEmpty()) suffix += QLatin1Char('.');
        suffix += piece;
    }
    return suffix;
}

QString QxSNMPRequest::DecodeIndex(int i, const QString& suffix)
{
    return IndexToText(Vars.Get(i), suffix, i + 1 == Vars.IndexCount);
}

QString QxSNMPRequest::EncodeIndex(int i)
{
    return TextToIndex(Vars.Get(i), i + 1 == Vars.IndexCount);
}

void QxSNMPRequest::DecodeValue(int i, const QxVb& vb)
{
    VbToText(Vars.Get(i), vb);
}

void QxSNMPRequest::EncodeValue(int i, QxVb& vb)
{
    TextToVb(Vars.Get(i), vb);
}

bool QxSNMPRequest::IsEndOfColumn(const QString& prefix, const QString& previous, const QString& response)
{
    if (!Vars.IsTable()) return false;
    // The response must continue the prefix at a sub-identifier boundary: column 1 ends where
    // column 10 begins, although "...1.10.1" starts with the text "...1.1".
    const bool inColumn = response.size() > prefix.size() + 1 && response.startsWith(prefix) &&
                          response[prefix.size()] == QLatin1Char('.') && response != previous;
    return !inColumn;
}

QString QxSNMPRequest::SubstituteValues(const QString& text, bool quote, const QString& marker)
{
    QString out;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype at = text.indexOf(marker, pos);
        if (at < 0 || marker.isEmpty()) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, at - pos);
        qsizetype end = at + marker.size();
        while (end < text.size() && text[end].isDigit()) ++end;
        bool ok = false;
        const int i = text.mid(at + marker.size(), end - at - marker.size()).toInt(&ok);
        if (ok && i >= 0 && i < Vars.GetCount()) {
            const QString& value = Vars.Get(i).Value;
            out += quote ? QLatin1Char('"') + value + QLatin1Char('"') : value;
        } else {
            out += text.mid(at, end - at);
        }
        pos = end;
    }
    return out;
}

void QxSNMPRequest::ApplyExpression(int i, bool afterRead)
{
    QxSNMPVar& v = Vars.Get(i);
    const std::optional<QString>& expression = afterRead ? v.ReadExpression : v.WriteExpression;
    if (!expression) return;
    const long double number = EvaluateArithmetic(SubstituteValues(*expression, false, QStringLiteral("$")));
    switch (v.Type) {
    case VarType::Double: v.Value = DoubleText(static_cast<double>(number)); break;
    case VarType::BcDateTime: v.Value = DaysSince1899Text(static_cast<double>(number)); break;
    case VarType::Counter64: v.Value = QString::number(static_cast<qulonglong>(std::llround(number))); break;
    default: v.Value = QString::number(static_cast<qlonglong>(std::llround(number))); break;
    }
}

bool QxSNMPRequest::EvaluateFilter(const QString& condition)
{
    if (condition.isEmpty()) return true;
    return EvaluateCondition(SubstituteValues(condition, true, QStringLiteral("$")));
}
