// Spanning tree as a bridge enforces and applies it. The bridge timers must keep IEEE 802.1D's
// relations, 2 x (Forward Delay - 1 s) >= Max Age >= 2 x (Hello Time + 1 s), whatever a set
// writes together. A set is answered at once; what the bridge then works out follows on the
// simulated clock: a port's operational hello time, edge and point-to-point state take its
// admin settings a moment later (a migration check runs and reads back false), and switching
// spanning tree on or changing its version is a topology change, after which the ports go
// through discarding and learning again (mib_stp.cpp).

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr uint64_t kPortSettleMs = 2000;
constexpr int64_t kFalse = 2;
constexpr int64_t kAuto = 3;
constexpr int64_t kP2PTrue = 0;
constexpr int64_t kP2PAuto = 2;

Oid scalarOf(unsigned column)
{
    return concat(oidOf(oids::kStpGroup), {column, 0});
}

Oid portCell(unsigned column, uint32_t port)
{
    return concat(oidOf(oids::kMstpPortEntry), {column, port});
}

// Times in hundredths of a second.
bool timersConsistent(const PendingValues& set)
{
    auto value = [&](unsigned column) {
        const auto v = set.after(scalarOf(column));
        return v ? v->integer : 0;
    };
    const int64_t maxAge = value(oids::kStpMaxAge);
    return 2 * (value(oids::kStpForwardDelay) - 100) >= maxAge && maxAge >= 2 * (value(oids::kStpHelloTime) + 100);
}

// The port's operational values as its admin values make them: an edge port set to auto stays
// a bridge port (a BPDU could come at any time), and a link set to auto is point-to-point, as
// every full-duplex link of this switch is.
void settlePort(SwitchSim& sim, uint32_t port)
{
    using namespace oids::mstp;
    ObjectStore& store = sim.store();
    auto integer = [&](unsigned column) {
        const auto v = store.read(portCell(column, port));
        return v ? v->integer : 0;
    };
    store.store(portCell(kPortOperHello, port), Value::Integer(integer(kPortAdminHello)));
    const int64_t edge = integer(kPortAdminEdge);
    store.store(portCell(kPortOperEdge, port), Value::Integer(edge == kAuto ? kFalse : edge));
    const int64_t p2p = integer(kPortAdminP2P);
    store.store(portCell(kPortOperP2P, port), Value::Integer(p2p == kP2PAuto ? kP2PTrue : p2p));
    store.store(portCell(kPortMigration, port), Value::Integer(kFalse));
}

void topologyChange(SwitchSim& sim)
{
    ObjectStore& store = sim.store();
    TableDef* instances = store.table(oidOf(oids::kMstpInstanceEntry));
    if (!instances) return;
    const Oid entry = oidOf(oids::kMstpInstanceEntry);
    for (const Oid& row : instances->rows) {
        const Oid changes = concat(concat(entry, {oids::mstp::kInstanceChanges}), row);
        const auto count = store.read(changes);
        store.store(changes, Value::Counter32((count ? count->number : 0) + 1));
        store.store(concat(concat(entry, {oids::mstp::kInstanceLastChange}), row), Value::TimeTicks(sim.nowMs() / 10));
    }
}

}  // namespace

void declareStpRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid group = oidOf(oids::kStpGroup);
    sim.behaviour().onSet("stp-timers", group, [group](const Oid& instance, const Value&, const PendingValues& set) {
        const uint32_t column = instance.size() > group.size() ? instance[group.size()] : 0;
        const bool timer =
            column == oids::kStpMaxAge || column == oids::kStpHelloTime || column == oids::kStpForwardDelay;
        return !timer || timersConsistent(set) ? ErrorStatus::NoError : ErrorStatus::InconsistentValue;
    });

    const Oid ports = oidOf(oids::kMstpPortEntry);
    sim.behaviour().afterSet("stp-settle", ports, [s, ports](const AppliedVarbind& vb) {
        if (vb.instance.size() != ports.size() + 2) return;
        const uint32_t port = vb.instance.back();
        s->at(s->nowMs() + kPortSettleMs, "stp-settle/" + std::to_string(port), [s, port] { settlePort(*s, port); });
    });
    auto changesTopology = [s](const AppliedVarbind& vb) {
        if (!vb.before || vb.before->integer != vb.value.integer) topologyChange(*s);
    };
    sim.behaviour().afterSet("stp-settle", scalarOf(oids::kStpVersion), changesTopology);
    sim.behaviour().afterSet("stp-settle", concat(oidOf(oids::kStpAlgorithm), {0}), changesTopology);
}

}  // namespace ksw::sim
