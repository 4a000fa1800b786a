// BRIDGE-MIB basics (RFC 4188) with the per-port frame counters (32-bit, high-capacity and
// overflow, read side by side by the High Capacity pages), the Q-BRIDGE-MIB tables (RFC 4363):
// the static VLAN table with its RowStatus, the current VLANs that follow it (rules_vlan.cpp),
// the ports' VLAN settings and the learned addresses, and the P-BRIDGE-MIB objects of the VLAN
// pages: capabilities and GARP timers, one row per port like the 802.1P tables.

#include <random>
#include <set>

#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

// Four octets hold 32 port bits.
constexpr int kPortListOctets = 4;  // what the module's pages write
constexpr uint32_t kDefaultVlan = 1;
constexpr uint64_t kMaxSupportedVlans = 256;
constexpr uint64_t kSharedFdb = 1;  // every VLAN learns into the one filtering database

// Distinct unicast addresses, none of them the switch's own.
std::vector<std::string> learnedAddresses(const SwitchSim& sim, int count)
{
    // The seed is mixed with a fixed constant, so this stream differs from the port draw seeded
    // with the plain seed. The same seed always yields the same list.
    std::mt19937_64 random(sim.settings().seed ^ 0x46444221ULL);
    std::set<std::string> seen;
    // The MACs of ports 0 to the port count start in the seen set, so no learned address can equal
    // one of them.
    for (int port = 0; port <= sim.model().ports; ++port) seen.insert(sim.portMac(port));
    std::vector<std::string> list;
    while (static_cast<int>(list.size()) < count) {
        const uint64_t r = random();
        std::string mac(6, '\0');
        // Octet i takes bits 8i to 8i+7 of the draw, so only the low 48 bits are used.
        for (int i = 0; i < 6; ++i) mac[static_cast<size_t>(i)] = static_cast<char>(r >> (8 * i));
        // Clearing the two low bits of the first octet clears the multicast and
        // locally-administered bits, e.g. 0x37 becomes 0x34.
        mac[0] = static_cast<char>(static_cast<unsigned char>(mac[0]) & 0xfc);  // unicast, global
        // A repeated address is dropped and drawn again. A count of zero or less returns an empty
        // list.
        if (seen.insert(mac).second) list.push_back(mac);
    }
    return list;
}

int portOf(const Oid& index)
{
    // An empty index reads as port 0.
    return index.empty() ? 0 : static_cast<int>(index[0]);
}

void declareFrameCounters(SwitchSim& sim)
{
    const SwitchSim* s = &sim;
    // In and out frames are each the sum of the unicast, multicast and broadcast counts, taken
    // fresh from the port model on every read.
    auto inFrames = [s](const Oid& index) {
        const Traffic t = s->ports().traffic(portOf(index));
        return t.inUcast + t.inMulticast + t.inBroadcast;
    };
    auto outFrames = [s](const Oid& index) {
        const Traffic t = s->ports().traffic(portOf(index));
        return t.outUcast + t.outMulticast + t.outBroadcast;
    };
    // The index accepts 1 to 65535, but rows are added only for ports 1 to the model's port count.
    const std::vector<IndexPart> portIndex = {IndexPart::integer(1, 65535)};
    const TableDecl tpPortTable = {
        "1.3.6.1.2.1.17.4.4.1", "dot1dTpPortEntry", portIndex,
        {
            {1, "dot1dTpPort", syntax::integer({1, 65535}), Access::ReadOnly, {},
             [](const Oid& index) { return Value::Integer(portOf(index)); }},
            {2, "dot1dTpPortMaxInfo", syntax::integer(), Access::ReadOnly, Value::Integer(1500)},
            {3, "dot1dTpPortInFrames", syntax::counter32(), Access::ReadOnly, {},
             [inFrames](const Oid& i) { return Value::Counter32(inFrames(i)); }},
            {4, "dot1dTpPortOutFrames", syntax::counter32(), Access::ReadOnly, {},
             [outFrames](const Oid& i) { return Value::Counter32(outFrames(i)); }},
            {5, "dot1dTpPortInDiscards", syntax::counter32(), Access::ReadOnly},
        },
    };
    const TableDecl hcPortTable = {
        "1.3.6.1.2.1.17.4.5.1", "dot1dTpHCPortEntry", portIndex,
        {
            {1, "dot1dTpHCPortInFrames", syntax::counter64(), Access::ReadOnly, {},
             [inFrames](const Oid& i) { return Value::Counter64(inFrames(i)); }},
            {2, "dot1dTpHCPortOutFrames", syntax::counter64(), Access::ReadOnly, {},
             [outFrames](const Oid& i) { return Value::Counter64(outFrames(i)); }},
            {3, "dot1dTpHCPortInDiscards", syntax::counter64(), Access::ReadOnly},
        },
    };
    // The high 32 bits of the frame counts, for managers that only see the 32-bit counters.
    const TableDecl overflowTable = {
        "1.3.6.1.2.1.17.4.6.1", "dot1dTpPortOverflowEntry", portIndex,
        {
            {1, "dot1dTpPortInOverflowFrames", syntax::counter32(), Access::ReadOnly, {},
             [inFrames](const Oid& i) { return Value::Counter32(inFrames(i) >> 32); }},
            {2, "dot1dTpPortOutOverflowFrames", syntax::counter32(), Access::ReadOnly, {},
             [outFrames](const Oid& i) { return Value::Counter32(outFrames(i) >> 32); }},
            {3, "dot1dTpPortInOverflowDiscards", syntax::counter32(), Access::ReadOnly},
        },
    };
    // All three tables get one row per port, so a walk visits the same ports in each of them.
    for (const TableDecl* tableDecl : {&tpPortTable, &hcPortTable, &overflowTable}) {
        TableDef& table = sim.store().declare(*tableDecl);
        for (int port = 1; port <= sim.model().ports; ++port) sim.store().addRow(table, {static_cast<uint32_t>(port)});
    }
}

