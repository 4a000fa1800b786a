#pragma once
// OIDs the simulator's behaviour depends on (the rest live only in the catalogue tables).

#include <cstdint>

namespace ksw::sim::oids {

inline constexpr const char* kIfAdminStatus = "1.3.6.1.2.1.2.2.1.7";
inline constexpr const char* kVlanStaticEntry = "1.3.6.1.2.1.17.7.1.4.3.1";
inline constexpr const char* kVlanCurrentEntry = "1.3.6.1.2.1.17.7.1.4.2.1";
inline constexpr const char* kVlanNumDeletes = "1.3.6.1.2.1.17.7.1.4.1";
inline constexpr const char* kPortVlanEntry = "1.3.6.1.2.1.17.7.1.4.5.1";
// Guest VLAN: name .1, ports .2, delete state .3 (none(1), start(2) clears the other two).
inline constexpr const char* kGuestVlan = "1.3.6.1.4.1.58126.12.30.1";
inline constexpr const char* kTpFdbEntry = "1.3.6.1.2.1.17.7.1.2.2.1";
inline constexpr const char* kFrontPanelLeds = "1.3.6.1.4.1.58126.11.101.2.2.1.1.4";
inline constexpr const char* kPortInfoEntry = "1.3.6.1.4.1.58126.11.101.2.2.3.1.1";
inline constexpr const char* kPortCtrlEntry = "1.3.6.1.4.1.58126.11.101.2.2.3.2.1";

// Q-BRIDGE-MIB static and forwarding tables; the forward-all and forward-unregistered tables
// have the static and forbidden ports in the same columns.
inline constexpr const char* kStaticUnicastEntry = "1.3.6.1.2.1.17.7.1.3.1.1";
inline constexpr const char* kStaticMulticastEntry = "1.3.6.1.2.1.17.7.1.3.2.1";
inline constexpr const char* kForwardAllEntry = "1.3.6.1.2.1.17.7.1.2.4.1";
inline constexpr const char* kForwardUnregisteredEntry = "1.3.6.1.2.1.17.7.1.2.5.1";
inline constexpr const char* kTpGroupEntry = "1.3.6.1.2.1.17.7.1.2.3.1";
inline constexpr unsigned kForwardStaticPorts = 2;
inline constexpr unsigned kForwardForbiddenPorts = 3;

// The enterprise multicast tables: IGMP multicast VLANs, router ports and snooped groups.
inline constexpr const char* kMulticastVlanEntry = "1.3.6.1.4.1.58126.12.64.3.1.1";
inline constexpr const char* kIgmpRouterPortsEntry = "1.3.6.1.4.1.58126.11.101.2.2.11.6.1";
inline constexpr const char* kMldRouterPortsEntry = "1.3.6.1.4.1.58126.12.34.3.4.1";
inline constexpr const char* kIgmpGroupEntry = "1.3.6.1.4.1.58126.11.101.2.2.11.11.1";
inline constexpr const char* kMldGroupEntry = "1.3.6.1.4.1.58126.12.34.3.5.1";
inline constexpr const char* kMldGroupInfoEntry = "1.3.6.1.4.1.58126.12.34.3.3.1";

// Served by net-snmp's own SNMPv3 modules (agent.cpp), never by the object store: the users and
// access rules shown there are the ones requests are checked against.
inline constexpr const char* kLibraryServed[] = {
    "1.3.6.1.6.3.15",  // SNMP-USER-BASED-SM-MIB: usmStats, usmUserTable
    "1.3.6.1.6.3.16",  // SNMP-VIEW-BASED-ACM-MIB: contexts, groups, access, views
};

// Port Counter Clear Control, indexed by port: other(1) at rest, start(2) clears.
inline constexpr const char* kPortCounterClear = "1.3.6.1.4.1.58126.11.101.2.2.3.6.1.2";

// Columns of the port control table.
inline constexpr unsigned kPortCtrlAdminState = 4;
inline constexpr unsigned kPortCtrlNwayState = 5;
inline constexpr unsigned kPortCtrlFlowControl = 6;

// Spanning tree: the bridge's STP group (columns below), its on/off object, the MSTP instance
// table, the MSTP port table and the per-port rows of each instance.
inline constexpr const char* kStpGroup = "1.3.6.1.4.1.58126.12.15.1";
inline constexpr unsigned kStpVersion = 2;  // stp(0), rstp(1), mstp(2)
inline constexpr unsigned kStpMaxAge = 3;
inline constexpr unsigned kStpHelloTime = 4;
inline constexpr unsigned kStpForwardDelay = 5;
inline constexpr unsigned kStpMaxHops = 6;
inline constexpr const char* kStpAlgorithm = "1.3.6.1.4.1.58126.11.101.2.2.1.2.1";  // disabled(2), enabled(3)
inline constexpr const char* kMstpInstanceEntry = "1.3.6.1.4.1.58126.12.15.2.3.1";
inline constexpr const char* kMstpPortEntry = "1.3.6.1.4.1.58126.12.15.2.4.1";
inline constexpr const char* kMstPortEntry = "1.3.6.1.4.1.58126.12.15.2.5.1";
namespace mstp {
inline constexpr unsigned kPortAdminHello = 2;
inline constexpr unsigned kPortOperHello = 3;
inline constexpr unsigned kPortEnable = 4;  // enabled(1), disabled(2)
inline constexpr unsigned kPortMigration = 6;
inline constexpr unsigned kPortAdminEdge = 7;
inline constexpr unsigned kPortOperEdge = 8;
inline constexpr unsigned kPortAdminP2P = 9;
inline constexpr unsigned kPortOperP2P = 10;
inline constexpr unsigned kInstanceLastChange = 21;
inline constexpr unsigned kInstanceChanges = 22;
inline constexpr unsigned kInstanceRowStatus = 24;
}  // namespace mstp
// EtherLike-MIB (RFC 3635): the control and pause tables, indexed by ifIndex (the port).
inline constexpr const char* kDot3ControlEntry = "1.3.6.1.2.1.10.7.9.1";
inline constexpr const char* kDot3PauseEntry = "1.3.6.1.2.1.10.7.10.1";
inline constexpr unsigned kDot3ControlInUnknownOpcodes = 2;
inline constexpr unsigned kDot3PauseAdminMode = 1;
inline constexpr unsigned kDot3InPauseFrames = 3;
inline constexpr unsigned kDot3OutPauseFrames = 4;
// The counters ksw-sim counts itself, which --counter-preset may start near their end.
inline constexpr const char* kPresettableCounters[] = {
    "1.3.6.1.2.1.10.7.9.1.2",   // dot3ControlInUnknownOpcodes
    "1.3.6.1.2.1.10.7.10.1.3",  // dot3InPauseFrames
    "1.3.6.1.2.1.10.7.10.1.4",  // dot3OutPauseFrames
};

// The 802.1X per-host counters, indexed like the PAE port table (host MAC address, port).
inline constexpr const char* kDot1xHostStatsEntry = "1.3.6.1.4.1.58126.12.3.6.2.1";
inline constexpr const char* kDot1xHostDiagEntry = "1.3.6.1.4.1.58126.12.3.6.3.1";

// RMON2-MIB probeResetControl: running(1) at rest; warmBoot(2) and coldBoot(3) restart the probe.
inline constexpr const char* kProbeResetControl = "1.3.6.1.2.1.16.19.5";
// DISMAN-PING-MIB and DISMAN-TRACEROUTE-MIB: control rows are tests, the result and hop rows
// follow them (rules_disman.cpp). Indexed by owner and test name.
inline constexpr const char* kPingCtlEntry = "1.3.6.1.2.1.80.1.2.1";
inline constexpr const char* kPingResultsEntry = "1.3.6.1.2.1.80.1.3.1";
inline constexpr const char* kTraceRouteCtlEntry = "1.3.6.1.2.1.81.1.2.1";
inline constexpr const char* kTraceRouteResultsEntry = "1.3.6.1.2.1.81.1.3.1";
inline constexpr const char* kTraceRouteHopsEntry = "1.3.6.1.2.1.81.1.5.1";

namespace ping {
// pingCtlEntry columns.
inline constexpr unsigned kTargetAddressType = 3, kTargetAddress = 4, kTimeOut = 6, kProbeCount = 7,
                          kAdminStatus = 8, kDescr = 17, kRowStatus = 23;
// pingResultsEntry columns.
inline constexpr unsigned kOperStatus = 1, kResultAddressType = 2, kResultAddress = 3, kMinRtt = 4, kMaxRtt = 5,
                          kAverageRtt = 6, kProbeResponses = 7, kSentProbes = 8, kRttSumOfSquares = 9,
                          kLastGoodProbe = 10;
}  // namespace ping

namespace traceroute {
// traceRouteCtlEntry columns.
inline constexpr unsigned kTargetAddressType = 3, kTargetAddress = 4, kTimeOut = 7, kProbesPerHop = 8, kPort = 9,
                          kMaxTtl = 10, kAdminStatus = 21, kDescr = 22, kRowStatus = 27;
// traceRouteResultsEntry columns.
inline constexpr unsigned kOperStatus = 1, kCurHopCount = 2, kCurProbeCount = 3, kResultAddressType = 4,
                          kResultAddress = 5, kTestAttempts = 6, kTestSuccesses = 7, kLastGoodPath = 8;
// traceRouteHopsEntry columns (1, the hop index, is not accessible).
inline constexpr unsigned kHopAddressType = 2, kHopAddress = 3, kHopMinRtt = 4, kHopMaxRtt = 5, kHopAverageRtt = 6,
                          kHopRttSumOfSquares = 7, kHopSentProbes = 8, kHopProbeResponses = 9, kHopLastGoodProbe = 10;
}  // namespace traceroute

// Values both MIBs share.
inline constexpr int64_t kAdminEnabled = 1, kAdminDisabled = 2;  // ...CtlAdminStatus
inline constexpr int64_t kOperEnabled = 1, kOperDisabled = 2, kOperCompleted = 3;  // ...ResultsOperStatus
inline constexpr int64_t kAddressUnknown = 0, kAddressIpv4 = 1, kAddressIpv6 = 2, kAddressIpv4z = 3,  // InetAddressType
    kAddressIpv6z = 4, kAddressDns = 16;

// Stored configurations: the information table (by ID), the control table whose action
// activates, applies or deletes one, and the IDs in use and at boot.
inline constexpr const char* kConfigInfoEntry = "1.3.6.1.4.1.58126.12.1.2.8.1.1";
inline constexpr const char* kConfigCurrentUsed = "1.3.6.1.4.1.58126.12.1.2.8.2.0";
inline constexpr const char* kConfigBootUp = "1.3.6.1.4.1.58126.12.1.2.8.3.0";
inline constexpr const char* kConfigCtrlAction = "1.3.6.1.4.1.58126.12.1.2.8.4.1.2";

// DHCP/BOOTP relay servers, by interface name and server address; the state column adds
// (valid) and removes (invalid) them.
inline constexpr const char* kRelayCtrlEntry = "1.3.6.1.4.1.58126.11.101.2.2.8.7.1";
inline constexpr unsigned kRelayCtrlState = 3;

// IPv6 static routes, by destination, prefix length, interface name and next hop.
inline constexpr const char* kIpv6StaticRouteEntry = "1.3.6.1.4.1.58126.12.26.3.1.1";
// Layer-2 groups and settings (mib_layer2.cpp; their rules in rules_trunk.cpp, rules_mirror.cpp
// and rules_l2.cpp).
inline constexpr const char* kTrunkEntry = "1.3.6.1.4.1.58126.11.101.2.2.9.3.1";
inline constexpr unsigned kTrunkMasterPort = 3;
inline constexpr unsigned kTrunkMemberPorts = 4;
inline constexpr unsigned kTrunkState = 7;  // 1 enable, 2 disable, RowStatus actions otherwise
inline constexpr unsigned kTrunkActivePorts = 8;
inline constexpr const char* kMirror = "1.3.6.1.4.1.58126.11.101.2.2.10";
inline constexpr const char* kMirrorTargetPort = "1.3.6.1.4.1.58126.11.101.2.2.10.1";
inline constexpr const char* kMirrorSourceIngress = "1.3.6.1.4.1.58126.11.101.2.2.10.2";
inline constexpr const char* kMirrorSourceEgress = "1.3.6.1.4.1.58126.11.101.2.2.10.3";
inline constexpr const char* kWebState = "1.3.6.1.4.1.58126.11.101.2.2.1.2.17.1";  // 1 enabled, 2 disabled
inline constexpr const char* kWebPort = "1.3.6.1.4.1.58126.11.101.2.2.1.2.17.2";
inline constexpr const char* kTelnetState = "1.3.6.1.4.1.58126.11.101.2.2.1.2.14.1";  // 2 disabled, 3 enabled
inline constexpr const char* kTelnetPort = "1.3.6.1.4.1.58126.11.101.2.2.1.2.14.2";
inline constexpr const char* kCleanAllCounters = "1.3.6.1.4.1.58126.11.101.2.2.1.2.6";  // 1 normal, 2 active

}  // namespace ksw::sim::oids
