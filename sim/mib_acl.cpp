// The access profiles and their rules (1.3.6.1.4.1.58126.12.9.2 and .3): Ethernet and IP profiles
// with the sizes and ranges a switch accepts, the columns it fills itself (the owner, the rule
// entries a profile has left), and one profile of each kind with a rule, so that the pages show
// something from the start. rules_acl.cpp keeps profiles and rules consistent.

#include "acl_tables.h"
#include "acl_values.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int64_t kEnabled = 1, kDisabled = 2;  // "enabled"/"disabled" and "enable"/"disable" alike
constexpr int64_t kOwnerAcl = 2;
constexpr int64_t kDeny = 1, kPermit = 2;
constexpr int64_t kOther = 1;  // mask states and the TCP and UDP options
constexpr int64_t kProtocolNone = 1, kProtocolTcp = 4;

}  // namespace

// Profiles are declared before rules, and one profile of each kind is seeded with one rule. The
// generated columns capture &sim, so the simulator must outlive the store.
void declareAcl(SwitchSim& sim)
{
    ObjectStore& store = sim.store();
    // A profile is indexed by its ID alone. A rule is indexed by its profile ID, then its access
    // ID.
    const std::vector<IndexPart> profileIndex = {IndexPart::integer(1, acl::kMaxProfileId)};
    const std::vector<IndexPart> ruleIndex = {IndexPart::integer(1, acl::kMaxProfileId),
                                              IndexPart::integer(1, acl::kMaxAccessId)};
    const Syntax onOff = syntax::enumeration({kEnabled, kDisabled});
    const Syntax fourStates = syntax::enumeration({1, 2, 3, 4});
    const Syntax owner = syntax::enumeration({1, 2, 3, 4, 5, 6, 7});
    const Syntax protocol = syntax::enumeration({1, 2, 3, 4, 5, 6});
    const Syntax permit = syntax::enumeration({1, 2, 3});
    // Port lists are four octets, checked against the model's port count.
    const Syntax ports = syntax::portList(4, sim.model().ports);
    const Syntax rxRate = syntax::integer({0, 156249});
    const Syntax priority = syntax::integer({0, 7});
    const Syntax dscp = syntax::integer({0, 63});
    // The family entries supply the entry OIDs and the row-status column numbers, so these tables
    // and the family table agree on them.
    const acl::Family& ethernet = acl::kFamilies[acl::kEthernetFamily];
    const acl::Family& ip = acl::kFamilies[acl::kIpFamily];
    // This is the default of every enable/disable column below.
    const Value disabled = Value::Integer(kDisabled);

    // Column 1 repeats the index and is not accessible. The MAC mask columns have no default.
    TableDef& ethernetMasks = store.declare(TableDecl{
        ethernet.profileEntry, "Ethernet Profile", profileIndex,
        {
            {1, "Ethernet Mask ID", syntax::integer({1, acl::kMaxProfileId}), Access::NotAccessible},
            {2, "Use VLAN", onOff, Access::ReadCreate, disabled},
            {3, "MAC Address Mask State", fourStates, Access::ReadCreate, Value::Integer(kOther)},
            {4, "MAC Address Mask Source", syntax::macAddress(), Access::ReadCreate},
            {5, "MAC Address Mask Destination", syntax::macAddress(), Access::ReadCreate},
            {6, "Use 8021p", onOff, Access::ReadCreate, disabled},
            {7, "Use Ethernet Type", onOff, Access::ReadCreate, disabled},
            {ethernet.profileStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {9, "Owner", owner, Access::ReadOnly, Value::Integer(kOwnerAcl)},
            {10, "Unused Rule Entries", syntax::integer(), Access::ReadOnly, {}, acl::unusedRuleEntries(&sim, ethernet)},
        }});

    TableDef& ipMasks = store.declare(TableDecl{
        ip.profileEntry, "IP Profile", profileIndex,
        {
            {1, "Profile ID", syntax::integer({1, acl::kMaxProfileId}), Access::NotAccessible},
            {2, "Use VLAN", onOff, Access::ReadCreate, disabled},
            {3, "Address Mask State", fourStates, Access::ReadCreate, Value::Integer(kOther)},
            {4, "Source IP Address Mask", syntax::ipAddress(), Access::ReadCreate},
            {5, "Destination IP Address Mask", syntax::ipAddress(), Access::ReadCreate},
            {6, "Use DSCP", onOff, Access::ReadCreate, disabled},
            {7, "Use Protocol Type", protocol, Access::ReadCreate, Value::Integer(kProtocolNone)},
            {8, "ICMP Option", fourStates, Access::ReadCreate, Value::Integer(1)},  // none
            {9, "IGMP Option", onOff, Access::ReadCreate, disabled},
            {10, "TCP Option", fourStates, Access::ReadCreate, Value::Integer(kOther)},
            {11, "UDP Option", fourStates, Access::ReadCreate, Value::Integer(kOther)},
            {12, "TCP or UDP Source Port Mask", syntax::octets({2, 2}), Access::ReadCreate},
            {13, "TCP or UDP Destination Port Mask", syntax::octets({2, 2}), Access::ReadCreate},
            {14, "TCP Flag Bit", onOff, Access::ReadCreate, disabled},
            {15, "TCP Flag Bit Mask", syntax::integer({0, 63}), Access::ReadCreate},
            {16, "Protocol ID Option", onOff, Access::ReadCreate, disabled},
            {17, "Protocol ID", syntax::integer({0, 255}), Access::ReadCreate},
            {18, "Protocol ID Mask", syntax::octets({4, 4}), Access::ReadCreate},
            {ip.profileStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {20, "Owner", owner, Access::ReadOnly, Value::Integer(kOwnerAcl)},
            {21, "Source MAC Address Mask", syntax::macAddress(), Access::ReadOnly},
            {22, "Unused Rule Entries", syntax::integer(), Access::ReadOnly, {}, acl::unusedRuleEntries(&sim, ip)},
        }});

    // The rule columns are not numbered in one run: 10, 15 and 16 are absent from this list.
    TableDef& ethernetRules = store.declare(TableDecl{
        ethernet.ruleEntry, "Ethernet Rule", ruleIndex,
        {
            {1, "Mask ID", syntax::integer({1, acl::kMaxProfileId}), Access::NotAccessible},
            {2, "Access ID", syntax::integer({1, acl::kMaxAccessId}), Access::NotAccessible},
            {3, "Rule VLAN", syntax::displayString(32), Access::ReadCreate},
            {4, "Rule Source MAC Address", syntax::macAddress(), Access::ReadCreate},
            {5, "Rule Destination MAC Address", syntax::macAddress(), Access::ReadCreate},
            {6, "Rule 802.1P", priority, Access::ReadCreate},
            {7, "Rule Ethernet Type", syntax::octets({2, 2}), Access::ReadCreate},
            {8, "Rule Enable Priority", onOff, Access::ReadCreate, disabled},
            {9, "Rule Priority", priority, Access::ReadCreate},
            {11, "Enable Replace DSCP", onOff, Access::ReadCreate, disabled},
            {12, "Replace DSCP", dscp, Access::ReadCreate},
            {13, "Permit Rule", permit, Access::ReadCreate, Value::Integer(kPermit)},
            {14, "Rule Port", ports, Access::ReadCreate},
            {ethernet.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {17, "Rule RX Rate", rxRate, Access::ReadCreate},
        }});

    // Here 17, 22 and 23 are absent. Column 25 is read-only and has no default.
    TableDef& ipRules = store.declare(TableDecl{
        ip.ruleEntry, "IP Rule", ruleIndex,
        {
            {1, "Profile ID", syntax::integer({1, acl::kMaxProfileId}), Access::NotAccessible},
            {2, "Access ID", syntax::integer({1, acl::kMaxAccessId}), Access::NotAccessible},
            {3, "Rule VLAN", syntax::displayString(32), Access::ReadCreate},
            {4, "Source IP Address", syntax::ipAddress(), Access::ReadCreate},
            {5, "Destination IP Address", syntax::ipAddress(), Access::ReadCreate},
            {6, "DSCP", dscp, Access::ReadCreate},
            {7, "Protocol", protocol, Access::ReadCreate, Value::Integer(kProtocolNone)},
            {8, "Type", syntax::integer({0, 255}), Access::ReadCreate},
            {9, "Code", syntax::integer({0, 255}), Access::ReadCreate},
            {10, "Source Port", syntax::integer({0, 65535}), Access::ReadCreate},
            {11, "Destination Port", syntax::integer({0, 65535}), Access::ReadCreate},
            {12, "Flag Bits", syntax::integer({0, 63}), Access::ReadCreate},
            {13, "Protocol ID", syntax::integer({0, 255}), Access::ReadCreate},
            {14, "User Mask", syntax::octets({4, 4}), Access::ReadCreate},
            {15, "Enable Priority", onOff, Access::ReadCreate, disabled},
            {16, "Priority", priority, Access::ReadCreate},
            {18, "Enable Replace DSCP", onOff, Access::ReadCreate, disabled},
            {19, "Replace DSCP", dscp, Access::ReadCreate},
            {20, "Permit", permit, Access::ReadCreate, Value::Integer(kPermit)},
            {21, "Port", ports, Access::ReadCreate},
            {ip.ruleStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            {24, "RX Rate", rxRate, Access::ReadCreate},
            {25, "Source MAC Address", syntax::macAddress(), Access::ReadOnly},
        }});

    // Ethernet profile 1 matches destination MACs; its rule 1 drops the bridge group addresses
    // on ports 1 to 8.
    store.addRow(ethernetMasks, {1}, {{2, Value::Integer(kEnabled)}, {3, Value::Integer(2)},  // dst-mac-addr
                                      {5, Value::Octets(acl::octets({0xff, 0xff, 0xff, 0xff, 0xff, 0xf0}))}});
    // With the profile's mask ff:ff:ff:ff:ff:f0, destination 01:80:c2:00:00:00 covers
    // 01:80:c2:00:00:00 to 01:80:c2:00:00:0f. Column 3 names the VLAN "default", and the deny sits
    // in column 13.
    store.addRow(ethernetRules, {1, 1}, {{3, Value::Octets("default")},
                                         {5, Value::Octets(acl::octets({0x01, 0x80, 0xc2, 0x00, 0x00, 0x00}))},
                                         {13, Value::Integer(kDeny)},
                                         {14, Value::Octets(portListOf(1, 8))}});
    // IP profile 2 matches source networks and TCP destination ports; its rule 1 drops telnet
    // from 10.90.90.0/24 on every port.
    store.addRow(ipMasks, {2}, {{3, Value::Integer(3)},  // src-ip-addr
                                {4, Value::IpAddress(acl::octets({255, 255, 255, 0}))},
                                {7, Value::Integer(kProtocolTcp)},
                                {10, Value::Integer(2)},  // dst-addr
                                {13, Value::Octets(acl::octets({0xff, 0xff}))}});
    store.addRow(ipRules, {2, 1}, {{4, Value::IpAddress(acl::octets({10, 90, 90, 0}))},
                                   {7, Value::Integer(kProtocolTcp)},
                                   {11, Value::Integer(23)},
                                   {20, Value::Integer(kDeny)},
                                   {21, Value::Octets(portListOf(1, sim.model().ports))}});
}

}  // namespace ksw::sim
