// Spanning tree as the bridge keeps it: the STP group with the ranges the switch accepts (times
// in hundredths of a second), spanning tree on or off, the MSTP instance table with the CIST
// (instance 0, which cannot be removed), the MSTP settings of every port, and each port's state
// in the CIST. A port forwards two forward delays after the last topology change (spanning tree
// switched on, the version changed); until then it is discarding, then learning.

#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int64_t kAlgorithmEnabled = 3;
constexpr int64_t kPortDisabled = 2;
constexpr uint32_t kCist = 0;
constexpr int kMaxInstance = 64;
constexpr int kVlanMapOctets = 8;  // one column maps 64 VLANs

// MST port states and roles, as the port MSTP table enumerates them.
constexpr int64_t kStateDisabled = 2;
constexpr int64_t kStateDiscarding = 3;
constexpr int64_t kStateLearning = 4;
constexpr int64_t kStateForwarding = 5;
constexpr int64_t kStateNoStp = 7;
constexpr int64_t kRoleDisabled = 0;
constexpr int64_t kRoleDesignated = 4;
constexpr int64_t kRoleNonStp = 6;

Oid stpScalar(unsigned column)
{
    return concat(oidOf(oids::kStpGroup), {column, 0});
}

Oid cell(const char* entry, unsigned column, const Oid& index)
{
    return concat(concat(oidOf(entry), {column}), index);
}

int64_t integerAt(const SwitchSim& sim, const Oid& instance, int64_t fallback)
{
    const auto value = sim.store().read(instance);
    return value ? value->integer : fallback;
}

uint64_t numberAt(const SwitchSim& sim, const Oid& instance)
{
    const auto value = sim.store().read(instance);
    return value ? value->number : 0;
}

// Priority (two octets) and the bridge address.
std::string bridgeId(const SwitchSim& sim, uint32_t instance)
{
    const auto priority = static_cast<uint16_t>(integerAt(sim, cell(oids::kMstpInstanceEntry, 12, {instance}), 32768));
    return std::string{static_cast<char>(priority >> 8), static_cast<char>(priority & 0xff)} + sim.bridgeMac();
}

int64_t portState(const SwitchSim& sim, int port)
{
    if (integerAt(sim, concat(oidOf(oids::kStpAlgorithm), {0}), kAlgorithmEnabled) != kAlgorithmEnabled) return kStateNoStp;
    const Oid row = {static_cast<uint32_t>(port)};
    if (integerAt(sim, cell(oids::kMstpPortEntry, oids::mstp::kPortEnable, row), 1) == kPortDisabled) return kStateDisabled;
    if (!sim.ports().link(port, sim.nowMs()).up) return kStateDisabled;
    const uint64_t sinceChange = sim.nowMs() / 10 - numberAt(sim, cell(oids::kMstpInstanceEntry,
                                                                        oids::mstp::kInstanceLastChange, {kCist}));
    const auto forwardDelay = static_cast<uint64_t>(integerAt(sim, stpScalar(oids::kStpForwardDelay), 1500));
    if (sinceChange < forwardDelay) return kStateDiscarding;
    return sinceChange < 2 * forwardDelay ? kStateLearning : kStateForwarding;
}

