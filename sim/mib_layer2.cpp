// The layer-2 groups and settings of the maker's MIB that the hand-built layer-2 pages read and
// write: trunk groups with the ports that carry traffic, the LACP port table, port mirroring,
// traffic segmentation and the switch-wide layer-2 settings (with SNMPv2-MIB's
// snmpEnableAuthenTraps). Their rules are in rules_trunk.cpp, rules_mirror.cpp and rules_l2.cpp.

#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int kTrunkGroups = 5;

void declareTrunks(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const int ports = sim.model().ports;
    const Oid entry = oidOf(oids::kTrunkEntry);
    auto cell = [entry](unsigned column, const Oid& index) { return concat(concat(entry, {column}), index); };

    // A group carries traffic on its members whose link is up, once it is enabled.
    auto activePorts = [s, cell](const Oid& index) {
        const auto state = s->store().read(cell(oids::kTrunkState, index));
        const auto members = s->store().read(cell(oids::kTrunkMemberPorts, index));
        std::string active(4, '\0');
        if (!state || state->integer != rowstatus::Active || !members) return Value::Octets(active);
        for (int port : portsOfList(members->octets)) {
            const std::string bit = portListOf(port, port);
            if (s->ports().link(port, s->nowMs()).up)
                for (size_t i = 0; i < active.size(); ++i) active[i] = static_cast<char>(active[i] | bit[i]);
        }
        return Value::Octets(active);
    };
    const TableDecl trunks = {
        oids::kTrunkEntry, "Port Trunk", {IndexPart::integer(1, kTrunkGroups)},
        {
            {1, "Index", syntax::integer({1, kTrunkGroups}), Access::ReadOnly, {},
             [](const Oid& index) { return Value::Integer(index.empty() ? 0 : index[0]); }},
            {oids::kTrunkMasterPort, "Master Port", syntax::integer({0, ports}), Access::ReadCreate, Value::Integer(0)},
            {oids::kTrunkMemberPorts, "Member Ports", syntax::portList(4, ports), Access::ReadCreate},
            {6, "Trunk Type", syntax::enumeration({2, 3}), Access::ReadCreate, Value::Integer(2)},  // static
            {oids::kTrunkState, "Trunk State", syntax::rowStatus(), Access::ReadCreate},
            {oids::kTrunkActivePorts, "Active Ports", syntax::portList(4, ports), Access::ReadOnly, {}, activePorts},
        },
    };
    sim.store().declare(trunks);

    const ScalarDecl info[] = {
        {"1.3.6.1.4.1.58126.11.101.2.2.9.1", "Trunk Max Supported Entries", syntax::integer(), Access::ReadOnly,
         Value::Integer(kTrunkGroups)},
        {"1.3.6.1.4.1.58126.11.101.2.2.9.2", "Trunk Current Entries Number", syntax::integer(), Access::ReadOnly, {},
         [s, entry](const Oid&) {
             const TableDef* table = s->store().table(entry);
             return Value::Integer(table ? static_cast<int64_t>(table->rows.size()) : 0);
         }},
    };
    sim.store().declare(info);
}

void declareLacpPorts(SwitchSim& sim)
{
    const SwitchSim* s = &sim;
    const Oid entry = oidOf("1.3.6.1.4.1.58126.12.4.1.2.1.1");
    // The operational values follow what is administered.
    auto sameAs = [s, entry](unsigned column) {
        return [s, entry, column](const Oid& index) {
            return s->store().read(concat(concat(entry, {column}), index)).value_or(Value::Integer(0));
        };
    };
    const std::string none(6, '\0');
    const Syntax key = syntax::integer({0, 65535});
    const Syntax state = syntax::octets({1, 1});  // the eight LACP state bits
    const TableDecl lacp = {
        "1.3.6.1.4.1.58126.12.4.1.2.1.1", "LACP Port", {IndexPart::integer(1, sim.model().ports)},
        {
            {1, "Port Index", syntax::integer(), Access::NotAccessible},
            {2, "Actor System Priority", key, Access::ReadOnly, Value::Integer(32768)},
            {3, "Actor System ID", syntax::macAddress(), Access::ReadOnly, Value::Octets(sim.bridgeMac())},
            {4, "Actor Admin Key", key, Access::ReadWrite, Value::Integer(1)},
            {5, "Actor Oper Key", key, Access::ReadOnly, {}, sameAs(4)},
            {6, "Partner Admin System Priority", key, Access::ReadOnly, Value::Integer(32768)},
            {7, "Partner Oper System Priority", key, Access::ReadOnly, Value::Integer(32768)},
            {8, "Partner Admin System ID", syntax::macAddress(), Access::ReadWrite, Value::Octets(none)},
            {9, "Partner Oper System ID", syntax::macAddress(), Access::ReadOnly, {}, sameAs(8)},
            {10, "Partner Admin Key", key, Access::ReadWrite, Value::Integer(0)},
            {11, "Partner Oper Key", key, Access::ReadOnly, {}, sameAs(10)},
            {12, "Selected Agg ID", syntax::integer(), Access::ReadOnly, Value::Integer(0)},
            {13, "Attached Agg ID", syntax::integer(), Access::ReadOnly, Value::Integer(0)},
            {14, "Actor Port", syntax::integer(), Access::ReadOnly, {},
             [](const Oid& index) { return Value::Integer(index.empty() ? 0 : index[0]); }},
            {15, "Actor Port Priority", key, Access::ReadOnly, Value::Integer(128)},
            {16, "Partner Admin Port", syntax::integer(), Access::ReadOnly, Value::Integer(0)},
            {17, "Partner Oper Port", syntax::integer(), Access::ReadOnly, Value::Integer(0)},
            {18, "Partner Admin Port Priority", key, Access::ReadOnly, Value::Integer(128)},
            {19, "Partner Oper Port Priority", key, Access::ReadOnly, Value::Integer(128)},
            // lacpActivity and aggregation (bit 0 is the first octet's most significant bit).
            {20, "Actor Admin State", state, Access::ReadWrite, Value::Octets("\xa0")},
            {21, "Actor Oper State", state, Access::ReadOnly, {}, sameAs(20)},
            {22, "Partner Admin State", state, Access::ReadWrite, Value::Octets(std::string(1, '\0'))},
            {23, "Partner Oper State", state, Access::ReadOnly, {}, sameAs(22)},
            {24, "Aggregate Or Individual", syntax::enumeration({1, 2}), Access::ReadOnly, Value::Integer(1)},
        },
    };
    TableDef& table = sim.store().declare(lacp);
    for (int port = 1; port <= sim.model().ports; ++port) sim.store().addRow(table, {static_cast<uint32_t>(port)});
}

