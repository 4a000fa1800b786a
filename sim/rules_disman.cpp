// Remote ping and traceroute tests as the switch runs them (RFC 4560). A control row is a test;
// it can be active only once it names its target, as an address of its address type (RFC 4001),
// and it cannot leave active while its test runs. Admin status enabled on an active row starts
// the test: its result row appears (the traceroute's hop rows as the hops answer) and stays until
// the control row goes. The test runs on the simulated clock: a ping sends its probes one a
// second (an unanswered one waits its time-out), a traceroute finds one hop after another; at
// the end its result reads completed while its admin status stays enabled. The results give the
// address the target stands for, as an IPv4 address. Targets answer unless they lie in the
// unreachable networks of the settings (--unreachable) or stand for no IPv4 address.

#include <arpa/inet.h>

#include <functional>

#include "behaviour.h"
#include "catalogue_values.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

namespace ping = oids::ping;
namespace tr = oids::traceroute;

constexpr uint64_t kAnsweredProbeMs = 1000;    // a ping sends one probe a second
constexpr uint64_t kAnsweredHopProbeMs = 250;  // a traceroute probe that a hop answers
constexpr uint32_t kHopsToTarget = 3;      // the target is the third hop; the two before are routers
constexpr uint32_t kMaxSilentHops = 5;     // a traceroute gives up after this many silent hops
constexpr uint32_t kAnsweringRouters = 2;  // towards an unreachable target, the routers still answer

// What the pieces of one test kind are called.
struct TestKind {
    const char* name;  // for timer keys
    const char* control;
    const char* results;
    unsigned adminStatus;
    unsigned rowStatus;
    unsigned operStatus;
    unsigned targetType;
    unsigned target;
};

constexpr TestKind kPing = {"ping", oids::kPingCtlEntry, oids::kPingResultsEntry, ping::kAdminStatus,
                            ping::kRowStatus, ping::kOperStatus, ping::kTargetAddressType, ping::kTargetAddress};
constexpr TestKind kTraceRoute = {"traceroute", oids::kTraceRouteCtlEntry, oids::kTraceRouteResultsEntry,
                                  tr::kAdminStatus, tr::kRowStatus, tr::kOperStatus, tr::kTargetAddressType,
                                  tr::kTargetAddress};

// Whether an InetAddress fits its InetAddressType (RFC 4001): an empty address is one not given
// yet, which leaves the row unready rather than inconsistent.
bool fitsType(int64_t type, const std::string& address)
{
    if (address.empty()) return true;
    switch (type) {
    case oids::kAddressIpv4: return address.size() == 4;
    case oids::kAddressIpv6: return address.size() == 16;
    case oids::kAddressIpv4z: return address.size() == 8;
    case oids::kAddressIpv6z: return address.size() == 20;
    case oids::kAddressDns: return address.size() <= 255;
    default: return false;  // unknown(0) goes with no address at all
    }
}

// The address a target stands for, as results and hops report it (type and octets); a name
// that is no IPv4 address in dotted form does not resolve (no name server): unknown(0), empty.
struct Address {
    int64_t type = oids::kAddressUnknown;
    std::string octets;
};

Address resolve(int64_t type, const std::string& target)
{
    if ((type == oids::kAddressIpv4 && target.size() == 4) || (type == oids::kAddressIpv6 && target.size() == 16))
        return {type, target};
    in_addr address{};
    if (type == oids::kAddressDns && inet_pton(AF_INET, target.c_str(), &address) == 1)
        return {oids::kAddressIpv4, std::string(reinterpret_cast<const char*>(&address), 4)};
    return {};
}

std::string ipv4(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)};
}

// Reads and writes the cells of the tests' rows, and knows which targets answer. A handle on the
// switch, copied into the timers.
class Tests {
public:
    explicit Tests(SwitchSim& sim) : sim_(sim) {}

    static Oid cell(const char* entry, unsigned column, const Oid& row)
    {
        return concat(concat(oidOf(entry), {column}), row);
    }
    Value get(const char* entry, unsigned column, const Oid& row) const
    {
        return sim_.store().read(cell(entry, column, row)).value_or(Value());
    }
    int64_t integer(const char* entry, unsigned column, const Oid& row) const { return get(entry, column, row).integer; }
    uint64_t number(const char* entry, unsigned column, const Oid& row) const { return get(entry, column, row).number; }
    std::string octets(const char* entry, unsigned column, const Oid& row) const
    {
        return get(entry, column, row).octets;
    }
    void put(const char* entry, unsigned column, const Oid& row, Value value)
    {
        sim_.store().store(cell(entry, column, row), std::move(value));
    }
    TableDef& table(const char* entry) { return *sim_.store().table(oidOf(entry)); }
    bool exists(const char* entry, const Oid& row) { return table(entry).rows.count(row) != 0; }
    void addRow(const char* entry, const Oid& row) { sim_.store().addRow(table(entry), row); }
    void removeRow(const char* entry, const Oid& row) { sim_.store().removeRow(table(entry), row); }

