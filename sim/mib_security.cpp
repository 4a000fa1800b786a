// The security objects of the maker's MIB that the hand-built security pages read and write:
// IP-MAC-port bindings and the hosts they blocked, the access-profile tables the switch keeps
// for its bindings (filled by rules_security.cpp), the port-security delete command, DHCP server
// permits, the safeguard engine, SSL and MAC-based access.

#include "security_objects.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

using namespace security;

std::string octets(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

Oid macIndex(const std::string& mac)
{
    Oid index;
    for (unsigned char c : mac) index.push_back(c);
    return index;
}

void declareBindings(SwitchSim& sim)
{
    ObjectStore& store = sim.store();
    const Syntax ports = syntax::portList(4, sim.model().ports);

    TableDef& bindings = store.declare(TableDecl{
        kBindingEntry, "IP-MAC Binding", {IndexPart::ipAddress()},
        {
            {1, "IP Index", syntax::ipAddress(), Access::NotAccessible},
            {kBindingMac, "MAC Address", syntax::macAddress(), Access::ReadCreate},
            {kBindingStatus, "Status", syntax::rowStatus(), Access::ReadCreate},
            {kBindingPorts, "Ports", ports, Access::ReadCreate},
        }});
    // A printer bound on ports 1 and 2.
    store.addRow(bindings, {10, 90, 90, 99},
                 {{kBindingMac, Value::Octets(octets({0x00, 0x12, 0x34, 0x56, 0x78, 0x9a}))},
                  {kBindingPorts, Value::Octets(portListOf(1, 2))}});

    TableDef& blocked = store.declare(TableDecl{
        kBlockedEntry, "IP-MAC Binding Blocked", {IndexPart::integer(1, 4094), IndexPart::fixedOctets(6)},
        {
            {1, "Blocked VID", syntax::integer({1, 4094}), Access::NotAccessible},
            {2, "Blocked MAC Address", syntax::macAddress(), Access::NotAccessible},
            {3, "Blocked VLAN Name", syntax::displayString(32), Access::ReadOnly},
            {4, "Blocked Port", syntax::integer({1, sim.model().ports}), Access::ReadOnly},
            {kBlockedStatus, "Blocked Status", syntax::enumeration({1, kBlockedRemove}), Access::ReadWrite,
             Value::Integer(1)},
        }});
    // Hosts that sent from a bound address with another MAC address, or on another port.
    const struct {
        std::string mac;
        int port;
    } hosts[] = {
        {octets({0x00, 0x01, 0x02, 0x03, 0x04, 0x05}), 3},
        {octets({0x00, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e}), 5},
        {octets({0x00, 0x12, 0x34, 0x56, 0x78, 0x9a}), 7},
    };
    for (const auto& host : hosts)
        store.addRow(blocked, concat({1}, macIndex(host.mac)),
                     {{3, Value::Octets("default")}, {4, Value::Integer(host.port)}});

    const std::vector<IndexPart> profileIndex = {IndexPart::integer(1, 14)};
    const std::vector<IndexPart> ruleIndex = {IndexPart::integer(1, 14), IndexPart::integer(1, kMaxBindings)};
    const Syntax permit = syntax::enumeration({kDeny, kPermit});
    store.declare(TableDecl{kBindingEthernetMaskEntry, "IP-MAC Binding Ethernet Profile", profileIndex,
                            {
                                {1, "Profile ID", syntax::integer({1, 14}), Access::NotAccessible},
                                {2, "Ethernet Type", syntax::enumeration({1, 2}), Access::ReadOnly},
                            }});
    store.declare(TableDecl{kBindingIpMaskEntry, "IP-MAC Binding IP Profile", profileIndex,
                            {
                                {1, "Profile ID", syntax::integer({1, 14}), Access::NotAccessible},
                                {2, "Source MAC Address Mask", syntax::macAddress(), Access::ReadOnly},
                                {3, "Source IP Address Mask", syntax::ipAddress(), Access::ReadOnly},
                            }});
    store.declare(TableDecl{kBindingEthernetRuleEntry, "IP-MAC Binding Ethernet Rule", ruleIndex,
                            {
                                {1, "Profile ID", syntax::integer({1, 14}), Access::NotAccessible},
                                {2, "Access ID", syntax::integer({1, kMaxBindings}), Access::NotAccessible},
                                {kEthernetRuleType, "Rule Type", syntax::octets({2, 2}), Access::ReadOnly},
                                {kEthernetRulePermit, "Permit", permit, Access::ReadOnly},
                                {kEthernetRulePorts, "Port", ports, Access::ReadOnly},
                            }});
    store.declare(TableDecl{kBindingIpRuleEntry, "IP-MAC Binding IP Rule", ruleIndex,
                            {
                                {1, "Profile ID", syntax::integer({1, 14}), Access::NotAccessible},
                                {2, "Access ID", syntax::integer({1, kMaxBindings}), Access::NotAccessible},
                                {kIpRuleSourceMac, "Source MAC Address", syntax::macAddress(), Access::ReadOnly},
                                {kIpRuleSourceIp, "Source IP Address", syntax::ipAddress(), Access::ReadWrite},
                                {kIpRulePermit, "Permit", permit, Access::ReadOnly},
                                {kIpRulePorts, "Port", ports, Access::ReadOnly},
                            }});
}

void declarePortSecurityAndDhcp(SwitchSim& sim)
{
    ObjectStore& store = sim.store();
    // Ports are numbered across a stack, 32 to a unit; rules_security.cpp keeps them to the
    // switch's own.
    const ScalarDecl deletion[] = {
        {"1.3.6.1.4.1.58126.11.101.2.2.7.2.1", "Delete VLAN Name", syntax::displayString(32), Access::ReadWrite,
         Value::Octets("")},
        {"1.3.6.1.4.1.58126.11.101.2.2.7.2.2", "Delete Port", syntax::integer({0, 384}), Access::ReadWrite,
         Value::Integer(0)},
        {"1.3.6.1.4.1.58126.11.101.2.2.7.2.3", "Delete MAC Address", syntax::macAddress(), Access::ReadWrite},
        {"1.3.6.1.4.1.58126.11.101.2.2.7.2.4", "Delete Activity", syntax::enumeration({kActivityNone, kActivityStart}),
         Access::ReadWrite, Value::Integer(kActivityNone)},
    };
    store.declare(deletion);

    TableDef& permits = store.declare(TableDecl{
        kDhcpPermitEntry, "Filter DHCP Permit", {IndexPart::ipAddress(), IndexPart::fixedOctets(6)},
        {
            {1, "DHCP Server IP", syntax::ipAddress(), Access::NotAccessible},
            {2, "DHCP Client MAC", syntax::macAddress(), Access::NotAccessible},
            {3, "DHCP Ports", syntax::portList(4, sim.model().ports), Access::ReadCreate},
            {4, "DHCP Status", syntax::rowStatus(), Access::ReadCreate},
        }});
    // The lab's DHCP server may answer its relay on ports 1 to 8.
    store.addRow(permits, concat({10, 90, 90, 1}, macIndex(octets({0x00, 0x11, 0x22, 0x33, 0x44, 0x55}))),
                 {{3, Value::Octets(portListOf(1, 8))}});
}

void declareSafeguardAndSsl(SwitchSim& sim)
{
    const Syntax percent = syntax::integer({20, 100});
    const ScalarDecl safeguard[] = {
        {"1.3.6.1.4.1.58126.12.19.2.1", "Safeguard Rising Threshold", percent, Access::ReadWrite, Value::Integer(30)},
        {"1.3.6.1.4.1.58126.12.19.2.2", "Safeguard Falling Threshold", percent, Access::ReadWrite, Value::Integer(20)},
        {"1.3.6.1.4.1.58126.12.19.2.3", "Safeguard mode", syntax::enumeration({1, 2}), Access::ReadWrite,
         Value::Integer(2)},  // fuzzy
        // other(1) is only ever read.
        {"1.3.6.1.4.1.58126.12.19.2.4", "Safeguard Alarm Admin State", syntax::enumeration({2, 3}), Access::ReadWrite,
         Value::Integer(2)},
        {"1.3.6.1.4.1.58126.12.19.2.5", "Safeguard Current Status", syntax::enumeration({1, 2}), Access::ReadOnly,
         Value::Integer(1)},  // normal
    };
    sim.store().declare(safeguard);

    const ScalarDecl ssl[] = {
        {"1.3.6.1.4.1.58126.12.7.1.1", "SSL Status Administration", syntax::enumeration({2, 3}), Access::ReadWrite,
         Value::Integer(2)},  // disabled
        // The four suites in the first octet's high bits, all enabled.
        {"1.3.6.1.4.1.58126.12.7.1.2", "Cipher Suites", syntax::octets({1, 4}), Access::ReadWrite,
         Value::Octets("\xf0")},
        {"1.3.6.1.4.1.58126.12.7.1.3", "SSL Cache Timeout", syntax::unsigned32({60, 86400}), Access::ReadWrite,
         Value::Gauge32(600)},
    };
    sim.store().declare(ssl);
}

void declareMacBasedAccess(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const PasswordReadBack readBack = sim.settings().mbaPassword;
    // The password is kept as written; what a read shows depends on --mba-password. (An object
    // read through a generator is not kept in the state file.)
    const Oid passwordInstance = concat(concat(oidOf(kMba), {kMbaPassword}), {0});
    const Generator shownPassword = [s, readBack, passwordInstance](const Oid&) {
        const Cell* cell = s->store().cell(passwordInstance);
        const std::string kept = cell ? cell->value.octets : std::string();
        if (readBack == PasswordReadBack::Verbatim) return Value::Octets(kept);
        if (readBack == PasswordReadBack::Masked && !kept.empty()) return Value::Octets(kMaskedPassword);
        return Value::Octets("");
    };
    const ScalarDecl mba[] = {
        {"1.3.6.1.4.1.58126.12.35.1.1", "State", syntax::enumeration({1, 2}), Access::ReadWrite,
         Value::Integer(1)},  // disabled
        {"1.3.6.1.4.1.58126.12.35.1.2", "Method", syntax::enumeration({1, 2}), Access::ReadWrite,
         Value::Integer(1)},  // local
        {"1.3.6.1.4.1.58126.12.35.1.3", "Auth PassWord", syntax::displayString(32), Access::ReadWrite,
         Value::Octets(""), shownPassword},
        {"1.3.6.1.4.1.58126.12.35.1.4", "VLAN Name", syntax::displayString(32), Access::ReadWrite, Value::Octets("")},
        {"1.3.6.1.4.1.58126.12.35.1.5", "Member Ports", syntax::portList(4, sim.model().ports), Access::ReadWrite},
        {"1.3.6.1.4.1.58126.12.35.1.7", "VLAN Name Delete State", syntax::enumeration({1, 2}), Access::ReadWrite,
         Value::Integer(1)},  // none
    };
    sim.store().declare(mba);
}

}  // namespace

void declareSecurity(SwitchSim& sim)
{
    declareBindings(sim);
    declarePortSecurityAndDhcp(sim);
    declareSafeguardAndSsl(sim);
    declareMacBasedAccess(sim);
}

}  // namespace ksw::sim
