#pragma once
// The Q-BRIDGE tables of the static filtering and forwarding pages: static unicast and
// multicast addresses, the ports every group of a VLAN goes to (forward all) or unregistered
// groups go to (forward unregistered), and the groups the bridge has learnt.

#include "snmp/vardesc.h"
#include "values/optionlist.h"

namespace ksw::catalogue {

// The status of a static address; "permanent" adds one and "invalid" removes it.
inline constexpr const char* kStaticStatusPermanent = "permanent";
inline constexpr const char* kStaticStatusInvalid = "invalid";
extern const QxOptionList kStaticAddressStatus;

// Static unicast addresses, indexed by VID, address and receive port (0: any).
inline constexpr QxSNMPVarDesc kStaticUnicastTable[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", VarType::MacAddress, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.3.1.1.2", "ReceivePort", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.3.1.1.3", "Ports Unicast Allowed To GoTo", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", VarType::Integer, AccessRead | AccessWrite, &kStaticAddressStatus},
    {},
};
namespace static_unicast {
constexpr int kVid = 0;
constexpr int kAddress = 1;
constexpr int kReceivePort = 2;
constexpr int kAllowedPorts = 3;
constexpr int kStatus = 4;
}  // namespace static_unicast

// Static multicast addresses, indexed by VID, address and receive port (0: any).
inline constexpr QxSNMPVarDesc kStaticMulticastTable[] = {
    {"1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", VarType::MacAddress, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", VarType::Integer, AccessRead | AccessWrite, &kStaticAddressStatus},
    {},
};
namespace static_multicast {
constexpr int kVid = 0;
constexpr int kAddress = 1;
constexpr int kReceivePort = 2;
constexpr int kEgressPorts = 3;
constexpr int kStatus = 4;
}  // namespace static_multicast

// Per VLAN: every port, the static ports and the forbidden ports.
inline constexpr QxSNMPVarDesc kForwardAllTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", VarType::Gauge, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.2.4.1.1", "All Ports", VarType::BitString, AccessRead},
    {"1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.17.7.1.2.4.1.3", "Forbidden Ports", VarType::BitString, AccessRead | AccessWrite},
    {},
};
inline constexpr QxSNMPVarDesc kForwardUnregisteredTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", VarType::Gauge, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.2.5.1.1", "Unregistered Ports", VarType::OctetString, AccessRead},
    {"1.3.6.1.2.1.17.7.1.2.5.1.2", "Unregistered Static Ports", VarType::OctetString, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.17.7.1.2.5.1.3", "Unregistered Forbidden Ports", VarType::OctetString, AccessRead | AccessWrite},
    {},
};
namespace forward_ports {
constexpr int kVid = 0;
constexpr int kAllPorts = 1;
constexpr int kStaticPorts = 2;
constexpr int kForbiddenPorts = 3;
}  // namespace forward_ports

// Learnt groups by VID and group MAC address: egress ports and the ports GMRP learnt.
inline constexpr QxSNMPVarDesc kTpGroupTable[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", VarType::Gauge, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", VarType::MacAddress, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", VarType::OctetString, AccessRead},
    {"1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", VarType::OctetString, AccessRead},
    {},
};
namespace tp_group {
constexpr int kVid = 0;
constexpr int kAddress = 1;
constexpr int kEgressPorts = 2;
constexpr int kLearntPorts = 3;
}  // namespace tp_group

}  // namespace ksw::catalogue