void declareMirrorAndSegmentation(SwitchSim& sim)
{
    const int ports = sim.model().ports;
    const ScalarDecl mirror[] = {
        // 0: no target chosen yet.
        {oids::kMirrorTargetPort, "Logic Target Port", syntax::integer({0, ports}), Access::ReadWrite, Value::Integer(0)},
        {oids::kMirrorSourceIngress, "Port Source Ingress", syntax::portList(4, ports), Access::ReadWrite},
        {oids::kMirrorSourceEgress, "Port Source Egress", syntax::portList(4, ports), Access::ReadWrite},
        {"1.3.6.1.4.1.58126.11.101.2.2.10.4", "Port State", syntax::enumeration({2, 3}), Access::ReadWrite,
         Value::Integer(2)},  // disabled
    };
    sim.store().declare(mirror);

    // Every port forwards to every port until segmented.
    const TableDecl segmentation = {
        "1.3.6.1.4.1.58126.11.101.2.2.14.1.1", "Traffic Segmentation", {IndexPart::integer(1, ports)},
        {
            {1, "Traffic Port", syntax::integer({1, ports}), Access::ReadOnly, {},
             [](const Oid& index) { return Value::Integer(index.empty() ? 0 : index[0]); }},
            {2, "Traffic Forward Ports", syntax::portList(4, ports), Access::ReadWrite,
             Value::Octets(portListOf(1, ports))},
        },
    };
    TableDef& table = sim.store().declare(segmentation);
    for (int port = 1; port <= ports; ++port) sim.store().addRow(table, {static_cast<uint32_t>(port)});
}

void declareLayer2Settings(SwitchSim& sim)
{
    const Syntax disabledEnabled = syntax::enumeration({2, 3});
    const Syntax enabledDisabled = syntax::enumeration({1, 2});
    const Syntax vlanId = syntax::integer({1, 4094});
    const Syntax tcpPort = syntax::integer({1, 65535});
    // RMON State is the enterprise group's (mib_enterprise.cpp).
    const ScalarDecl settings[] = {
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.2", "IGMP Snooping", disabledEnabled, Access::ReadWrite, Value::Integer(2)},
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.5", "SNMP Trap State", enabledDisabled, Access::ReadWrite, Value::Integer(1)},
        {oids::kCleanAllCounters, "Clean All Statistic Counters", enabledDisabled, Access::ReadWrite,
         Value::Integer(1)},  // normal
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.7", "VLAN ID Of FDB TBL", vlanId, Access::ReadWrite, Value::Integer(1)},
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.16", "Management VLAN ID", vlanId, Access::ReadWrite, Value::Integer(1)},
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.8", "MAC Notification State", disabledEnabled, Access::ReadWrite,
         Value::Integer(2)},
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.9", "MAC Notification History Size", syntax::integer({1, 500}),
         Access::ReadWrite, Value::Integer(1)},
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.10", "MAC Notification Interval", syntax::integer({1, 2147483647}),
         Access::ReadWrite, Value::Integer(1)},
        {oids::kWebState, "Web State", enabledDisabled, Access::ReadWrite, Value::Integer(1)},
        {oids::kWebPort, "Web TCP Port", tcpPort, Access::ReadWrite, Value::Integer(80)},
        {oids::kTelnetState, "Telnet State", disabledEnabled, Access::ReadWrite, Value::Integer(3)},
        {oids::kTelnetPort, "Telnet TCP Port", tcpPort, Access::ReadWrite, Value::Integer(23)},
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.20", "IP Auto Config", enabledDisabled, Access::ReadWrite, Value::Integer(2)},
        // 2 enable, 3 disable: the reverse of its neighbours' words.
        {"1.3.6.1.4.1.58126.11.101.2.2.7.3", "Port Security Trap Log State", syntax::enumeration({2, 3}),
         Access::ReadWrite, Value::Integer(3)},
        {"1.3.6.1.4.1.58126.11.101.2.2.1.2.22", "VLAN Trunk State", enabledDisabled, Access::ReadWrite,
         Value::Integer(2)},
        {"1.3.6.1.2.1.11.30", "snmpEnableAuthenTraps", enabledDisabled, Access::ReadWrite, Value::Integer(2)},
    };
    sim.store().declare(settings);
}

}  // namespace

void declareLayer2(SwitchSim& sim)
{
    declareTrunks(sim);
    declareLacpPorts(sim);
    declareMirrorAndSegmentation(sim);
    declareLayer2Settings(sim);
}

}  // namespace ksw::sim