void declareInstances(SwitchSim& sim)
{
    const SwitchSim* s = &sim;
    auto instanceOf = [](const Oid& index) { return index.empty() ? kCist : index[0]; };
    auto bridgeColumn = [s, instanceOf](const Oid& index) { return Value::Octets(bridgeId(*s, instanceOf(index))); };
    auto copyOfScalar = [s](unsigned column, int64_t fallback) {
        return [s, column, fallback](const Oid&) { return Value::Integer(integerAt(*s, stpScalar(column), fallback)); };
    };
    std::vector<ColumnDecl> columns;
    for (uint32_t c = 2; c <= 9; ++c)
        columns.push_back({c, "MSTP Instance VLAN Map", syntax::octets({kVlanMapOctets, kVlanMapOctets}),
                           Access::ReadCreate, Value::Octets(std::string(kVlanMapOctets, '\0'))});
    const std::vector<ColumnDecl> rest = {
        {10, "MSTP Instance Type", syntax::enumeration({0, 1}), Access::ReadOnly, {},
         [instanceOf](const Oid& index) { return Value::Integer(instanceOf(index) == kCist ? 0 : 1); }},  // cist, msti
        {11, "MSTP Instance Status", syntax::enumeration({1, 2}), Access::ReadOnly, {},
         [s, instanceOf](const Oid& index) {
             const bool on = integerAt(*s, concat(oidOf(oids::kStpAlgorithm), {0}), 0) == kAlgorithmEnabled;
             const bool mstp = integerAt(*s, stpScalar(oids::kStpVersion), 0) == 2;
             return Value::Integer(on && (instanceOf(index) == kCist || mstp) ? 1 : 2);
         }},
        {12, "MSTP Instance Priority", syntax::integer({0, 61440}), Access::ReadCreate, Value::Integer(32768)},
        {13, "MSTP Instance Designated Root", syntax::octets({8, 8}), Access::ReadOnly, {}, bridgeColumn},
        {14, "MSTP Instance External Root Cost", syntax::integer(), Access::ReadOnly, Value::Integer(0)},
        {15, "MSTP Instance Regional Root", syntax::octets({8, 8}), Access::ReadOnly, {}, bridgeColumn},
        {16, "MSTP Instance Internal Root Cost", syntax::integer(), Access::ReadOnly, Value::Integer(0)},
        {17, "MSTP Instance Designated Bridge", syntax::octets({8, 8}), Access::ReadOnly, {}, bridgeColumn},
        {18, "MSTP Instance Root Port", syntax::integer(), Access::ReadOnly, Value::Integer(0)},  // the root bridge
        {19, "MSTP Instance Max Age", syntax::integer(), Access::ReadOnly, {}, copyOfScalar(oids::kStpMaxAge, 2000)},
        {20, "MSTP Instance Forward Delay", syntax::integer(), Access::ReadOnly, {},
         copyOfScalar(oids::kStpForwardDelay, 1500)},
        // Stored, so that the rules can set them: the up-time of the last change, and how many.
        {oids::mstp::kInstanceLastChange, "MSTP Instance Last Topology Change", syntax::timeTicks(), Access::ReadOnly,
         Value::TimeTicks(0)},
        {oids::mstp::kInstanceChanges, "MSTP Instance Topology Changes", syntax::counter32(), Access::ReadOnly,
         Value::Counter32(0)},
        {23, "MSTP Instance Remaining Hops", syntax::integer(), Access::ReadOnly, {},
         copyOfScalar(oids::kStpMaxHops, 20)},
        {oids::mstp::kInstanceRowStatus, "MSTP Instance Row Status", syntax::rowStatus(), Access::ReadCreate},
    };
    columns.insert(columns.end(), rest.begin(), rest.end());
    TableDef& instances =
        sim.store().declare({oids::kMstpInstanceEntry, "MSTP Instance", {IndexPart::integer(0, kMaxInstance)}, columns});
    // The CIST maps every VLAN that no other instance takes.
    std::vector<std::pair<uint32_t, Value>> everyVlan;
    for (uint32_t c = 2; c <= 9; ++c) everyVlan.emplace_back(c, Value::Octets(std::string(kVlanMapOctets, '\xff')));
    sim.store().addRow(instances, {kCist}, everyVlan);
    instances.permanentRows.insert({kCist});
}