    Address target(const TestKind& kind, const Oid& row) const
    {
        return resolve(integer(kind.control, kind.targetType, row), octets(kind.control, kind.target, row));
    }

    bool reachable(const Address& target) const
    {
        if (target.type != oids::kAddressIpv4) return false;
        const auto* o = reinterpret_cast<const unsigned char*>(target.octets.data());
        const uint32_t host = uint32_t{o[0]} << 24 | uint32_t{o[1]} << 16 | uint32_t{o[2]} << 8 | o[3];
        for (const auto& [net, bits] : sim_.settings().unreachableNets) {
            const uint32_t mask = bits == 0 ? 0 : ~uint32_t{0} << (32 - bits);
            if ((host & mask) == (net & mask)) return false;
        }
        return true;
    }

    // A round trip of 1 to 20 ms, the same for the same seed, target and probe.
    uint64_t roundTrip(const std::string& target, uint64_t probe) const
    {
        uint64_t h = sim_.settings().seed * 0x9e3779b97f4a7c15ULL + probe;
        for (unsigned char c : target) h = (h ^ c) * 0x100000001b3ULL;
        return 1 + (h >> 33) % 20;
    }

    uint64_t now() const { return sim_.nowMs(); }
    void after(uint64_t waitMs, const TestKind& kind, const Oid& row, std::function<void()> action)
    {
        sim_.at(now() + waitMs, timer(kind, row), std::move(action));
    }
    void cancel(const TestKind& kind, const Oid& row) { sim_.cancel(timer(kind, row)); }

private:
    static std::string timer(const TestKind& kind, const Oid& row) { return std::string(kind.name) + "/" + oidText(row); }

    SwitchSim& sim_;
};

bool running(Tests& t, const TestKind& kind, const Oid& row)
{
    return t.integer(kind.results, kind.operStatus, row) == oids::kOperEnabled;
}

// The test is over: completed(3) when it ran to its end, disabled(2) when it was stopped. Its
// admin status stays as the manager wrote it.
void finish(Tests& t, const TestKind& kind, const Oid& row, int64_t operStatus = oids::kOperCompleted)
{
    t.cancel(kind, row);
    if (t.exists(kind.results, row)) t.put(kind.results, kind.operStatus, row, Value::Integer(operStatus));
}

// A test starts with its result row, made if it is the first run.
void startResults(Tests& t, const TestKind& kind, const Oid& row, unsigned typeColumn, unsigned addressColumn)
{
    if (!t.exists(kind.results, row)) t.addRow(kind.results, row);
    const Address target = t.target(kind, row);
    t.put(kind.results, kind.operStatus, row, Value::Integer(oids::kOperEnabled));
    t.put(kind.results, typeColumn, row, Value::Integer(target.type));
    t.put(kind.results, addressColumn, row, Value::Octets(target.octets));
}

// --- ping ---

void pingProbe(Tests& t, const Oid& row);

void schedulePingProbe(Tests& t, const Oid& row)
{
    const uint64_t wait = t.reachable(t.target(kPing, row)) ? kAnsweredProbeMs : t.number(kPing.control, ping::kTimeOut, row) * 1000;
    t.after(wait, kPing, row, [t, row]() mutable { pingProbe(t, row); });
}

void startPing(Tests& t, const Oid& row)
{
    const char* results = kPing.results;
    startResults(t, kPing, row, ping::kResultAddressType, ping::kResultAddress);
    for (unsigned column : {ping::kMinRtt, ping::kMaxRtt, ping::kAverageRtt, ping::kProbeResponses, ping::kSentProbes,
                            ping::kRttSumOfSquares})
        t.put(results, column, row, Value::Gauge32(0));
    schedulePingProbe(t, row);
}

void pingProbe(Tests& t, const Oid& row)
{
    const char* results = kPing.results;
    const Address target = t.target(kPing, row);
    const uint64_t sent = t.number(results, ping::kSentProbes, row) + 1;
    t.put(results, ping::kSentProbes, row, Value::Gauge32(sent));
    if (t.reachable(target)) {
        const uint64_t rtt = t.roundTrip(target.octets, sent);
        const uint64_t answered = t.number(results, ping::kProbeResponses, row) + 1;
        const uint64_t total = t.number(results, ping::kAverageRtt, row) * (answered - 1) + rtt;
        const uint64_t lowest = answered == 1 ? rtt : std::min(t.number(results, ping::kMinRtt, row), rtt);
        t.put(results, ping::kProbeResponses, row, Value::Gauge32(answered));
        t.put(results, ping::kMinRtt, row, Value::Gauge32(lowest));
        t.put(results, ping::kMaxRtt, row, Value::Gauge32(std::max(t.number(results, ping::kMaxRtt, row), rtt)));
        t.put(results, ping::kAverageRtt, row, Value::Gauge32(total / answered));
        t.put(results, ping::kRttSumOfSquares, row,
              Value::Gauge32(t.number(results, ping::kRttSumOfSquares, row) + rtt * rtt));
        t.put(results, ping::kLastGoodProbe, row, Value::Octets(clockDateAndTime(t.now())));
    }
    if (sent >= t.number(kPing.control, ping::kProbeCount, row)) finish(t, kPing, row);
    else schedulePingProbe(t, row);
}

