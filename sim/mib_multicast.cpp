// The maker's multicast objects: the IGMP multicast VLANs (VID 2 to 4094), the IGMP and MLD
// router ports of each VLAN, and the groups snooped on the ports (multicast_groups.h), which
// appear and leave on the simulated clock together with their learnt group in the Q-BRIDGE
// table.

#include "mib_oids.h"
#include "multicast_groups.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int kPortListOctets = 4;
constexpr uint32_t kDefaultVlan = 1;
constexpr int kQuerierPort = 16;  // where the multicast router's queries come from
constexpr uint64_t kTicksPerMs = 10;

void appendOctets(Oid& index, const std::string& octets)
{
    for (unsigned char c : octets) index.push_back(c);
}

// The group's rows: in its snooping table (VID, group, source), in the MLD information table
// (VID, group) and in the learnt groups (VID, group MAC).
Oid groupIndex(const SnoopedGroup& g)
{
    Oid index = {g.vlan};
    appendOctets(index, g.group);
    appendOctets(index, g.source);
    return index;
}

Oid groupInfoIndex(const SnoopedGroup& g)
{
    Oid index = {g.vlan};
    appendOctets(index, g.group);
    return index;
}

Oid learntIndex(const SnoopedGroup& g)
{
    Oid index = {g.vlan};
    appendOctets(index, g.groupMac);
    return index;
}

const SnoopedGroup* groupWith(SnoopedProtocol protocol, const Oid& index, Oid (*indexOf)(const SnoopedGroup&))
{
    for (const SnoopedGroup& g : snoopedGroups())
        if (g.protocol == protocol && indexOf(g) == index) return &g;
    return nullptr;
}

// Adds or removes the group's rows as it is present at `atMs`, then waits for its next change.
void follow(SwitchSim* s, const SnoopedGroup* g, uint64_t atMs)
{
    ObjectStore& store = s->store();
    const bool igmp = g->protocol == SnoopedProtocol::Igmp;
    TableDef* groups = store.table(oidOf(igmp ? oids::kIgmpGroupEntry : oids::kMldGroupEntry));
    TableDef* second = store.table(oidOf(igmp ? oids::kTpGroupEntry : oids::kMldGroupInfoEntry));
    const Oid secondIndex = igmp ? learntIndex(*g) : groupInfoIndex(*g);
    if (g->presentAt(atMs)) {
        store.addRow(*groups, groupIndex(*g), {{4, Value::Octets(g->includePorts)}});
        store.addRow(*second, secondIndex, {{igmp ? 2u : 4u, Value::Octets(g->includePorts)}});
    } else {
        store.removeRow(*groups, groupIndex(*g));
        store.removeRow(*second, secondIndex);
    }
    if (g->staying()) return;
    const uint64_t next = g->nextChangeAfter(atMs);
    s->at(next, "snooped-group/" + std::to_string(static_cast<int>(g->protocol)) + "/" + std::to_string(g->number),
          [s, g, next] { follow(s, g, next); });
}

}  // namespace

