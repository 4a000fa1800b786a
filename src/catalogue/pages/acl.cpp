// Layer 2 Management > Access Control Information: the access profiles and their rules.

#include "catalogue/pages/acl.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

const QxOptionList kMacAddressMaskState{{1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}};
const QxOptionList kIpAddressMaskState{{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}};
const QxOptionList kProtocolType{{1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}};
const QxOptionList kIcmpOption{{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}};
const QxOptionList kPortMaskOption{{1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}};
const QxOptionList kDenyPermitMirror{{1, "deny"}, {2, "permit"}, {3, "mirror"}};
const QxOptionList kAclOwner{
    {1, "any"}, {2, "acl"}, {3, "ipbind"}, {4, "other"}, {5, "dhcp"}, {6, "netbios"}, {7, "ext-netbios"},
};

namespace {

constexpr QxSNMPVarDesc kEthernetMaskRows[] = {
    {"1.3.6.1.4.1.58126.12.9.2.1.1.1", "Ethernet Mask ID ", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.2", "Use VLAN", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.3", "MAC Address Mask State",
     VarType::Integer, AccessReadWrite, &kMacAddressMaskState},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.4", "MAC Address Mask Source", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.5", "MAC Address Mask Destination", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.6", "Use 8021p", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.7", "Use Ethernet Type", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.8", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.9", "Owner", VarType::Integer, AccessRead, &kAclOwner},
    {"1.3.6.1.4.1.58126.12.9.2.1.1.10", "Unused Rule Entries", VarType::Integer, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kIpMaskRows[] = {
    {"1.3.6.1.4.1.58126.12.9.2.2.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.2", "Use VLAN", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.3", "Address Mask State", VarType::Integer, AccessReadWrite, &kIpAddressMaskState},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.4", "Source IP Address Mask", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.5", "Destination IP Address Mask", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.6", "Use DSCP", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.7", "Use Protocol Type", VarType::Integer, AccessReadWrite, &kProtocolType},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.8", "ICMP Option", VarType::Integer, AccessReadWrite, &kIcmpOption},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.9", "IGMP Option", VarType::Integer, AccessReadWrite, &kEnableDisable12},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.10", "TCP Option", VarType::Integer, AccessReadWrite, &kPortMaskOption},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.11", "UDP Option", VarType::Integer, AccessReadWrite, &kPortMaskOption},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.12", "TCP or UDP Source Port Mask", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.14", "TCP Flag Bit", VarType::Integer, AccessReadWrite, &kEnableDisable12},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.15", "TCP Flag Bit Mask", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.16", "Protocol ID Option", VarType::Integer, AccessReadWrite, &kEnableDisable12},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.17", "Protocol ID", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.18", "Protocol ID Mask", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.19", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.20", "Owner", VarType::Integer, AccessRead, &kAclOwner},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.21", "Source MAC Address Mask", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.2.2.1.22", "Unused Rule Entries", VarType::Integer, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kEthernetRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.3.1.1.1", "Mask ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.3", "Rule VLAN", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.4", "Rule Source MAC Address", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.5", "Rule Destination MAC Address", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.6", "Rule 802.1P", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.7", "Rule Ethernet Type", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.8", "Rule Enable Priority", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.9", "Rule Priority", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.13", "Permit Rule", VarType::Integer, AccessReadWrite, &kDenyPermitMirror},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.14", "Rule Port", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.15", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.17", "Rule RX Rate", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.11", "Enable Replace DSCP", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.1.1.12", "Replace DSCP", VarType::Integer, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kIpRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.3.2.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.3", "Rule VLAN", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.4", "Source IP Address", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.5", "Destination IP Address", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.6", "DSCP", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.7", "Protocol", VarType::Integer, AccessReadWrite, &kProtocolType},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.8", "Type", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.9", "Code", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.10", "Source Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.11", "Destination Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.12", "Flag Bits", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.13", "Protocol ID", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.14", "User Mask", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.15", "Enable Priority", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.16", "Priority", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.18", "Enable Replace DSCP", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.19", "Replace DSCP", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.20", "Permit", VarType::Integer, AccessReadWrite, &kDenyPermitMirror},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.21", "Port", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.22", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.24", "RX Rate", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.2.1.25", "Source MAC Address", VarType::MacAddress, AccessRead},
    {},
};

}  // namespace

const std::span<const QxSNMPVarDesc> kEthernetMaskTable{kEthernetMaskRows};
const std::span<const QxSNMPVarDesc> kIpMaskTable{kIpMaskRows};
const std::span<const QxSNMPVarDesc> kEthernetRuleTable{kEthernetRuleRows};
const std::span<const QxSNMPVarDesc> kIpRuleTable{kIpRuleRows};

}  // namespace ksw::catalogue
