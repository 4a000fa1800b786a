// Layer 2 Management > CPU Filter: the rule tables of the hand-built rule pages.

#include "catalogue/pages/cpu_filter.h"

#include "catalogue/menu_parts.h"
#include "catalogue/pages/acl.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

const QxOptionList kDenyPermit{{1, "deny"}, {2, "permit"}};

namespace {

constexpr QxSNMPVarDesc kCpuEthernetRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.5.1.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.3", "VLAN", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.4", "Rule Source MAC Address", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.5", "Rule Destination MAC Address", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.6", "802.1P", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.7", "Ethernet Type", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.8", "Permit", VarType::Integer, AccessReadWrite, &kDenyPermit},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.9", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.5.1.1.10", "Port", VarType::BitString, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kCpuIpRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.5.2.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.3", "VLAN", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.4", "Source IP Address", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.5", "Destination IP Address", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.6", "DSCP", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.7", "Protocol", VarType::Integer, AccessRead, &kProtocolType},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.8", "Type", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.9", "Code", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.10", "Source Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.11", "Destination Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.12", "Flag Bits", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.13", "Protocol ID", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.14", "User Mask", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.15", "Permit", VarType::Integer, AccessReadWrite, &kDenyPermit},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.16", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.5.2.1.17", "Port", VarType::BitString, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kCpuIpv6RuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.5.4.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.3", "Class", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.4", "Flow Label", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.5", "Source IPv6 Address", VarType::Ipv6Address, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.6", "Destination IPv6 Address", VarType::Ipv6Address, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.7", "Permit", VarType::Integer, AccessReadWrite, &kDenyPermit},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.8", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.5.4.1.9", "Port", VarType::BitString, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kCpuPacketContentRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.5.3.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.3", "Payload Offset [1-15]", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.4", "Payload Offset [16-31]", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.5", "Payload Offset [32-47]", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.6", "Payload Offset [48-63]", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.7", "Payload Offset [64-79]", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.8", "Permit", VarType::Integer, AccessReadWrite, &kDenyPermit},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.9", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.5.3.1.10", "Port", VarType::BitString, AccessReadWrite},
    {},
};

}  // namespace

const std::span<const QxSNMPVarDesc> kCpuEthernetRuleTable{kCpuEthernetRuleRows};
const std::span<const QxSNMPVarDesc> kCpuIpRuleTable{kCpuIpRuleRows};
const std::span<const QxSNMPVarDesc> kCpuIpv6RuleTable{kCpuIpv6RuleRows};
const std::span<const QxSNMPVarDesc> kCpuPacketContentRuleTable{kCpuPacketContentRuleRows};

}  // namespace ksw::catalogue
