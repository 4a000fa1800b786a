// The layer-2 pages built by hand: trunks, LACP ports, mirroring, segmentation and the
// switch-wide layer-2 settings.

#include "catalogue/pages/l2.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

namespace {
const QxOptionList kTrunkType{{2, "static"}, {3, "lacp"}};
const QxOptionList kTrunkState{
    {1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
};
const QxOptionList kNormalActive12{{1, "normal"}, {2, "active"}};
}  // namespace

// Layer 2 Management > Port Management > Port Trunk Table
constexpr QxSNMPVarDesc kPortTrunkTable[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.9.3.1.1", "Index", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.11.101.2.2.9.3.1.3", "Master Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.9.3.1.4", "Member Ports", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.9.3.1.6", "Trunk Type", VarType::Integer, AccessReadWrite, &kTrunkType},
    {"1.3.6.1.4.1.58126.11.101.2.2.9.3.1.7", "Trunk State", VarType::Integer, AccessReadWrite, &kTrunkState},
    {"1.3.6.1.4.1.58126.11.101.2.2.9.3.1.8", "Active Ports", VarType::BitString, AccessRead},
    {},
};

// Layer 2 Management > 802.3 ad > Aggregator Port Table
constexpr QxSNMPVarDesc kAggregatorPortTable[] = {
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.1", "Port Index", VarType::Integer, AccessIndex},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.2", "Actor System Priority", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.3", "Actor System ID", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.4", "Actor Admin Key", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.5", "Actor Oper Key", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.6", "Partner Admin System Priority", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.7", "Partner Oper System Priority", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.8", "Partner Admin System ID", VarType::MacAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.9", "Partner Oper System ID", VarType::MacAddress, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.10", "Partner Admin Key", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.11", "Partner Oper Key", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.12", "Selected Agg ID", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.13", "Attached Agg ID", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.14", "Actor Port", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.15", "Actor Port Priority", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.16", "Partner Admin Port", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.17", "Partner Oper Port", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.18", "Partner Admin Port Priority", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.19", "Partner Oper Port Priority", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.20", "Actor Admin State", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.21", "Actor Oper State", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.22", "Partner Admin State", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.23", "Partner Oper State", VarType::BitString, AccessRead},
    {"1.3.6.1.4.1.58126.12.4.1.2.1.1.24", "Aggregate Or Individual", VarType::Integer, AccessRead, &kTrueFalse12},
    {},
};

// Layer 2 Management > Port Management > Port Mirror Table
constexpr QxSNMPVarDesc kPortMirror[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.10.1", "Logic Target Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.10.2", "Port Source Ingress", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.10.3", "Port Source Egress", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.10.4", "Port State", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {},
};

// Layer 2 Management > Traffic Segmentation Table
constexpr QxSNMPVarDesc kTrafficSegmentationTable[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.14.1.1.1", "Traffic Port", VarType::Integer, AccessRead},
    {"1.3.6.1.4.1.58126.11.101.2.2.14.1.1.2", "Traffic Forward Ports", VarType::BitString, AccessReadWrite},
    {},
};

// Layer 2 Management > Layer2 Device Control
constexpr QxSNMPVarDesc kLayer2Control[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.2", "IGMP Snooping", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.4", "RMON State", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.5", "SNMP Trap State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.6", "Clean All Statistic Counters",
     VarType::Integer, AccessReadWrite, &kNormalActive12},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.7", "VLAN ID Of FDB TBL", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.16", "Management VLAN ID [1-4094]", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.8", "MAC Notification State",
     VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.9", "MAC Notification History Size", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.10", "MAC Notification Interval", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.17.1", "Web State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.14.1", "Telnet State", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.20", "IP Auto Config", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.4.1.58126.11.101.2.2.7.3", "Port Security Trap Log State",
     VarType::Integer, AccessReadWrite, &kEnableDisable23},
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.22", "VLAN Trunk State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {},
};

constexpr QxSNMPVarDesc kLayer2WebPort[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.17.2", "Web TCP Port", VarType::Integer, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kLayer2TelnetPort[] = {
    {"1.3.6.1.4.1.58126.11.101.2.2.1.2.14.2", "Telnet TCP Port", VarType::Integer, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kAuthenticationTrap[] = {
    {"1.3.6.1.2.1.11.30", "Authentication Trap State", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {},
};

}  // namespace ksw::catalogue
