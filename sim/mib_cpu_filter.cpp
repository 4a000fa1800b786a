// The CPU interface filter (1.3.6.1.4.1.58126.12.9.4 and .5): profiles and rules that filter what
// the switch's own CPU receives, one pair of tables per kind (Ethernet, IP, packet content,
// IPv6), with profile IDs 1 to 5 and access IDs 1 to 200. The profiles are edited on generic
// pages, the rules on their own; a rule's Delete carries its port list along, which goes with
// the row. A CPU IP rule shows its profile's protocol. The switch starts with one profile of
// each kind and a rule in it.

#include "acl_values.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int64_t kDestinationAddresses = 2, kSourceAddresses = 3;  // the mask states
constexpr int64_t kProtocolTcp = 4;
constexpr uint32_t kProfileProtocol = 7;  // the CPU IP profile's "Use Protocol Type"

}  // namespace

void declareCpuFilter(SwitchSim& sim)
{
    using namespace acl;
    ObjectStore& store = sim.store();
    const Family& ethernet = kFamilies[kCpuEthernetFamily];
    const Family& ip = kFamilies[kCpuIpFamily];
    const Family& content = kFamilies[kCpuPacketContentFamily];
    const Family& ipv6 = kFamilies[kCpuIpv6Family];
    const Syntax ports = syntax::portList(4, sim.model().ports);
    const Syntax permit = syntax::enumeration({kDeny, kPermit});
    const Syntax protocol = syntax::enumeration({1, 2, 3, 4, 5, 6});
    const Syntax payload = syntax::octets({16, 16});
    const Syntax address = syntax::octets({16, 16});
    const Value disabled = Value::Integer(kDisabled);
    const Value other = Value::Integer(kOther);

    TableDef& ethernetMasks = store.declare(TableDecl{
        ethernet.profileEntry, "CPU Ethernet Profile", profileIndex(ethernet),
        {
            {1, "CPU ACL Ethernet Profile ID", profileId(ethernet), Access::NotAccessible},
            {2, "CPU ACL Ethernet Use VLAN", onOff(), Access::ReadCreate, disabled},
            {3, "CPU ACL Ethernet MAC Address Mask State", maskStates(), Access::ReadCreate, other},
            {4, "CPU ACL Ethernet Source MAC Address Mask", syntax::macAddress(), Access::ReadCreate},
            {5, "CPU ACL Ethernet Destination MAC Address Mask", syntax::macAddress(), Access::ReadCreate},
            {6, "CPU ACL Ethernet Use 802.1P", onOff(), Access::ReadCreate, disabled},
            {7, "CPU ACL Ethernet Use Ethernet Type", onOff(), Access::ReadCreate, disabled},
            {ethernet.profileStatus, "CPU ACL Ethernet Row Status", syntax::rowStatus(), Access::ReadCreate},
        }});
    TableDef& ethernetRules = store.declare(TableDecl{
        ethernet.ruleEntry, "CPU Ethernet Rule", ruleIndex(ethernet),
        {
            {1, "Profile ID", profileId(ethernet), Access::NotAccessible},
            {2, "Access ID", accessId(ethernet), Access::NotAccessible},
            {3, "VLAN", syntax::displayString(32), Access::ReadCreate},
            {4, "Rule Source MAC Address", syntax::macAddress(), Access::ReadCreate},
            {5, "Rule Destination MAC Address", syntax::macAddress(), Access::ReadCreate},
            {6, "802.1P", rowPriority(), Access::ReadCreate},
            {7, "Ethernet Type", syntax::octets({2, 2}), Access::ReadCreate},
            {8, "Permit", permit, Access::ReadCreate, Value::Integer(kPermit)},
            {ethernet.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {10, "Port", ports, Access::ReadCreate},
        }});

    TableDef& ipMasks = store.declare(TableDecl{
        ip.profileEntry, "CPU IP Profile", profileIndex(ip),
        {
            {1, "Profile ID", profileId(ip), Access::NotAccessible},
            {2, "Use VLAN", onOff(), Access::ReadCreate, disabled},
            {3, "IP Address Mask State", maskStates(), Access::ReadCreate, other},
            {4, "IP Address Mask Source", syntax::ipAddress(), Access::ReadCreate},
            {5, "IP Address Mask Destination", syntax::ipAddress(), Access::ReadCreate},
            {6, "Use DSCP", onOff(), Access::ReadCreate, disabled},
            {kProfileProtocol, "Use Protocol Type", protocol, Access::ReadCreate, Value::Integer(1)},  // none
            {8, "ICMP Option", maskStates(), Access::ReadCreate, Value::Integer(1)},                   // none
            {9, "IGMP Option", onOff(), Access::ReadCreate, disabled},
            {10, "TCP Option", maskStates(), Access::ReadCreate, other},
            {11, "UDP Option", maskStates(), Access::ReadCreate, other},
            {12, "TCP or UDP Srouce Port Mask", syntax::octets({2, 2}), Access::ReadCreate},
            {13, "TCP or UDP Destination Port Mask", syntax::octets({2, 2}), Access::ReadCreate},
            {14, "TCP Flag Bit", onOff(), Access::ReadCreate, disabled},
            {15, "TCP Flag Bit Mask", syntax::integer({0, 63}), Access::ReadCreate},
            {16, "Protocol ID Option", onOff(), Access::ReadCreate, disabled},
            {17, "Protocol ID Mask", syntax::integer({0, 255}), Access::ReadCreate},
            {18, "User Mask", syntax::octets({4, 4}), Access::ReadCreate},
            {ip.profileStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
        }});
    TableDef& ipRules = store.declare(TableDecl{
        ip.ruleEntry, "CPU IP Rule", ruleIndex(ip),
        {
            {1, "Profile ID", profileId(ip), Access::NotAccessible},
            {2, "Access ID", accessId(ip), Access::NotAccessible},
            {3, "VLAN", syntax::displayString(32), Access::ReadCreate},
            {4, "Source IP Address", syntax::ipAddress(), Access::ReadCreate},
            {5, "Destination IP Address", syntax::ipAddress(), Access::ReadCreate},
            {6, "DSCP", dscp(), Access::ReadCreate},
            {7, "Protocol", protocol, Access::ReadOnly, {}, fromProfile(&sim, ip, kProfileProtocol)},
            {8, "Type", syntax::integer({0, 255}), Access::ReadCreate},
            {9, "Code", syntax::integer({0, 255}), Access::ReadCreate},
            {10, "Source Port", syntax::integer({0, 65535}), Access::ReadCreate},
            {11, "Destination Port", syntax::integer({0, 65535}), Access::ReadCreate},
            {12, "Flag Bits", syntax::integer({0, 63}), Access::ReadCreate},
            {13, "Protocol ID", syntax::integer({0, 255}), Access::ReadCreate},
            {14, "User Mask", syntax::octets({4, 4}), Access::ReadCreate},
            {15, "Permit", permit, Access::ReadCreate, Value::Integer(kPermit)},
            {ip.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {17, "Port", ports, Access::ReadCreate},
        }});

    std::vector<ColumnDecl> contentMaskColumns = {{1, "Profile ID", profileId(content), Access::NotAccessible}};
    std::vector<ColumnDecl> contentRuleColumns = {{1, "Profile ID", profileId(content), Access::NotAccessible},
                                                  {2, "Access ID", accessId(content), Access::NotAccessible}};
    constexpr const char* kMasks[] = {"Packet Content Offset Mask[1-15]", "Packet Content Offset Mask[16-31]",
                                      "Packet Content Offset Mask[32-47]", "Packet Content Offset Mask[48-63]",
                                      "Packet Content Offset Mask[64-79]"};
    constexpr const char* kPayloads[] = {"Payload Offset [1-15]", "Payload Offset [16-31]", "Payload Offset [32-47]",
                                         "Payload Offset [48-63]", "Payload Offset [64-79]"};
    for (uint32_t k = 0; k < 5; ++k) {
        contentMaskColumns.push_back({2 + k, kMasks[k], payload, Access::ReadCreate});
        contentRuleColumns.push_back({3 + k, kPayloads[k], payload, Access::ReadCreate});
    }
    contentMaskColumns.push_back({content.profileStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate});
    contentRuleColumns.insert(contentRuleColumns.end(),
                              {{8, "Permit", permit, Access::ReadCreate, Value::Integer(kPermit)},
                               {content.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
                               {10, "Port", ports, Access::ReadCreate}});
    TableDef& contentMasks = store.declare(
        TableDecl{content.profileEntry, "CPU Packet Content Profile", profileIndex(content), contentMaskColumns});
    TableDef& contentRules = store.declare(
        TableDecl{content.ruleEntry, "CPU Packet Content Rule", ruleIndex(content), contentRuleColumns});

    TableDef& ipv6Masks = store.declare(TableDecl{
        ipv6.profileEntry, "CPU IPv6 Profile", profileIndex(ipv6),
        {
            {1, "Profile ID", profileId(ipv6), Access::NotAccessible},
            {2, "Class", onOff(), Access::ReadCreate, disabled},
            {3, "Flow Label", onOff(), Access::ReadCreate, disabled},
            {4, "Mask State", maskStates(), Access::ReadCreate, other},
            {5, "Source IPv6 Mask", address, Access::ReadCreate},
            {6, "Destination IPv6 Mask", address, Access::ReadCreate},
            {ipv6.profileStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
        }});
    TableDef& ipv6Rules = store.declare(TableDecl{
        ipv6.ruleEntry, "CPU IPv6 Rule", ruleIndex(ipv6),
        {
            {1, "Profile ID", profileId(ipv6), Access::NotAccessible},
            {2, "Access ID", accessId(ipv6), Access::NotAccessible},
            {3, "Class", syntax::integer({0, 255}), Access::ReadCreate},
            {4, "Flow Label", syntax::octets({4, 4}), Access::ReadCreate},
            {5, "Source IPv6 Address", address, Access::ReadCreate},
            {6, "Destination IPv6 Address", address, Access::ReadCreate},
            {7, "Permit", permit, Access::ReadCreate, Value::Integer(kPermit)},
            {ipv6.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {9, "Port", ports, Access::ReadCreate},
        }});

    const int lastPort = sim.model().ports;
    // Profile 1: ARP (Ethernet type 0806) reaches the CPU from every port.
    store.addRow(ethernetMasks, {1}, {{7, Value::Integer(kEnabled)}});
    store.addRow(ethernetRules, {1, 1}, {{7, Value::Octets(octets({0x08, 0x06}))},
                                         {10, Value::Octets(portListOf(1, lastPort))}});
    // Profile 2: telnet to the switch from 10.90.90.0/24 only, on VLAN "default".
    store.addRow(ipMasks, {2}, {{3, Value::Integer(kSourceAddresses)},
                                {4, Value::IpAddress(octets({255, 255, 255, 0}))},
                                {kProfileProtocol, Value::Integer(kProtocolTcp)},
                                {10, Value::Integer(kDestinationAddresses)},
                                {13, Value::Octets(octets({0xff, 0xff}))}});
    store.addRow(ipRules, {2, 1}, {{3, Value::Octets("default")},
                                   {4, Value::IpAddress(octets({10, 90, 90, 0}))},
                                   {11, Value::Integer(23)},
                                   {17, Value::Octets(portListOf(1, lastPort))}});
    // Profile 3: the first octet of a frame's payload; rule 3.1 drops 0xFE there on ports 1 to 8.
    store.addRow(contentMasks, {3}, {{2, Value::Octets(octets({0xff}) + std::string(15, '\0'))}});
    store.addRow(contentRules, {3, 1}, {{3, Value::Octets(octets({0xfe}) + std::string(15, '\0'))},
                                        {8, Value::Integer(kDeny)},
                                        {10, Value::Octets(portListOf(1, 8))}});
    // Profile 4: the traffic class; rule 4.1 lets expedited forwarding (184) through on every port.
    store.addRow(ipv6Masks, {4}, {{2, Value::Integer(kEnabled)}});
    store.addRow(ipv6Rules, {4, 1}, {{3, Value::Integer(184)}, {9, Value::Octets(portListOf(1, lastPort))}});
}

}  // namespace ksw::sim