// --- traceroute ---

// Hop `hop` on the way to `target`: the switch's gateway, a router, then the target itself.
std::string hopAddress(const Address& target, uint32_t hop)
{
    if (hop == 1) return ipv4(10, 90, 90, 254);
    if (hop >= kHopsToTarget) return target.octets;
    return ipv4(10, 254, static_cast<uint8_t>(hop), 1);
}

bool hopAnswers(const Tests& t, const Address& target, uint32_t hop)
{
    return hop <= (t.reachable(target) ? kHopsToTarget : kAnsweringRouters);
}

Oid hopRow(const Oid& row, uint32_t hop)
{
    return concat(row, {hop});
}

void removeHops(Tests& t, const Oid& row)
{
    std::vector<Oid> going;
    for (const Oid& hop : t.table(oids::kTraceRouteHopsEntry).rows)
        if (hop.size() == row.size() + 1 && startsWith(hop, row)) going.push_back(hop);
    for (const Oid& hop : going) t.removeRow(oids::kTraceRouteHopsEntry, hop);
}

void traceHop(Tests& t, const Oid& row, uint32_t hop);

void scheduleTraceHop(Tests& t, const Oid& row, uint32_t hop)
{
    const Address target = t.target(kTraceRoute, row);
    const uint64_t probes = t.number(kTraceRoute.control, tr::kProbesPerHop, row);
    const uint64_t perProbe = hopAnswers(t, target, hop) ? kAnsweredHopProbeMs
                                                          : t.number(kTraceRoute.control, tr::kTimeOut, row) * 1000;
    t.after(probes * perProbe, kTraceRoute, row, [t, row, hop]() mutable { traceHop(t, row, hop); });
}

void startTraceRoute(Tests& t, const Oid& row)
{
    const char* results = kTraceRoute.results;
    removeHops(t, row);
    startResults(t, kTraceRoute, row, tr::kResultAddressType, tr::kResultAddress);
    t.put(results, tr::kCurHopCount, row, Value::Gauge32(0));
    t.put(results, tr::kCurProbeCount, row, Value::Gauge32(0));
    t.put(results, tr::kTestAttempts, row, Value::Gauge32(t.number(results, tr::kTestAttempts, row) + 1));
    scheduleTraceHop(t, row, 1);
}

void traceHop(Tests& t, const Oid& row, uint32_t hop)
{
    const char* control = kTraceRoute.control;
    const char* results = kTraceRoute.results;
    const char* hops = oids::kTraceRouteHopsEntry;
    const Address target = t.target(kTraceRoute, row);
    const uint64_t probes = t.number(control, tr::kProbesPerHop, row);
    const bool answers = hopAnswers(t, target, hop);
    const Oid at = hopRow(row, hop);
    t.addRow(hops, at);
    t.put(hops, tr::kHopSentProbes, at, Value::Gauge32(probes));
    if (answers) {
        const std::string address = hopAddress(target, hop);
        uint64_t lowest = UINT64_MAX, highest = 0, total = 0, squares = 0;
        for (uint64_t probe = 1; probe <= probes; ++probe) {
            const uint64_t rtt = hop + t.roundTrip(address, probe);
            lowest = std::min(lowest, rtt);
            highest = std::max(highest, rtt);
            total += rtt;
            squares += rtt * rtt;
        }
        t.put(hops, tr::kHopAddressType, at, Value::Integer(oids::kAddressIpv4));
        t.put(hops, tr::kHopAddress, at, Value::Octets(address));
        t.put(hops, tr::kHopMinRtt, at, Value::Gauge32(lowest));
        t.put(hops, tr::kHopMaxRtt, at, Value::Gauge32(highest));
        t.put(hops, tr::kHopAverageRtt, at, Value::Gauge32(total / probes));
        t.put(hops, tr::kHopRttSumOfSquares, at, Value::Gauge32(squares));
        t.put(hops, tr::kHopProbeResponses, at, Value::Gauge32(probes));
        t.put(hops, tr::kHopLastGoodProbe, at, Value::Octets(clockDateAndTime(t.now())));
    }
    t.put(results, tr::kCurHopCount, row, Value::Gauge32(hop));
    t.put(results, tr::kCurProbeCount, row, Value::Gauge32(probes));

    const bool arrived = answers && t.reachable(target) && hop == kHopsToTarget;
    if (arrived) {
        t.put(results, tr::kTestSuccesses, row, Value::Gauge32(t.number(results, tr::kTestSuccesses, row) + 1));
        t.put(results, tr::kLastGoodPath, row, Value::Octets(clockDateAndTime(t.now())));
    }
    const bool givenUp = !answers && hop >= kAnsweringRouters + kMaxSilentHops;
    if (arrived || givenUp || hop >= t.number(control, tr::kMaxTtl, row)) finish(t, kTraceRoute, row);
    else scheduleTraceHop(t, row, hop + 1);
}

