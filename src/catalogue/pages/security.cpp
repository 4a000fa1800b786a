// Security Management > IP-MAC Binding, Safeguard Engine, SSL and MAC-based Access Control;
// Layer 2 Management > Port Security Delete, Filter DHCP Permit Table and the binding's access
// profiles under Access Control Information.

#include "catalogue/pages/security.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

namespace {

const QxOptionList kDenyPermit12{{1, "deny"}, {2, "permit"}};
const QxOptionList kStrictFuzzy12{{1, "strict"}, {2, "fuzzy"}};
const QxOptionList kNormalExhausted12{{1, "normal"}, {2, "exhausted"}};
const QxOptionList kDisabledEnabled12{{1, "disabled"}, {2, "enabled"}};
const QxOptionList kLocalRadius12{{1, "local"}, {2, "RADIUS"}};

constexpr QxSNMPVarDesc kIpMacBindingRows[] = {
    {"1.3.6.1.4.1.58126.12.23.4.1.1.1", "IP Index", VarType::IpAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.12.23.4.1.1.2", "MAC Address", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.23.4.1.1.3", "Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {"1.3.6.1.4.1.58126.12.23.4.1.1.4", "Ports", VarType::BitString, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kIpMacBlockedRows[] = {
    {"1.3.6.1.4.1.58126.12.23.4.2.1.1", "Blocked VID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.23.4.2.1.2", "Blocked MAC Address", VarType::MacAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.12.23.4.2.1.3", "Blocked VLAN Name", VarType::DisplayString, AccessRead},
    {"1.3.6.1.4.1.58126.12.23.4.2.1.4", "Blocked Port", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.23.4.2.1.7", "Blocked Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

constexpr QxSNMPVarDesc kIpMacBindingEthernetMaskRows[] = {
    {"1.3.6.1.4.1.58126.12.9.2.6.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.2.6.1.2", "Ethernet Type", VarType::Integer, AccessRead, &kEnabledDisabled12},
    {},
};

constexpr QxSNMPVarDesc kIpMacBindingIpMaskRows[] = {
    {"1.3.6.1.4.1.58126.12.9.2.7.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.2.7.1.2", "Source MAC Address Mask", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.2.7.1.3", "Source IP Address Mask", VarType::IpAddress, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kIpMacBindingEthernetRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.3.5.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.5.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.5.1.3", "Rule Type", VarType::OctetString, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.3.5.1.4", "Permit", VarType::Integer, AccessRead, &kDenyPermit12},
    {"1.3.6.1.4.1.58126.12.9.3.5.1.5", "Port", VarType::BitString, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kIpMacBindingIpRuleRows[] = {
    {"1.3.6.1.4.1.58126.12.9.3.6.1.1", "Profile ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.6.1.2", "Access ID", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.9.3.6.1.3", "Source MAC Address", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.9.3.6.1.4", "Source IP Address", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.9.3.6.1.5", "Permit", VarType::Integer, AccessRead, &kDenyPermit12},
    {"1.3.6.1.4.1.58126.12.9.3.6.1.6", "Port", VarType::BitString, AccessRead},
    {},
};

constexpr QxSNMPVarDesc kPortSecurityDeleteRows[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.7.2.1", "Delete VLAN Name", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.7.2.2", "Delete Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.7.2.3", "Delete MAC Address", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.7.2.4", "Delete Activity", VarType::Integer, AccessReadWrite, &kNoneStart12},
    {},
};

constexpr QxSNMPVarDesc kDhcpPermitRows[] = {
    {"1.3.6.1.4.1.58126.12.37.1.1.1.1", "DHCP Server IP", VarType::IpAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.12.37.1.1.1.2", "DHCP Client MAC", VarType::MacAddress, AccessIndex},
    {"1.3.6.1.4.1.58126.12.37.1.1.1.3", "DHCP Ports", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.37.1.1.1.4", "DHCP Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

constexpr QxSNMPVarDesc kSafeguardRows[] = {
    {"1.3.6.1.4.1.58126.12.19.2.1", "Safeguard Rising Threshold(20-100)", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.19.2.2", "Safeguard Falling Threshold(20-100)", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.19.2.3", "Safeguard mode", VarType::Integer, AccessReadWrite, &kStrictFuzzy12},
    {"1.3.6.1.4.1.58126.12.19.2.4", "Safeguard Alarm Admin State", VarType::Integer, AccessReadWrite,
     &kOtherDisabledEnabled123},
    {"1.3.6.1.4.1.58126.12.19.2.5", "Safeguard Current Status", VarType::Integer, AccessRead, &kNormalExhausted12},
    {},
};

constexpr QxSNMPVarDesc kSslRows[] = {
    {"1.3.6.1.4.1.58126.12.7.1.1", "SSL Status Administration", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {"1.3.6.1.4.1.58126.12.7.1.2", "Cipher Suites", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.7.1.3", "SSL Cache Timeout", VarType::Gauge, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kMbaSettingsRows[] = {
    {"1.3.6.1.4.1.58126.12.35.1.1", "State", VarType::Integer, AccessReadWrite, &kDisabledEnabled12},
    {"1.3.6.1.4.1.58126.12.35.1.2", "Method", VarType::Integer, AccessReadWrite, &kLocalRadius12},
    {"1.3.6.1.4.1.58126.12.35.1.3", "Auth PassWord", VarType::DisplayString, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kMbaVlanRows[] = {
    {"1.3.6.1.4.1.58126.12.35.1.4", "VLAN Name", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.35.1.5", "Member Ports", VarType::BitString, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kMbaVlanDeleteRows[] = {
    {"1.3.6.1.4.1.58126.12.35.1.7", "VLAN Name Delete State", VarType::Integer, AccessReadWrite, &kNoneStart12},
    {},
};

constexpr QxSNMPVarDesc kMbaVlanNameAsReadRows[] = {
    {"1.3.6.1.4.1.58126.12.35.1.4", "VLAN Name", VarType::DisplayString, AccessReadWrite},
    {},
};

}  // namespace

const std::span<const QxSNMPVarDesc> kIpMacBindingTable{kIpMacBindingRows};
const std::span<const QxSNMPVarDesc> kIpMacBlockedTable{kIpMacBlockedRows};
const std::span<const QxSNMPVarDesc> kIpMacBindingEthernetMaskTable{kIpMacBindingEthernetMaskRows};
const std::span<const QxSNMPVarDesc> kIpMacBindingIpMaskTable{kIpMacBindingIpMaskRows};
const std::span<const QxSNMPVarDesc> kIpMacBindingEthernetRuleTable{kIpMacBindingEthernetRuleRows};
const std::span<const QxSNMPVarDesc> kIpMacBindingIpRuleTable{kIpMacBindingIpRuleRows};
const std::span<const QxSNMPVarDesc> kPortSecurityDelete{kPortSecurityDeleteRows};
const std::span<const QxSNMPVarDesc> kDhcpPermitTable{kDhcpPermitRows};
const std::span<const QxSNMPVarDesc> kSafeguardControl{kSafeguardRows};
const std::span<const QxSNMPVarDesc> kSslManagement{kSslRows};
const std::span<const QxSNMPVarDesc> kMbaSettings{kMbaSettingsRows};
const std::span<const QxSNMPVarDesc> kMbaVlan{kMbaVlanRows};
const std::span<const QxSNMPVarDesc> kMbaVlanDelete{kMbaVlanDeleteRows};
const std::span<const QxSNMPVarDesc> kMbaVlanNameAsRead{kMbaVlanNameAsReadRows};

}  // namespace ksw::catalogue
