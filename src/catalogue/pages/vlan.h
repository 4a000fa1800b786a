#pragma once
// The tables of the VLAN pages (features/vlan/): static and current VLANs, the ports' VLAN
// settings, the 802.1Q and 802.1P bridge objects, GARP timers, port capabilities and the guest
// VLAN. Each table ends with its null-Oid record; the positions below name its records.

#include <span>

#include "snmp/vardesc.h"

namespace ksw::catalogue {

// VLAN > 802.1Q > 802.1Q VLAN > Static Table
extern const std::span<const QxSNMPVarDesc> kVlanStaticTable;
enum VlanStaticVar : int { kStaticVlanId, kStaticName, kStaticEgress, kStaticForbidden, kStaticUntagged, kStaticStatus };
extern const std::span<const QxSNMPVarDesc> kNextFreeLocalVlanIndex;

// VLAN > 802.1Q > 802.1Q VLAN > Current Table
extern const std::span<const QxSNMPVarDesc> kVlanCurrentTable;
enum VlanCurrentVar : int {
    kCurrentTimeMark,
    kCurrentVlanIndex,
    kCurrentFdbId,
    kCurrentEgress,
    kCurrentUntagged,
    kCurrentStatus,
    kCurrentCreationTime,
};
extern const std::span<const QxSNMPVarDesc> kVlanNumDeletes;

// VLAN > 802.1Q > 802.1Q Bridge > Port Information
extern const std::span<const QxSNMPVarDesc> kPortVlanTable;
enum PortVlanVar : int {
    kPortVlanPort,
    kPortVlanPvid,
    kPortVlanAcceptableFrameTypes,
    kPortVlanIngressFiltering,
    kPortVlanGvrpStatus,
    kPortVlanGvrpFailedRegistrations,
    kPortVlanGvrpLastPduOrigin,
};

// VLAN > 802.1Q > 802.1Q Bridge > Basic Configure
extern const std::span<const QxSNMPVarDesc> kVlanGeneralInfo;
enum VlanGeneralVar : int { kVlanVersionNumber, kMaxVlanId, kMaxSupportedVlans, kCurrentNumOfVlans, kGvrpStatus };

// Security Management > 802.1X > Guest VLAN: the name and ports, the name alone (read to
// remember the name as read last; its object is kGuestVlan's first), and the delete action.
extern const std::span<const QxSNMPVarDesc> kGuestVlan;
enum GuestVlanVar : int { kGuestVlanName, kGuestVlanPort };
extern const std::span<const QxSNMPVarDesc> kGuestVlanLastName;
extern const std::span<const QxSNMPVarDesc> kGuestVlanDelete;

// VLAN > 802.1P > GARP
extern const std::span<const QxSNMPVarDesc> kGarpPortTable;
enum GarpVar : int { kGarpPort, kGarpJoinTime, kGarpLeaveTime, kGarpLeaveAllTime };

// VLAN > 802.1P > Basic Configure: two objects, each read on its own.
extern const std::span<const QxSNMPVarDesc> kDeviceCapabilities;
extern const std::span<const QxSNMPVarDesc> kTrafficClassesEnabled;

// VLAN > 802.1P > Port Capability
extern const std::span<const QxSNMPVarDesc> kPortCapabilitiesTable;

}  // namespace ksw::catalogue
