// The Q-BRIDGE-MIB forwarding and filtering tables beside the learned addresses (RFC 4363):
// static unicast and multicast addresses (a lasting status adds one, invalid removes it; receive
// port 0 stands for any port), per VLAN the ports every multicast group goes to (forward all)
// and those unregistered groups go to (forward unregistered), and the groups the bridge has
// learnt (filled by the snooped groups, mib_multicast.cpp).

#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int kPortListOctets = 4;
constexpr uint32_t kDefaultVlan = 1;

Oid addressIndex(uint32_t vlan, const std::string& mac, uint32_t receivePort)
{
    Oid index = {vlan};
    for (unsigned char c : mac) index.push_back(c);
    index.push_back(receivePort);
    return index;
}

// The complete set of a row's forwarding ports: the static ones (nothing is registered
// dynamically, GMRP being off).
Generator staticPortsOf(const SwitchSim* s, const char* entry)
{
    return [s, entry](const Oid& index) {
        const auto value = s->store().read(concat(concat(oidOf(entry), {oids::kForwardStaticPorts}), index));
        return value ? *value : Value::Octets(std::string(kPortListOctets, '\0'));
    };
}

}  // namespace

void declareForwarding(SwitchSim& sim)
{
    const SwitchSim* s = &sim;
    const int ports = sim.model().ports;
    ObjectStore& store = sim.store();
    const Syntax portList = syntax::portList(kPortListOctets, ports);
    const IndexPart vlanIndex = IndexPart::integer(1, 4094);
    const std::vector<IndexPart> addressIndexParts = {vlanIndex, IndexPart::fixedOctets(6), IndexPart::integer(0, 65535)};

    const TableDecl staticUnicast = {
        oids::kStaticUnicastEntry, "dot1qStaticUnicastEntry", addressIndexParts,
        {
            {1, "dot1qStaticUnicastAddress", syntax::macAddress(), Access::NotAccessible},
            {2, "dot1qStaticUnicastReceivePort", syntax::integer({0, 65535}), Access::NotAccessible},
            {3, "dot1qStaticUnicastAllowedToGoTo", portList, Access::ReadCreate},
            {4, "dot1qStaticUnicastStatus", syntax::staticAddressStatus(), Access::ReadCreate},
        },
    };
    const TableDecl staticMulticast = {
        oids::kStaticMulticastEntry, "dot1qStaticMulticastEntry", addressIndexParts,
        {
            {1, "dot1qStaticMulticastAddress", syntax::macAddress(), Access::NotAccessible},
            {2, "dot1qStaticMulticastReceivePort", syntax::integer({0, 65535}), Access::NotAccessible},
            {3, "dot1qStaticMulticastStaticEgressPorts", portList, Access::ReadCreate},
            {4, "dot1qStaticMulticastForbiddenEgressPorts", portList, Access::ReadCreate},
            {5, "dot1qStaticMulticastStatus", syntax::staticAddressStatus(), Access::ReadCreate},
        },
    };
    const TableDecl forwardAll = {
        oids::kForwardAllEntry, "dot1qForwardAllEntry", {vlanIndex},
        {
            {1, "dot1qForwardAllPorts", portList, Access::ReadOnly, {}, staticPortsOf(s, oids::kForwardAllEntry)},
            {oids::kForwardStaticPorts, "dot1qForwardAllStaticPorts", portList, Access::ReadWrite},
            {oids::kForwardForbiddenPorts, "dot1qForwardAllForbiddenPorts", portList, Access::ReadWrite},
        },
    };
    const TableDecl forwardUnregistered = {
        oids::kForwardUnregisteredEntry, "dot1qForwardUnregisteredEntry", {vlanIndex},
        {
            {1, "dot1qForwardUnregisteredPorts", portList, Access::ReadOnly, {},
             staticPortsOf(s, oids::kForwardUnregisteredEntry)},
            {oids::kForwardStaticPorts, "dot1qForwardUnregisteredStaticPorts", portList, Access::ReadWrite},
            {oids::kForwardForbiddenPorts, "dot1qForwardUnregisteredForbiddenPorts", portList, Access::ReadWrite},
        },
    };
    const TableDecl tpGroup = {
        oids::kTpGroupEntry, "dot1qTpGroupEntry", {vlanIndex, IndexPart::fixedOctets(6)},
        {
            {1, "dot1qTpGroupAddress", syntax::macAddress(), Access::NotAccessible},
            {2, "dot1qTpGroupEgressPorts", portList, Access::ReadOnly},
            {3, "dot1qTpGroupLearnt", portList, Access::ReadOnly},
        },
    };

    // A server on port 5 and a multicast stream to ports 1 to 4, both configured on VLAN 1.
    TableDef& unicast = store.declare(staticUnicast);
    store.addRow(unicast, addressIndex(kDefaultVlan, std::string("\x02\x1a\x2b\x3c\x4d\x05", 6), 0),
                 {{3, Value::Octets(portListOf(5, 5))}, {4, Value::Integer(3)}});
    TableDef& multicast = store.declare(staticMulticast);
    store.addRow(multicast, addressIndex(kDefaultVlan, std::string("\x01\x00\x5e\x7f\x00\x01", 6), 0),
                 {{3, Value::Octets(portListOf(1, 4))}, {5, Value::Integer(3)}});

    // Every VLAN has a row (rules_multicast.cpp keeps them with the static VLANs); unregistered
    // groups are flooded to every port of VLAN 1.
    store.addRow(store.declare(forwardAll), {kDefaultVlan});
    store.addRow(store.declare(forwardUnregistered), {kDefaultVlan},
                 {{oids::kForwardStaticPorts, Value::Octets(portListOf(1, ports))}});
    store.declare(tpGroup);
}

}  // namespace ksw::sim
