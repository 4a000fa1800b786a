#pragma once
// The tables of the layer-2 pages built by hand: port trunks, the LACP port table, port
// mirroring, traffic segmentation and the switch-wide layer-2 settings. Each page addresses its
// objects by position; the positions it uses are named beside its table. The sizes count the
// terminating record, so the compiler holds each declaration to its definition.

#include "snmp/vardesc.h"

namespace ksw::catalogue {

// Port trunk groups; the port mirror page reads it too, to keep its target out of enabled trunks.
extern const QxSNMPVarDesc kPortTrunkTable[7];
namespace trunk {
constexpr int kIndex = 0;
constexpr int kMasterPort = 1;
constexpr int kMemberPorts = 2;
constexpr int kTrunkType = 3;
constexpr int kTrunkState = 4;
constexpr int kActivePorts = 5;
}  // namespace trunk

// LACP per-port settings: descriptor k is column k + 1 of the port table.
extern const QxSNMPVarDesc kAggregatorPortTable[25];
namespace lacp {
constexpr int kActorAdminKey = 3;
constexpr int kPartnerAdminSystemId = 7;
constexpr int kPartnerAdminKey = 9;
constexpr int kActorAdminState = 19;
constexpr int kPartnerAdminState = 21;
}  // namespace lacp

extern const QxSNMPVarDesc kPortMirror[5];
namespace mirror {
constexpr int kTargetPort = 0;
constexpr int kSourceIngress = 1;
constexpr int kSourceEgress = 2;
constexpr int kState = 3;
}  // namespace mirror

extern const QxSNMPVarDesc kTrafficSegmentationTable[3];
namespace segmentation {
constexpr int kPort = 0;
constexpr int kForwardPorts = 1;
}  // namespace segmentation

// The switch-wide layer-2 settings, in the order of the control page's main list.
extern const QxSNMPVarDesc kLayer2Control[15];
namespace layer2 {
constexpr int kIgmpSnooping = 0;
constexpr int kRmonState = 1;
constexpr int kSnmpTrapState = 2;
constexpr int kCleanCounters = 3;
constexpr int kFdbVlanId = 4;
constexpr int kManagementVlanId = 5;
constexpr int kMacNotifyState = 6;
constexpr int kMacNotifyHistorySize = 7;
constexpr int kMacNotifyInterval = 8;
constexpr int kWebState = 9;
constexpr int kTelnetState = 10;
constexpr int kIpAutoConfig = 11;
constexpr int kPortSecurityTrapLog = 12;
constexpr int kVlanTrunkState = 13;
}  // namespace layer2
// One object each, written and read on their own: the web and telnet ports exist only while
// their service runs, and the authentication trap switch is a standard SNMP object.
extern const QxSNMPVarDesc kLayer2WebPort[2];
extern const QxSNMPVarDesc kLayer2TelnetPort[2];
extern const QxSNMPVarDesc kAuthenticationTrap[2];

}  // namespace ksw::catalogue