void declareMulticast(SwitchSim& sim)
{
    const SwitchSim* s = &sim;
    ObjectStore& store = sim.store();
    const int ports = sim.model().ports;
    const Syntax portList = syntax::portList(kPortListOctets, ports);
    const IndexPart vlanIndex = IndexPart::integer(1, 4094);
    const std::string querier = portListOf(kQuerierPort, kQuerierPort);

    const TableDecl multicastVlans = {
        oids::kMulticastVlanEntry, "IGMP Multicast VLAN", {IndexPart::integer(2, 4094)},
        {
            {1, "VLAN ID", syntax::integer({2, 4094}), Access::NotAccessible},
            {2, "Name", syntax::displayString(32), Access::ReadCreate, Value::Octets("")},
            {3, "Source Port", portList, Access::ReadCreate},
            {4, "Member Port", portList, Access::ReadCreate},
            {5, "Tag Member Port", portList, Access::ReadCreate},
            {7, "State", syntax::enumeration({1, 2}), Access::ReadCreate, Value::Integer(2)},
            {8, "Replace Source Address Type", syntax::enumeration({0, 1, 2, 16}), Access::ReadCreate,
             Value::Integer(0)},
            {9, "Replace Source Address", syntax::displayString(64), Access::ReadCreate, Value::Octets("")},
            {12, "Profile ID List", syntax::displayString(64), Access::ReadCreate, Value::Octets("")},
            {13, "Row Status", syntax::rowStatus(), Access::ReadCreate},
        },
    };
    const TableDecl igmpRouterPorts = {
        oids::kIgmpRouterPortsEntry, "IGMP Router Ports", {vlanIndex},
        {
            {1, "VLAN ID", syntax::integer({1, 4094}), Access::NotAccessible},
            {2, "VLAN Name", syntax::displayString(32), Access::ReadOnly, {},
             [s](const Oid& index) {
                 const auto name = s->store().read(concat(concat(oidOf(oids::kVlanStaticEntry), {1}), index));
                 return name ? *name : Value::Octets("");
             }},
            {3, "Static Port List", portList, Access::ReadWrite},
            {4, "Dynamic Port List", portList, Access::ReadOnly, Value::Octets(querier)},
            {5, "Forbidden Port List", portList, Access::ReadWrite},
        },
    };
    const TableDecl mldRouterPorts = {
        oids::kMldRouterPortsEntry, "MLD Router Ports", {vlanIndex},
        {
            {1, "VLAN ID", syntax::integer({1, 4094}), Access::NotAccessible},
            {2, "Static Port List", portList, Access::ReadWrite},
            {3, "Dynamic Port List", portList, Access::ReadOnly, Value::Octets(querier)},
            {4, "Forbidden Port List", portList, Access::ReadWrite},
        },
    };

    auto upTime = [s](SnoopedProtocol protocol) {
        return [s, protocol](const Oid& index) {
            const SnoopedGroup* g = groupWith(protocol, index, groupIndex);
            return Value::TimeTicks(g ? g->upTimeMs(s->nowMs()) / kTicksPerMs : 0);
        };
    };
    auto expiry = [s](SnoopedProtocol protocol) {
        return [s, protocol](const Oid& index) {
            const SnoopedGroup* g = groupWith(protocol, index, groupIndex);
            return Value::TimeTicks(g ? g->expiryMs(s->nowMs()) / kTicksPerMs : 0);
        };
    };
    const TableDecl igmpGroups = {
        oids::kIgmpGroupEntry, "IGMP Snooping Group", {vlanIndex, IndexPart::ipAddress(), IndexPart::ipAddress()},
        {
            {1, "VLAN ID", syntax::integer({1, 4094}), Access::NotAccessible},
            {2, "Group Address", syntax::ipAddress(), Access::NotAccessible},
            {3, "Source Address", syntax::ipAddress(), Access::NotAccessible},
            {4, "Include Port Map", portList, Access::ReadOnly},
            {5, "Exclude Port Map", portList, Access::ReadOnly},
            {7, "Up Time", syntax::timeTicks(), Access::ReadOnly, {}, upTime(SnoopedProtocol::Igmp)},
            {8, "Expiry Time", syntax::timeTicks(), Access::ReadOnly, {}, expiry(SnoopedProtocol::Igmp)},
        },
    };
    const TableDecl mldGroups = {
        oids::kMldGroupEntry, "MLD Snooping Group",
        {vlanIndex, IndexPart::fixedOctets(16), IndexPart::fixedOctets(16)},
        {
            {1, "VLAN ID", syntax::integer({1, 4094}), Access::NotAccessible},
            {2, "Group Address", syntax::octets({16, 16}), Access::NotAccessible},
            {3, "Source Address", syntax::octets({16, 16}), Access::NotAccessible},
            {4, "Include Port Map", portList, Access::ReadOnly},
            {5, "Exclude Port Map", portList, Access::ReadOnly},
        },
    };
    const TableDecl mldGroupInfo = {
        oids::kMldGroupInfoEntry, "MLD Snooping Group Info", {vlanIndex, IndexPart::fixedOctets(16)},
        {
            {1, "VLAN ID", syntax::integer({1, 4094}), Access::NotAccessible},
            {2, "IP Address", syntax::octets({16, 16}), Access::NotAccessible},
            {3, "MAC Address", syntax::macAddress(), Access::ReadOnly, {},
             [](const Oid& index) {
                 const SnoopedGroup* g = groupWith(SnoopedProtocol::Mld, index, groupInfoIndex);
                 return Value::Octets(g ? g->groupMac : std::string(6, '\0'));
             }},
            {4, "Port Map", portList, Access::ReadOnly},
            {5, "Report Count", syntax::integer(), Access::ReadOnly, {},
             [s](const Oid& index) {
                 const SnoopedGroup* g = groupWith(SnoopedProtocol::Mld, index, groupInfoIndex);
                 return Value::Integer(g ? g->reports(s->nowMs()) : 0);
             }},
        },
    };

    // One multicast VLAN: a video source on port 16 for the subscribers on ports 1 to 8.
    TableDef& vlans = store.declare(multicastVlans);
    store.addRow(vlans, {10},
                 {{2, Value::Octets("iptv")}, {3, Value::Octets(portListOf(16, 16))},
                  {4, Value::Octets(portListOf(1, 8))}, {7, Value::Integer(1)}, {12, Value::Octets("1")}});
    // Router ports for every VLAN (rules_multicast.cpp keeps them with the static VLANs).
    store.addRow(store.declare(igmpRouterPorts), {kDefaultVlan});
    store.addRow(store.declare(mldRouterPorts), {kDefaultVlan});

    store.declare(igmpGroups);
    store.declare(mldGroups);
    store.declare(mldGroupInfo);
    for (const SnoopedGroup& g : snoopedGroups()) follow(&sim, &g, sim.nowMs());
}

}  // namespace ksw::sim
