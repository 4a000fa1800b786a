// Remote ping and traceroute tests as the switch runs them (RFC 4560). A control row is a test;
// its result row (and the traceroute's hop rows) exist while it does. Admin status enabled on an
// active row starts the test, which then runs on the simulated clock: a ping sends its probes
// one a second (an unanswered one waits its time-out), a traceroute finds one hop after another.
// When a test has finished, its admin status reads disabled again. Targets answer unless they
// lie in the unreachable networks of the settings (--unreachable) or are no IPv4 address.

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
};

constexpr TestKind kPing = {"ping", oids::kPingCtlEntry, oids::kPingResultsEntry, ping::kAdminStatus,
                            ping::kRowStatus, ping::kOperStatus};
constexpr TestKind kTraceRoute = {"traceroute", oids::kTraceRouteCtlEntry, oids::kTraceRouteResultsEntry,
                                  tr::kAdminStatus, tr::kRowStatus, tr::kOperStatus};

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

    bool reachable(const std::string& target) const
    {
        in_addr address{};
        if (inet_pton(AF_INET, target.c_str(), &address) != 1) return false;  // no name server
        const uint32_t host = ntohl(address.s_addr);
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

// The test is over (finished or stopped): its result says so, and its admin status reads
// disabled, as for a test that runs once.
void finish(Tests& t, const TestKind& kind, const Oid& row)
{
    t.cancel(kind, row);
    if (t.exists(kind.results, row)) t.put(kind.results, kind.operStatus, row, Value::Integer(oids::kOperDisabled));
    if (t.exists(kind.control, row)) t.put(kind.control, kind.adminStatus, row, Value::Integer(oids::kAdminDisabled));
}

// --- ping ---

void pingProbe(Tests& t, const Oid& row);

void schedulePingProbe(Tests& t, const Oid& row)
{
    const std::string target = t.octets(kPing.control, ping::kTargetAddress, row);
    const uint64_t wait = t.reachable(target) ? kAnsweredProbeMs : t.number(kPing.control, ping::kTimeOut, row) * 1000;
    t.after(wait, kPing, row, [t, row]() mutable { pingProbe(t, row); });
}

void startPing(Tests& t, const Oid& row)
{
    const char* results = kPing.results;
    t.put(results, ping::kOperStatus, row, Value::Integer(oids::kOperEnabled));
    t.put(results, ping::kResultAddressType, row, Value::Integer(oids::kAddressDns));
    t.put(results, ping::kResultAddress, row, Value::Octets(t.octets(kPing.control, ping::kTargetAddress, row)));
    for (unsigned column : {ping::kMinRtt, ping::kMaxRtt, ping::kAverageRtt, ping::kProbeResponses, ping::kSentProbes,
                            ping::kRttSumOfSquares})
        t.put(results, column, row, Value::Gauge32(0));
    schedulePingProbe(t, row);
}

void pingProbe(Tests& t, const Oid& row)
{
    const char* results = kPing.results;
    const std::string target = t.octets(kPing.control, ping::kTargetAddress, row);
    const uint64_t sent = t.number(results, ping::kSentProbes, row) + 1;
    t.put(results, ping::kSentProbes, row, Value::Gauge32(sent));
    if (t.reachable(target)) {
        const uint64_t rtt = t.roundTrip(target, sent);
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
std::string hopAddress(const std::string& target, uint32_t hop)
{
    if (hop == 1) return "10.90.90.254";
    if (hop >= kHopsToTarget) return target;
    return "10.254." + std::to_string(hop) + ".1";
}

bool hopAnswers(const Tests& t, const std::string& target, uint32_t hop)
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
    const std::string target = t.octets(kTraceRoute.control, tr::kTargetAddress, row);
    const uint64_t probes = t.number(kTraceRoute.control, tr::kProbesPerHop, row);
    const uint64_t perProbe = hopAnswers(t, target, hop) ? kAnsweredHopProbeMs
                                                          : t.number(kTraceRoute.control, tr::kTimeOut, row) * 1000;
    t.after(probes * perProbe, kTraceRoute, row, [t, row, hop]() mutable { traceHop(t, row, hop); });
}

void startTraceRoute(Tests& t, const Oid& row)
{
    const char* results = kTraceRoute.results;
    removeHops(t, row);
    t.put(results, tr::kOperStatus, row, Value::Integer(oids::kOperEnabled));
    t.put(results, tr::kCurHopCount, row, Value::Gauge32(0));
    t.put(results, tr::kCurProbeCount, row, Value::Gauge32(0));
    t.put(results, tr::kResultAddressType, row, Value::Integer(oids::kAddressDns));
    t.put(results, tr::kResultAddress, row, Value::Octets(t.octets(kTraceRoute.control, tr::kTargetAddress, row)));
    t.put(results, tr::kTestAttempts, row, Value::Gauge32(t.number(results, tr::kTestAttempts, row) + 1));
    scheduleTraceHop(t, row, 1);
}

void traceHop(Tests& t, const Oid& row, uint32_t hop)
{
    const char* control = kTraceRoute.control;
    const char* results = kTraceRoute.results;
    const char* hops = oids::kTraceRouteHopsEntry;
    const std::string target = t.octets(control, tr::kTargetAddress, row);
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
        t.put(hops, tr::kHopAddressType, at, Value::Integer(oids::kAddressDns));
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

// After a set of a control row: the result row follows the control row, admin status enabled
// on an active row starts the test (unless it runs), disabled stops it.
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
    if (!t.exists(kind.results, row)) t.addRow(kind.results, row);
    if (column != kind.adminStatus && column != kind.rowStatus) return;
    const bool active = t.integer(kind.control, kind.rowStatus, row) == rowstatus::Active;
    const bool enabled = t.integer(kind.control, kind.adminStatus, row) == oids::kAdminEnabled;
    if (active && enabled && !running(t, kind, row)) start(t, row);
    else if (!(active && enabled) && running(t, kind, row)) finish(t, kind, row);
}

}  // namespace

void declareDismanRules(SwitchSim& sim)
{
    Tests tests(sim);
    sim.behaviour().afterSet("ping-test", oidOf(kPing.control), [tests](const AppliedVarbind& vb) mutable {
        controlWritten(tests, kPing, startPing, vb);
    });
    sim.behaviour().afterSet("traceroute-test", oidOf(kTraceRoute.control), [tests](const AppliedVarbind& vb) mutable {
        controlWritten(tests, kTraceRoute, startTraceRoute, vb);
    });
}

}  // namespace ksw::sim