// The 802.1Q bridge's limits and counts, the VLANs in use (one row per active static VLAN, its
// lists read from the static row; rules_vlan.cpp adds and removes the rows) and each port's
// VLAN settings.
void declareVlanState(SwitchSim& sim)
{
    // The generators below capture this pointer, so the simulator must outlive the store.
    SwitchSim* s = &sim;
    const int ports = sim.model().ports;
    ObjectStore& store = sim.store();
    const Oid currentEntry = oidOf(oids::kVlanCurrentEntry);

    const ScalarDecl scalars[] = {
        {"1.3.6.1.2.1.17.7.1.1.1", "dot1qVlanVersionNumber", syntax::enumeration({1}), Access::ReadOnly,
         Value::Integer(1)},
        {"1.3.6.1.2.1.17.7.1.1.2", "dot1qMaxVlanId", syntax::integer({1, 4094}), Access::ReadOnly, Value::Integer(4094)},
        {"1.3.6.1.2.1.17.7.1.1.3", "dot1qMaxSupportedVlans", syntax::gauge32(), Access::ReadOnly,
         Value::Gauge32(kMaxSupportedVlans)},
        {"1.3.6.1.2.1.17.7.1.1.4", "dot1qNumVlans", syntax::gauge32(), Access::ReadOnly, {},
         [s, currentEntry](const Oid&) {
             // The VLAN count is the number of rows in the current table, or 0 if that table is
             // not declared. It starts at 1 from the default row.
             const TableDef* current = s->store().table(currentEntry);
             return Value::Gauge32(current ? current->rows.size() : 0);
         }},
        {"1.3.6.1.2.1.17.7.1.1.5", "dot1qGvrpStatus", syntax::enumeration({1, 2}), Access::ReadWrite,
         Value::Integer(2)},  // disabled
        {oids::kVlanNumDeletes, "dot1qVlanNumDeletes", syntax::counter32(), Access::ReadOnly, Value::Counter32(0)},
        // 0: no local VLAN indexes (4096 and above) are offered; static VLANs take their VID.
        {"1.3.6.1.2.1.17.7.1.4.4", "dot1qNextFreeLocalVlanIndex", syntax::integer(),
         Access::ReadOnly, Value::Integer(0)},
    };
    store.declare(scalars);

    // The current lists are the static row's, read when asked for.
    auto staticColumn = [s](uint32_t column) {
        // The current index is (time mark, VID). index[1] picks the static row's cell, and an
        // index shorter than two reads VID 0. A missing cell reads as four zero octets, meaning no
        // ports.
        return [s, column](const Oid& index) {
            const Oid cell = concat(oidOf(oids::kVlanStaticEntry), {column, index.size() > 1 ? index[1] : 0});
            return s->store().read(cell).value_or(Value::Octets(std::string(kPortListOctets, '\0')));
        };
    };
    // The index is a time mark from 0 to 2^32-1, then the VID.
    const TableDecl currentTable = {
        oids::kVlanCurrentEntry, "dot1qVlanCurrentEntry", {IndexPart::integer(0, 4294967295LL), IndexPart::integer(1, 4094)},
        {
            {3, "dot1qVlanFdbId", syntax::gauge32(), Access::ReadOnly, Value::Gauge32(kSharedFdb)},
            {4, "dot1qVlanCurrentEgressPorts", syntax::portList(kPortListOctets, ports), Access::ReadOnly, {},
             staticColumn(2)},
            {5, "dot1qVlanCurrentUntaggedPorts", syntax::portList(kPortListOctets, ports), Access::ReadOnly, {},
             staticColumn(4)},
            {6, "dot1qVlanStatus", syntax::enumeration({1, 2, 3}), Access::ReadOnly, Value::Integer(2)},  // permanent
            {7, "dot1qVlanCreationTime", syntax::timeTicks(), Access::ReadOnly, Value::TimeTicks(0)},
        },
    };
    TableDef& current = store.declare(currentTable);
    // The default VLAN's row has time mark 0 and VID 1.
    store.addRow(current, {0, kDefaultVlan});

    const TableDecl portVlanTable = {
        oids::kPortVlanEntry, "dot1qPortVlanEntry", {IndexPart::integer(1, 65535)},
        {
            {1, "dot1qPvid", syntax::unsigned32({1, 4094}), Access::ReadWrite, Value::Gauge32(kDefaultVlan)},
            {2, "dot1qPortAcceptableFrameTypes", syntax::enumeration({1, 2}), Access::ReadWrite, Value::Integer(1)},
            {3, "dot1qPortIngressFiltering", syntax::truthValue(), Access::ReadWrite, Value::Integer(2)},
            {4, "dot1qPortGvrpStatus", syntax::enumeration({1, 2}), Access::ReadWrite, Value::Integer(2)},
            {5, "dot1qPortGvrpFailedRegistrations", syntax::counter32(), Access::ReadOnly},
            {6, "dot1qPortGvrpLastPduOrigin", syntax::macAddress(), Access::ReadOnly,
             Value::Octets(std::string(6, '\0'))},
        },
    };
    TableDef& portVlans = store.declare(portVlanTable);
    for (int port = 1; port <= ports; ++port) store.addRow(portVlans, {static_cast<uint32_t>(port)});
}

