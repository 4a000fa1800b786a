// Layer 2 Management > Access Control Information: the IPv6 and packet-content profiles and rules.

#include "catalogue/pages/acl_ipv6_packet_content.h"

#include "catalogue/menu_parts.h"
#include "catalogue/pages/acl.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

const QxOptionList kIpv6AddressMaskState{
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}};

namespace {

constexpr QxSNMPVarDesc kIpv6MaskRows[] = {
    {"1.3.6.1.4.1.58126.12.9.2.4.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.2", "Mask Class", VarType::Integer, AccessReadWrite, &kEnableDisable12},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.3", "Flow Label", VarType::Integer, AccessReadWrite, &kEnableDisable12},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.4", "IP Address Mask State", VarType::Integer, AccessReadWrite,
     &kIpv6AddressMaskState},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.5", "IPv6 Mask Source IPv6 Mask", VarType::Ipv6Address, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.6", "IPv6 Mask Destination IPv6 Mask", VarType::Ipv6Address, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.7", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.8", "Owner", VarType::Integer, AccessRead, &kAclOwner},
    {"1.3.6.1.4.1.58126.12.9.2.4.1.9", "Unused Rule Entries", VarType::Integer, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kIpv6RuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.3.4.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.3", "Class", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.4", "Flow Label", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.5", "Source IPv6 Address", VarType::Ipv6Address, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.6", "Destination IPv6 Address", VarType::Ipv6Address, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.7", "Enable Priority", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.8", "Rule Priority", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.10", "Permit", VarType::Integer, AccessReadWrite, &kDenyPermitMirror},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.11", "Port", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.12", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.14", "RX Rate", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.15", "Enable Replace DSCP", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.4.1.16", "Replace DSCP", VarType::Integer, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kPacketContentMaskRows[] = {
    {"1.3.6.1.4.1.58126.12.9.2.8.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.2", "Chunk1 State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.3", "Chunk1 Value", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.4", "Chunk1 Offset", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.5", "Chunk2 State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.6", "Chunk2 Value", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.7", "Chunk2 Offset", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.8", "Chunk3 State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.9", "Chunk3 Value", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.10", "Chunk3 Offset", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.11", "Chunk4 State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.12", "Chunk4 Value", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.13", "Chunk4 Offset", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.14", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.15", "Owner", VarType::Integer, AccessRead, &kAclOwner},
    {"1.3.6.1.4.1.58126.12.9.2.8.1.16", "Unused Rule Entries", VarType::Integer, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kPacketContentRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.3.7.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.3", "Chunk1 Value", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.4", "Chunk1", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.5", "Chunk2 Value", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.6", "Chunk2", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.7", "Chunk3 Value", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.8", "Chunk3", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.9", "Chunk4 Value", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.10", "Chunk4", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.11", "Enable Priority", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.12", "Priority", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.16", "Permit", VarType::Integer, AccessReadWrite, &kDenyPermitMirror},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.17", "Rule Port", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.18", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.20", "Rx Rate", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.14", "Enable Replace DSCP", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.12.9.3.7.1.15", "Replace DSCP Value", VarType::Integer, AccessReadWrite},
    {},
};

}  // namespace

const std::span<const QxSNMPVarDesc> kIpv6MaskTable{kIpv6MaskRows};
const std::span<const QxSNMPVarDesc> kIpv6RuleTable{kIpv6RuleRows};
const std::span<const QxSNMPVarDesc> kPacketContentMaskTable{kPacketContentMaskRows};
const std::span<const QxSNMPVarDesc> kPacketContentRuleTable{kPacketContentRuleRows};

}  // namespace ksw::catalogue
