// The VLAN pages' tables, in the order of the VLAN menu, then the guest VLAN of the 802.1X menu.

#include "catalogue/pages/vlan.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {
namespace {

// VLAN > 802.1P > Basic Configure
constexpr QxSNMPVarDesc kDeviceCapabilitiesRows[] = {
    {"1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", VarType::BitString, AccessRead},
    {},
};
constexpr QxSNMPVarDesc kTrafficClassesEnabledRows[] = {
    {"1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", VarType::Integer, AccessRead, &kTrueFalse12},
    {},
};

// VLAN > 802.1P > GARP
constexpr QxSNMPVarDesc kGarpPortRows[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", VarType::Integer, AccessRead},
    {"1.3.6.1.2.1.17.6.1.3.1.1.1", "GARP Join Time", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.2.1.17.6.1.3.1.1.2", "GARP Leave Time", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.2.1.17.6.1.3.1.1.3", "GARP Leave All Time", VarType::Integer, AccessReadWrite},
    {},
};

// VLAN > 802.1P > Port Capability
constexpr QxSNMPVarDesc kPortCapabilitiesRows[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", VarType::BitString, AccessRead},
    {},
};

// VLAN > 802.1Q > 802.1Q Bridge > Basic Configure
constexpr QxSNMPVarDesc kVlanGeneralInfoRows[] = {
    {"1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", VarType::Integer, AccessRead},
    {"1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", VarType::Integer, AccessRead},
    {"1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", VarType::Gauge, AccessRead},
    {"1.3.6.1.2.1.17.7.1.1.4", "Current Num Of VLANs", VarType::Gauge, AccessRead},
    {"1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {},
};

// VLAN > 802.1Q > 802.1Q Bridge > Port Information
const QxOptionList kAcceptableFrameTypes{{1, "admitAll"}, {2, "admitOnlyVLANTagged"}};
constexpr QxSNMPVarDesc kPortVlanRows[] = {
    {"1.3.6.1.2.1.17.1.4.1.1", "Port Number", VarType::Integer, AccessRead},
    {"1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", VarType::Gauge, AccessReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", VarType::Integer, AccessReadWrite, &kAcceptableFrameTypes},
    {"1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", VarType::Integer, AccessReadWrite, &kTrueFalse12},
    {"1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", VarType::Integer, AccessReadWrite, &kEnabledDisabled12},
    {"1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", VarType::Counter, AccessRead},
    {"1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", VarType::MacAddress, AccessRead},
    {},
};

// VLAN > 802.1Q > 802.1Q VLAN > Static Table
const QxOptionList kVlanStaticStatus{
    {1, "Active"}, {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"}, {5, "CreateAndWait"}, {6, "Destroy"},
};
constexpr QxSNMPVarDesc kVlanStaticRows[] = {
    {"", "VLAN ID", VarType::Gauge, AccessIndex},  // the row's instance
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", VarType::BitString, AccessReadWrite},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", VarType::Integer, AccessReadWrite, &kVlanStaticStatus},
    {},
};
const QxOptionList kIndependentShared12{{1, "independent"}, {2, "shared"}};
constexpr QxSNMPVarDesc kNextFreeLocalVlanIndexRows[] = {
    {"1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", VarType::Integer, AccessRead, &kIndependentShared12},
    {},
};

// VLAN > 802.1Q > 802.1Q VLAN > Current Table
const QxOptionList kVlanCurrentStatus{{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}};
constexpr QxSNMPVarDesc kVlanCurrentRows[] = {
    {"1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", VarType::TimeTicks, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN Index", VarType::Gauge, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", VarType::Gauge, AccessRead},
    {"1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", VarType::OctetString, AccessRead},
    {"1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", VarType::OctetString, AccessRead},
    {"1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", VarType::Integer, AccessRead, &kVlanCurrentStatus},
    {"1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", VarType::TimeTicks, AccessRead},
    {},
};
constexpr QxSNMPVarDesc kVlanNumDeletesRows[] = {
    {"1.3.6.1.2.1.17.7.1.4.1", "VLAN Num Deletes", VarType::Counter, AccessRead},
    {},
};

// Security Management > 802.1X > Guest VLAN
constexpr QxSNMPVarDesc kGuestVlanRows[] = {
    {"1.3.6.1.4.1.58126.12.30.1.1", "Guest VLAN Name", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.30.1.2", "Guest VLAN Port", VarType::BitString, AccessReadWrite},
    {},
};
constexpr QxSNMPVarDesc kGuestVlanLastNameRows[] = {
    {"1.3.6.1.4.1.58126.12.30.1.1", "Guest VLAN Name", VarType::DisplayString, AccessReadWrite},
    {},
};
constexpr QxSNMPVarDesc kGuestVlanDeleteRows[] = {
    {"1.3.6.1.4.1.58126.12.30.1.3", "Guest VLAN Delete State", VarType::Integer, AccessReadWrite, &kNoneStart12},
    {},
};

}  // namespace

constinit const std::span<const QxSNMPVarDesc> kDeviceCapabilities = kDeviceCapabilitiesRows;
constinit const std::span<const QxSNMPVarDesc> kTrafficClassesEnabled = kTrafficClassesEnabledRows;
constinit const std::span<const QxSNMPVarDesc> kGarpPortTable = kGarpPortRows;
constinit const std::span<const QxSNMPVarDesc> kPortCapabilitiesTable = kPortCapabilitiesRows;
constinit const std::span<const QxSNMPVarDesc> kVlanGeneralInfo = kVlanGeneralInfoRows;
constinit const std::span<const QxSNMPVarDesc> kPortVlanTable = kPortVlanRows;
constinit const std::span<const QxSNMPVarDesc> kVlanStaticTable = kVlanStaticRows;
constinit const std::span<const QxSNMPVarDesc> kNextFreeLocalVlanIndex = kNextFreeLocalVlanIndexRows;
constinit const std::span<const QxSNMPVarDesc> kVlanCurrentTable = kVlanCurrentRows;
constinit const std::span<const QxSNMPVarDesc> kVlanNumDeletes = kVlanNumDeletesRows;
constinit const std::span<const QxSNMPVarDesc> kGuestVlan = kGuestVlanRows;
constinit const std::span<const QxSNMPVarDesc> kGuestVlanLastName = kGuestVlanLastNameRows;
constinit const std::span<const QxSNMPVarDesc> kGuestVlanDelete = kGuestVlanDeleteRows;

}  // namespace ksw::catalogue