// --- both ---

using Start = void (*)(Tests&, const Oid&);

// After a set of a control row: the results go with the control row; admin status enabled on
// an active row starts the test (unless it runs), disabled stops it.
void controlWritten(Tests& t, const TestKind& kind, Start start, const AppliedVarbind& vb)
{
    const size_t length = oidOf(kind.control).size();
    if (vb.instance.size() <= length) return;
    const unsigned column = vb.instance[length];
    const Oid row = tailAfter(vb.instance, length + 1);
    if (!t.exists(kind.control, row)) {
        t.cancel(kind, row);
        t.removeRow(kind.results, row);
        if (&kind == &kTraceRoute) removeHops(t, row);
        return;
    }
    if (column != kind.adminStatus && column != kind.rowStatus) return;
    const bool active = t.integer(kind.control, kind.rowStatus, row) == rowstatus::Active;
    const bool enabled = t.integer(kind.control, kind.adminStatus, row) == oids::kAdminEnabled;
    // A row that was active already is not started again by a write of its status.
    const bool wasActive = column == kind.rowStatus && vb.before && vb.before->integer == rowstatus::Active;
    if (active && enabled && !running(t, kind, row)) {
        if (!wasActive) start(t, row);
    } else if (!(active && enabled) && running(t, kind, row)) {
        finish(t, kind, row, oids::kOperDisabled);
    }
}

// The control rows' own rules: a target that fits its address type, a row that is active only
// with a target, and that stays active while its test runs (destroy stops it).
void declareControlRules(SwitchSim& sim, const TestKind& kind)
{
    Tests t(sim);
    const Oid entry = oidOf(kind.control);
    const ObjectStore* store = &sim.store();
    sim.behaviour().onSet("test-control", entry, [t, &kind, entry, store](const Oid& instance, const Value& value,
                                                                             const PendingValues& set) mutable {
        if (instance.size() <= entry.size() + 1) return ErrorStatus::NoError;
        const unsigned column = instance[entry.size()];
        const Oid row = tailAfter(instance, entry.size() + 1);
        // What the row holds once the set is applied; a row being made has its defaults.
        auto after = [&](unsigned c) {
            const Oid cell = Tests::cell(kind.control, c, row);
            if (auto value = set.after(cell)) return *value;
            const ObjectDef* def = store->objectFor(cell);
            return def && def->initial ? *def->initial : Value();
        };
        if (column == kind.targetType || column == kind.target) {
            if (after(kind.rowStatus).integer == rowstatus::Destroy) return ErrorStatus::NoError;
            return fitsType(after(kind.targetType).integer, after(kind.target).octets) ? ErrorStatus::NoError
                                                                                        : ErrorStatus::InconsistentValue;
        }
        if (column == kind.rowStatus && value.integer == rowstatus::NotInService && t.exists(kind.results, row) &&
            running(t, kind, row))
            return ErrorStatus::InconsistentValue;
        return ErrorStatus::NoError;
    });
    if (!sim.behaviour().enabled("test-control")) return;
    if (TableDef* table = sim.store().table(entry))
        table->ready = [&kind](const TableDef::ColumnValue& column) {
            const auto target = column(kind.target);
            const auto type = column(kind.targetType);
            return target && type && !target->octets.empty() && fitsType(type->integer, target->octets);
        };
}

}  // namespace

void declareDismanRules(SwitchSim& sim)
{
    declareControlRules(sim, kPing);
    declareControlRules(sim, kTraceRoute);
    Tests tests(sim);
    sim.behaviour().afterSet("ping-test", oidOf(kPing.control), [tests](const AppliedVarbind& vb) mutable {
        controlWritten(tests, kPing, startPing, vb);
    });
    sim.behaviour().afterSet("traceroute-test", oidOf(kTraceRoute.control), [tests](const AppliedVarbind& vb) mutable {
        controlWritten(tests, kTraceRoute, startTraceRoute, vb);
    });
}

}  // namespace ksw::sim