void declarePorts(SwitchSim& sim)
{
    const SwitchSim* s = &sim;
    const int ports = sim.model().ports;
    using namespace oids::mstp;
    const TableDecl mstpPorts = {
        oids::kMstpPortEntry, "MSTP Port", {IndexPart::integer(1, ports)},
        {
            {1, "MSTP Port", syntax::integer(), Access::NotAccessible},
            {kPortAdminHello, "MSTP Port Admin HelloTime", syntax::integer({100, 200}), Access::ReadWrite,
             Value::Integer(200)},
            {kPortOperHello, "MSTP Port Oper HelloTime", syntax::integer(), Access::ReadOnly, Value::Integer(200)},
            {kPortEnable, "MSTP STP Port Enable", syntax::enumeration({1, 2}), Access::ReadWrite, Value::Integer(1)},
            // 0: the cost follows the link speed.
            {5, "MSTP Port External Path Cost", syntax::integer({0, 200000000}), Access::ReadWrite, Value::Integer(0)},
            {kPortMigration, "MSTP Port Migration", syntax::enumeration({1, 2}), Access::ReadWrite, Value::Integer(2)},
            {kPortAdminEdge, "MSTP Port Admin Edge Port", syntax::enumeration({1, 2, 3}), Access::ReadWrite,
             Value::Integer(3)},  // auto
            {kPortOperEdge, "MSTP Port Oper Edge Port", syntax::enumeration({1, 2, 3}), Access::ReadOnly,
             Value::Integer(2)},
            {kPortAdminP2P, "MSTP Port Admin P2P", syntax::enumeration({0, 1, 2}), Access::ReadWrite,
             Value::Integer(2)},  // auto
            {kPortOperP2P, "MSTP Port Oper P2P", syntax::enumeration({0, 1, 2}), Access::ReadOnly, Value::Integer(0)},
            {12, "MSTP Port BPDU Filtering", syntax::enumeration({1, 2, 3}), Access::ReadWrite, Value::Integer(2)},
            {13, "MSTP Port Restricted Role", syntax::enumeration({1, 2}), Access::ReadWrite, Value::Integer(2)},
            {14, "MSTP Port Restricted TCN", syntax::enumeration({1, 2}), Access::ReadWrite, Value::Integer(2)},
        },
    };
    // Each port in the CIST.
    auto portOf = [](const Oid& index) { return index.empty() ? 0 : static_cast<int>(index[0]); };
    const TableDecl cistPorts = {
        oids::kMstPortEntry, "MST Port", {IndexPart::integer(1, ports), IndexPart::integer(0, kMaxInstance)},
        {
            {1, "MST Port", syntax::integer(), Access::NotAccessible},
            {2, "MST Port Instance ID", syntax::integer(), Access::NotAccessible},
            {3, "MST Port Designated Bridge", syntax::octets({8, 8}), Access::ReadOnly, {},
             [s](const Oid& index) { return Value::Octets(bridgeId(*s, index.size() > 1 ? index[1] : kCist)); }},
            {4, "MST Port Internal Path Cost", syntax::integer({1, 200000000}), Access::ReadWrite,
             Value::Integer(20000)},
            {5, "MST Port Priority", syntax::integer({0, 240}), Access::ReadWrite, Value::Integer(128)},
            {6, "MST Port Status", syntax::enumeration({1, 2, 3, 4, 5, 6, 7, 8}), Access::ReadOnly, {},
             [s, portOf](const Oid& index) { return Value::Integer(portState(*s, portOf(index))); }},
            {7, "MST Port Role", syntax::enumeration({0, 1, 2, 3, 4, 5, 6, 7}), Access::ReadOnly, {},
             [s, portOf](const Oid& index) {
                 const int64_t state = portState(*s, portOf(index));
                 return Value::Integer(state == kStateNoStp      ? kRoleNonStp
                                       : state == kStateDisabled ? kRoleDisabled
                                                                 : kRoleDesignated);
             }},
        },
    };
    TableDef& mstp = sim.store().declare(mstpPorts);
    TableDef& cist = sim.store().declare(cistPorts);
    for (uint32_t port = 1; port <= static_cast<uint32_t>(ports); ++port) {
        sim.store().addRow(mstp, {port});
        sim.store().addRow(cist, {port, kCist});
    }
}

}  // namespace

void declareSpanningTree(SwitchSim& sim)
{
    using namespace oids;
    const std::string group = kStpGroup;
    const std::string maxAge = group + "." + std::to_string(kStpMaxAge);
    const std::string hello = group + "." + std::to_string(kStpHelloTime);
    const std::string forwardDelay = group + "." + std::to_string(kStpForwardDelay);
    const std::string maxHops = group + "." + std::to_string(kStpMaxHops);
    const std::string txHoldCount = group + ".7";
    const std::string forwardBpdu = group + ".8";
    const ScalarDecl scalars[] = {
        {maxAge.c_str(), "STP Max Age", syntax::integer({600, 4000}), Access::ReadWrite, Value::Integer(2000)},
        {hello.c_str(), "STP Hello Time", syntax::integer({100, 200}), Access::ReadWrite, Value::Integer(200)},
        {forwardDelay.c_str(), "STP Forward Delay", syntax::integer({400, 3000}), Access::ReadWrite,
         Value::Integer(1500)},
        {maxHops.c_str(), "STP Max Hops", syntax::integer({6, 40}), Access::ReadWrite, Value::Integer(20)},
        {txHoldCount.c_str(), "STP TX Hold Count", syntax::integer({1, 10}), Access::ReadWrite, Value::Integer(6)},
        {forwardBpdu.c_str(), "STP Forward BPDU", syntax::enumeration({2, 3}), Access::ReadWrite,
         Value::Integer(3)},  // enabled
        {kStpAlgorithm, "Spanning Tree Algorithm", syntax::enumeration({2, 3}), Access::ReadWrite,
         Value::Integer(2)},  // disabled
    };
    sim.store().declare(scalars);
    declareInstances(sim);
    declarePorts(sim);
}

}  // namespace ksw::sim
