#pragma once
// The tables of the multicast snooping pages: the IGMP multicast VLANs, the IGMP and MLD router
// ports, and the groups the switch has learnt by snooping. Positions name the descriptors the
// pages address.

#include "catalogue/shared_options.h"
#include "snmp/vardesc.h"

namespace ksw::catalogue {

// IGMP multicast VLANs, one row per VLAN (VID 2 to 4094).
inline constexpr QxSNMPVarDesc kIGMPMulticastVlanTable[] = {
    {"1.3.6.1.4.1.58126.12.64.3.1.1.1", "ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.2", "Name", VarType::DisplayString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.3", "Source Port", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.4", "Member Port", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.5", "Tag Member Port", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.7", "State", VarType::Integer, AccessRead | AccessWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.8", "Replace Source Address Type", VarType::Integer, AccessRead | AccessWrite,
     &kInetAddressType},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.9", "Replace Source Address", VarType::DisplayString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.12", "Profile ID List", VarType::DisplayString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.12.64.3.1.1.13", "Row Status", VarType::Integer, AccessRead | AccessWrite, &kRowStatus},
    {},
};
namespace multicast_vlan {
constexpr int kId = 0;
constexpr int kName = 1;
constexpr int kSourcePorts = 2;
constexpr int kMemberPorts = 3;
constexpr int kTagMemberPorts = 4;
constexpr int kState = 5;
constexpr int kReplaceType = 6;
constexpr int kReplaceAddress = 7;
constexpr int kProfileIdList = 8;
constexpr int kRowStatus = 9;
}  // namespace multicast_vlan

// Router ports per VLAN. IGMP: VID, VLAN name, static, dynamic, forbidden; MLD: the same
// without the name.
inline constexpr QxSNMPVarDesc kIGMPRouterPortsTable[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.11.6.1.1", "IGMP Router Ports VLAN ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.6.1.2", "IGMP Router Port VLAN Name", VarType::DisplayString, AccessRead},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.6.1.3", "IGMP Router Static Port List", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.6.1.4", "IGMP Router Dynamic Port List", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.6.1.5", "IGMP Router Forbidden Port List", VarType::BitString, AccessRead | AccessWrite},
    {},
};
inline constexpr QxSNMPVarDesc kMLDRouterPortsTable[] = {
    {"1.3.6.1.4.1.58126.12.34.3.4.1.1", "Router Ports VLAN ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.34.3.4.1.2", "Router Static Port List", VarType::BitString, AccessRead | AccessWrite},
    {"1.3.6.1.4.1.58126.12.34.3.4.1.3", "Dynamic Port List", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.12.34.3.4.1.4", "Router Forbidden Port List", VarType::BitString, AccessRead | AccessWrite},
    {},
};
namespace igmp_router_ports {
constexpr int kVid = 0;
constexpr int kVlanName = 1;
constexpr int kStatic = 2;
constexpr int kDynamic = 3;
constexpr int kForbidden = 4;
}  // namespace igmp_router_ports
namespace mld_router_ports {
constexpr int kVid = 0;
constexpr int kStatic = 1;
constexpr int kDynamic = 2;
constexpr int kForbidden = 3;
}  // namespace mld_router_ports

// Learnt groups, indexed by VID, group and source address.
inline constexpr QxSNMPVarDesc kIGMPSnoopingGroupTable[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.11.11.1.1", "IGMP Snooping Group VLAN ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.11.1.2", "IGMP Snooping Group Group Address", VarType::IpAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.11.1.3", "IGMP Snooping Group Source Address", VarType::IpAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.11.1.4", "IGMP Snooping Group Include Port Map", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.11.1.5", "IGMP Snooping Group Exclude Port Map", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.11.1.7", "IGMP Snooping Group Up Time", VarType::TimeTicks, AccessRead},
    {"1.3.6.1.4.1.58126.11.101.2.2.11.11.1.8", "IGMP Snooping Group Expiry Time", VarType::TimeTicks, AccessRead},
    {},
};
namespace igmp_group {
constexpr int kVid = 0;
constexpr int kGroup = 1;
constexpr int kSource = 2;
constexpr int kIncludePorts = 3;
constexpr int kExcludePorts = 4;
constexpr int kUpTime = 5;
constexpr int kExpiryTime = 6;
}  // namespace igmp_group
inline constexpr QxSNMPVarDesc kMLDSnoopingGroupTable[] = {
    {"1.3.6.1.4.1.58126.12.34.3.5.1.1", "MLD Snooping Group VLAN ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.34.3.5.1.2", "MLD Snooping Group Group Address", VarType::Ipv6Address, AccessIndex},
    {"1.3.6.1.4.1.58126.12.34.3.5.1.3", "MLD Snooping Group Source Address", VarType::Ipv6Address, AccessIndex},
    {"1.3.6.1.4.1.58126.12.34.3.5.1.4", "MLD Snooping Group Include Port Map", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.12.34.3.5.1.5", "MLD Snooping Group Exclude Port Map", VarType::BitString, AccessRead},
    {},
};
namespace mld_group {
constexpr int kVid = 0;
constexpr int kGroup = 1;
constexpr int kSource = 2;
constexpr int kIncludePorts = 3;
constexpr int kExcludePorts = 4;
}  // namespace mld_group
// Learnt MLD groups by VID and group address, with the group's MAC address and report count.
inline constexpr QxSNMPVarDesc kMLDSnoopingGroupInfoTable[] = {
    {"1.3.6.1.4.1.58126.12.34.3.3.1.1", "MLD Snooping Group Info VLAN ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.34.3.3.1.2", "MLD Snooping Group Info IP Address", VarType::Ipv6Address, AccessIndex},
    {"1.3.6.1.4.1.58126.12.34.3.3.1.3", "MLD Snooping Group Info MAC Address", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.34.3.3.1.4", "MLD Snooping Group Info Port Map", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.12.34.3.3.1.5", "MLD Snooping Group Info Report Count", VarType::Integer, AccessRead},
    {},
};
namespace mld_group_info {
constexpr int kVid = 0;
constexpr int kAddress = 1;
constexpr int kMac = 2;
constexpr int kPorts = 3;
constexpr int kReportCount = 4;
}  // namespace mld_group_info

}  // namespace ksw::catalogue