// P-BRIDGE-MIB: what the bridge and each port can do, and each port's GARP timers (802.1D
// defaults, in centiseconds).
void declarePriorityBridge(SwitchSim& sim)
{
    const int ports = sim.model().ports;
    ObjectStore& store = sim.store();
    const ScalarDecl scalars[] = {
        // Traffic classes, static entries per port, independent learning, configurable PVID tagging.
        {"1.3.6.1.2.1.17.6.1.1.1", "dot1dDeviceCapabilities", syntax::octets({1, 2}), Access::ReadOnly,
         Value::Octets("\x72")},
        {"1.3.6.1.2.1.17.6.1.1.2", "dot1dTrafficClassesEnabled", syntax::truthValue(), Access::ReadWrite,
         Value::Integer(1)},
    };
    store.declare(scalars);

    const std::vector<IndexPart> portIndex = {IndexPart::integer(1, 65535)};
    const TableDecl capabilitiesTable = {
        "1.3.6.1.2.1.17.6.1.1.4.1", "dot1dPortCapabilitiesEntry", portIndex,
        {
            // 802.1Q tagging, configurable acceptable frame types, ingress filtering.
            {1, "dot1dPortCapabilities", syntax::octets({1, 1}), Access::ReadOnly, Value::Octets("\xe0")},
        },
    };
    // In seconds the defaults are 0.2 for join, 0.6 for leave and 10 for leave-all.
    const TableDecl garpTable = {
        "1.3.6.1.2.1.17.6.1.3.1.1", "dot1dPortGarpEntry", portIndex,
        {
            {1, "dot1dPortGarpJoinTime", syntax::integer({0, 2147483647}), Access::ReadWrite, Value::Integer(20)},
            {2, "dot1dPortGarpLeaveTime", syntax::integer({0, 2147483647}), Access::ReadWrite, Value::Integer(60)},
            {3, "dot1dPortGarpLeaveAllTime", syntax::integer({0, 2147483647}), Access::ReadWrite,
             Value::Integer(1000)},
        },
    };
    for (const TableDecl* tableDecl : {&capabilitiesTable, &garpTable}) {
        TableDef& table = store.declare(*tableDecl);
        for (int port = 1; port <= ports; ++port) store.addRow(table, {static_cast<uint32_t>(port)});
    }
}

}  // namespace

