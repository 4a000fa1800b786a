#pragma once
// The security objects ksw-sim declares by hand (mib_security.cpp) and the rules that make them
// act like a switch's (rules_security.cpp): IP-MAC-port bindings with the access-profile entries
// the switch enforces them with, the hosts a binding blocked, the port-security delete command,
// DHCP server permits, the safeguard engine, SSL and MAC-based access.

#include <cstdint>

namespace ksw::sim::security {

// IP-MAC-port bindings, indexed by the host's IP address.
inline constexpr const char* kBindingEntry = "1.3.6.1.4.1.58126.12.23.4.1.1";
inline constexpr uint32_t kBindingMac = 2, kBindingStatus = 3, kBindingPorts = 4;
inline constexpr int kMaxBindings = 128;  // one access ID each in the binding profiles

// Hosts a binding blocked, indexed by VLAN ID and MAC address; "Blocked Status" 2 removes one.
inline constexpr const char* kBlockedEntry = "1.3.6.1.4.1.58126.12.23.4.2.1";
inline constexpr uint32_t kBlockedStatus = 7;
inline constexpr int64_t kBlockedRemove = 2;

// The access profiles (owner ipbind) and rules the switch keeps for its bindings: an Ethernet
// profile whose rules deny IPv4 on a binding's ports, an IP profile whose rules let the bound
// host through. Both exist while there is a binding.
inline constexpr const char* kBindingEthernetMaskEntry = "1.3.6.1.4.1.58126.12.9.2.6.1";
inline constexpr const char* kBindingIpMaskEntry = "1.3.6.1.4.1.58126.12.9.2.7.1";
inline constexpr const char* kBindingEthernetRuleEntry = "1.3.6.1.4.1.58126.12.9.3.5.1";
inline constexpr const char* kBindingIpRuleEntry = "1.3.6.1.4.1.58126.12.9.3.6.1";
inline constexpr uint32_t kBindingEthernetProfile = 13, kBindingIpProfile = 14;
inline constexpr uint32_t kEthernetRuleType = 3, kEthernetRulePermit = 4, kEthernetRulePorts = 5;
inline constexpr uint32_t kIpRuleSourceMac = 3, kIpRuleSourceIp = 4, kIpRulePermit = 5, kIpRulePorts = 6;
inline constexpr int64_t kDeny = 1, kPermit = 2;

// Port security: delete one learned address of a VLAN on a port (scalars .1 to .4).
inline constexpr const char* kPortSecurityDelete = "1.3.6.1.4.1.58126.11.101.2.2.7.2";
inline constexpr uint32_t kDeleteVlanName = 1, kDeletePort = 2, kDeleteMac = 3, kDeleteActivity = 4;
inline constexpr int64_t kActivityNone = 1, kActivityStart = 2;

// DHCP server permits, indexed by server address and client MAC address.
inline constexpr const char* kDhcpPermitEntry = "1.3.6.1.4.1.58126.12.37.1.1.1";

// The safeguard engine's thresholds (.1 rising, .2 falling, percent of CPU) and settings.
inline constexpr const char* kSafeguard = "1.3.6.1.4.1.58126.12.19.2";
inline constexpr uint32_t kRisingThreshold = 1, kFallingThreshold = 2;

inline constexpr const char* kSsl = "1.3.6.1.4.1.58126.12.7.1";

// MAC-based access: state, method, password, the VLAN with its ports, and its delete (.7).
inline constexpr const char* kMba = "1.3.6.1.4.1.58126.12.35.1";
inline constexpr uint32_t kMbaPassword = 3, kMbaVlanName = 4, kMbaMemberPorts = 5, kMbaVlanDelete = 7;
inline constexpr const char* kMaskedPassword = "********";

}  // namespace ksw::sim::security