// The order of steps matters. The scalars and frame counters come first, then the filtering
// databases and the static VLAN table, then the current-VLAN state, which reads static rows.
void declareBridge(SwitchSim& sim)
{
    const int ports = sim.model().ports;
    const int fdbEntries = sim.settings().fdbEntries;
    ObjectStore& store = sim.store();

    const ScalarDecl scalars[] = {
        {"1.3.6.1.2.1.17.1.1", "dot1dBaseBridgeAddress", syntax::macAddress(), Access::ReadOnly,
         Value::Octets(sim.bridgeMac())},
        {"1.3.6.1.2.1.17.1.2", "dot1dBaseNumPorts", syntax::integer(), Access::ReadOnly, Value::Integer(ports)},
        {"1.3.6.1.2.1.17.1.3", "dot1dBaseType", syntax::enumeration({1, 2, 3, 4}), Access::ReadOnly,
         Value::Integer(2)},  // transparent-only
        {"1.3.6.1.2.1.17.4.2", "dot1dTpAgingTime", syntax::integer({10, 1000000}), Access::ReadWrite,
         Value::Integer(300)},
    };
    store.declare(scalars);
    declareFrameCounters(sim);

    const TableDecl fdbTable = {
        "1.3.6.1.2.1.17.7.1.2.1.1", "dot1qFdbEntry", {IndexPart::integer(1, 4294967295LL)},
        {
            {1, "dot1qFdbId", syntax::unsigned32({1, 4294967295LL}), Access::NotAccessible},
            {2, "dot1qFdbDynamicCount", syntax::counter32(), Access::ReadOnly},
        },
    };
    const TableDecl tpFdbTable = {
        oids::kTpFdbEntry, "dot1qTpFdbEntry", {IndexPart::integer(1, 4294967295LL), IndexPart::fixedOctets(6)},
        {
            {1, "dot1qTpFdbAddress", syntax::macAddress(), Access::NotAccessible},
            {2, "dot1qTpFdbPort", syntax::integer({0, 65535}), Access::ReadOnly},
            {3, "dot1qTpFdbStatus", syntax::enumeration({1, 2, 3, 4, 5}), Access::ReadOnly},
        },
    };
    const TableDecl vlanStaticTable = {
        oids::kVlanStaticEntry, "dot1qVlanStaticEntry", {IndexPart::integer(1, 4094)},
        {
            {1, "dot1qVlanStaticName", syntax::displayString(32), Access::ReadCreate, Value::Octets("")},
            {2, "dot1qVlanStaticEgressPorts", syntax::portList(kPortListOctets, ports), Access::ReadCreate},
            {3, "dot1qVlanForbiddenEgressPorts", syntax::portList(kPortListOctets, ports), Access::ReadCreate},
            {4, "dot1qVlanStaticUntaggedPorts", syntax::portList(kPortListOctets, ports), Access::ReadCreate},
            {5, "dot1qVlanStaticRowStatus", syntax::rowStatus(), Access::ReadCreate},
        },
    };

    TableDef& fdb = store.declare(fdbTable);
    // The dynamic count of filtering database 1 is set to fdbEntries, the number of learned rows
    // added below.
    store.addRow(fdb, {kDefaultVlan}, {{2, Value::Counter32(static_cast<uint64_t>(fdbEntries))}});

    TableDef& tpFdb = store.declare(tpFdbTable);
    // This generator is separate from the address stream and is seeded with the seed truncated to
    // 32 bits.
    std::mt19937 portDraw(static_cast<uint32_t>(sim.settings().seed));
    for (const std::string& mac : learnedAddresses(sim, fdbEntries)) {
        // The index is the VID followed by six MAC octets with no length prefix. For example, VLAN
        // 1 with 00:11:22:33:44:55 gives {1,0,17,34,51,68,85}.
        Oid index = {kDefaultVlan};
        for (unsigned char c : mac) index.push_back(c);
        // Each learned address goes to a port from 1 to the model's port count.
        const int port = 1 + static_cast<int>(portDraw() % static_cast<uint32_t>(ports));
        store.addRow(tpFdb, index, {{2, Value::Integer(port)}, {3, Value::Integer(3)}});  // learned
    }

    TableDef& vlans = store.declare(vlanStaticTable);
    // This bitmap covers ports 1 to the model's port count, in four octets.
    const std::string everyPort = portListOf(1, ports, kPortListOctets);
    // The default VLAN has every port as egress and untagged. Its forbidden list stays unset.
    store.addRow(vlans, {kDefaultVlan},
                 {{1, Value::Octets("default")}, {2, Value::Octets(everyPort)}, {4, Value::Octets(everyPort)}});
    // The default VLAN's static row is made permanent.
    vlans.permanentRows.insert({kDefaultVlan});
    // Before the catalogue import, which reads the current table with an index of its own.
    declareVlanState(sim);
    declarePriorityBridge(sim);
}

}  // namespace ksw::sim
