/*
 * Builds a fixed catalogue that maps form names to the tables each form shows, and hands it out as
 * a read-only span. Each row pairs a form name with a descriptor. The descriptor gives the table,
 * how its variables are listed (VarListKind), and how many index components identify one row. It
 * can also give the column and value to write when adding or removing a row. The table constants
 * and the named add and remove columns come from the per-area page headers included here. A form
 * name can appear in several rows, one per table it shows, so a lookup by name can match more than
 * one row.
 */
#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/stp.h"
#include "catalogue/pages/monitor.h"
#include "catalogue/pages/vlan.h"
#include "catalogue/pages/config.h"
#include "catalogue/pages/tools.h"
#include "catalogue/pages/acl.h"
#include "catalogue/pages/aaa.h"
#include "catalogue/pages/system.h"
#include "catalogue/pages/l2.h"
#include "catalogue/pages/forwarding.h"
#include "catalogue/pages/multicast.h"
#include "catalogue/pages/acl_ipv6_packet_content.h"
#include "catalogue/pages/cpu_filter.h"
#include "catalogue/pages/security.h"

namespace ksw::catalogue {

// The vector is a function-local static, so it is built on the first call only and lives until
// program exit. The language guards that first initialization against concurrent callers, and the
// returned span never dangles. Designated initializers must follow the descriptor's member
// declaration order (table, kind, indexCount, add, remove). Any member left out takes its default,
// which is what rows without .kind, .add or .remove get. A table can be listed under more than one
// form: kPortTrunkTable appears for TPortTrunkForm with add and remove, and for TPortMirrorForm
// without them. kStpAlgorithm and kStpVersion each appear under two forms as well.
std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // Bridge > Spanning Tree
        {"TSpanningTreeAlgorithmForm", {.table = kStpAlgorithm}},
        {"TSTP_Info", {.table = kStpSettings}},
        {"TSTP_Info", {.table = kStpSummary}},
        {"TSTP_Info", {.table = kStpVersion}},
        {"TSTP_Info", {.table = kStpAlgorithm}},
        {"TMSTPPortStateForm", {.table = kMstpPortTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TMSTPPortStateForm", {.table = kStpVersion}},
        // Monitors and information pages.
        {"Tdot3ControlForm", {.table = kDot3ControlTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"Tdot3ControlForm", {.table = kDot3ControlPoll, .kind = VarListKind::SingleInstance}},
        {"Tdot3PauseForm", {.table = kDot3PauseTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"Tdot3PauseForm", {.table = kDot3PausePoll, .kind = VarListKind::SingleInstance}},
        {"TDiagnosticsInformationForm", {.table = kDiagnosticsInformation, .kind = VarListKind::Table, .indexCount = 2}},
        {"TMacStatisticTableForm", {.table = kMacStatisticTable, .kind = VarListKind::Table, .indexCount = 2}},
        {"TProbeBasicInformationForm", {.table = kProbeBasicInformation, .kind = VarListKind::ScalarGroup}},
        {"TEquipmentBasicInfoForm", {.table = kEquipmentBasicInfo, .kind = VarListKind::ScalarGroup}},
        // VLAN
        {"TPBridgeConfigForm", {.table = kDeviceCapabilities}},
        {"TPBridgeConfigForm", {.table = kTrafficClassesEnabled}},
        {"TGARPForm", {.table = kGarpPortTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TPortCapabilities8021dForm", {.table = kPortCapabilitiesTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TVLanGeneralInfoForm", {.table = kVlanGeneralInfo}},
        {"TVLanPortInfomationForm", {.table = kPortVlanTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TVlanStaticForm", {.table = kVlanStaticTable, .kind = VarListKind::TableU, .indexCount = 1,
                             .add = {kStaticStatus, "CreateAndGo"}, .remove = {kStaticStatus, "Destroy"}}},
        {"TVlanStaticForm", {.table = kNextFreeLocalVlanIndex}},
        {"TVLanCurrentTableForm", {.table = kVlanCurrentTable, .kind = VarListKind::TableU, .indexCount = 2}},
        {"TVLanCurrentTableForm", {.table = kVlanNumDeletes}},
        // Security management
        {"TGuestVlanForm", {.table = kGuestVlan}},
        {"TGuestVlanForm", {.table = kGuestVlanDelete}},
        // Ping and traceroute; configuration files, DHCP/BOOTP relay and IPv6 static routes.
        {"TPingctrlTableForm", {.table = kPingControlTable, .kind = VarListKind::TableU, .indexCount = 2,
                                .add = {PingControl::RowStatus, "createAndGo"},
                                .remove = {PingControl::RowStatus, "destroy"}}},
        {"TTraceRouteControlForm", {.table = kTraceRouteControlTable, .kind = VarListKind::TableU, .indexCount = 2,
                                    .add = {TraceRouteControl::RowStatus, "createAndGo"},
                                    .remove = {TraceRouteControl::RowStatus, "destroy"}}},
        {"TMultipleConfigControlForm", {.table = kMultipleConfigControl, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TBOOTCtrlTableForm", {.table = kDhcpRelayControlTable, .kind = VarListKind::Table, .indexCount = 2,
                                .add = {RelayControl::State, "valid"}, .remove = {RelayControl::State, "invalid"}}},
        {"TIpv6StaticRouteForm", {.table = kIpv6StaticRouteTable, .kind = VarListKind::TableU, .indexCount = 4,
                                  .add = {Ipv6StaticRoute::Status, "createAndGo"},
                                  .remove = {Ipv6StaticRoute::Status, "destroy"}}},
        // Layer 2 Management > Access Control Information
        {"TEthernetMaskInformationForm", {.table = kEthernetMaskTable, .kind = VarListKind::TableU, .indexCount = 1,
                                          .add = {EthernetMaskVar::RowStatus, "createAndGo"},
                                          .remove = {EthernetMaskVar::RowStatus, "destroy"}}},
        {"TIPMaskInformationForm", {.table = kIpMaskTable, .kind = VarListKind::TableU, .indexCount = 1,
                                    .add = {IpMaskVar::RowStatus, "createAndGo"},
                                    .remove = {IpMaskVar::RowStatus, "destroy"}}},
        {"TEthernetInformationRuleForm", {.table = kEthernetRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                                          .add = {EthernetRuleVar::RowStatus, "createAndGo"},
                                          .remove = {EthernetRuleVar::RowStatus, "destroy"}}},
        {"TIPRuleForm", {.table = kIpRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                         .add = {IpRuleVar::RowStatus, "createAndGo"}, .remove = {IpRuleVar::RowStatus, "destroy"}}},
        // AAA: method lists, server groups and servers.
        {"TLoginMethodListForm", {.table = kLoginMethodListTable, .kind = VarListKind::TableU, .indexCount = 1,
                                  .add = {9, "createAndGo"}, .remove = {9, "destroy"}}},
        {"TEnableMethodForm", {.table = kEnableMethodListTable, .kind = VarListKind::TableU, .indexCount = 1,
                               .add = {9, "createAndGo"}, .remove = {9, "destroy"}}},
        {"TServerGroupForm", {.table = kServerGroupTable, .kind = VarListKind::TableU, .indexCount = 1,
                              .add = {17, "createAndGo"}, .remove = {17, "destroy"}}},
        {"TServerInformationForm", {.table = kServerTable, .kind = VarListKind::TableU, .indexCount = 2,
                                    .add = {6, "createAndGo"}, .remove = {6, "destroy"}}},
        {"TAAASrvCtrlForm", {.table = kServerControlTable, .kind = VarListKind::TableU, .indexCount = 3}},
        // System services: log servers and saving, time ranges, summer time.
        {"TSystemLogHostForm", {.table = kSysLogServerTable, .kind = VarListKind::TableU, .indexCount = 1,
                                .add = {6, "createAndGo"}, .remove = {6, "destroy"}}},
        {"TLogSaveControlForm", {.table = kLogSaveControl, .kind = VarListKind::ScalarGroup}},
        {"TTimeRangeForm", {.table = kTimeRangeTable, .kind = VarListKind::TableU, .indexCount = 1,
                            .add = {4, "createAndGo"}, .remove = {4, "destroy"}}},
        {"TSummerTimeForm", {.table = kSummerTime, .kind = VarListKind::ScalarGroup}},
        // Layer 2 Management: trunks, LACP ports, mirroring, segmentation, layer-2 control.
        {"TPortTrunkForm", {.table = kPortTrunkTable, .kind = VarListKind::TableU, .indexCount = 1,
                            .add = {trunk::kTrunkState, "createAndGo"}, .remove = {trunk::kTrunkState, "destroy"}}},
        {"TAggregatorPortTableForm", {.table = kAggregatorPortTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TPortMirrorForm", {.table = kPortMirror, .kind = VarListKind::ScalarGroup}},
        {"TPortMirrorForm", {.table = kPortTrunkTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TTrafficSegmentationForm", {.table = kTrafficSegmentationTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TLayer2ControlForm", {.table = kLayer2Control, .kind = VarListKind::ScalarGroup}},
        {"TLayer2ControlForm", {.table = kLayer2WebPort, .kind = VarListKind::ScalarGroup}},
        {"TLayer2ControlForm", {.table = kLayer2TelnetPort, .kind = VarListKind::ScalarGroup}},
        {"TLayer2ControlForm", {.table = kAuthenticationTrap, .kind = VarListKind::ScalarGroup}},
        // Multicast snooping and filtering; static and forwarding tables.
        {"TIGMPMulticastVlanForm", {.table = kIGMPMulticastVlanTable, .kind = VarListKind::TableU, .indexCount = 1,
                                    .add = {multicast_vlan::kRowStatus, "createAndGo"},
                                    .remove = {multicast_vlan::kRowStatus, "destroy"}}},
        {"TIGMPRouterPortsForm", {.table = kIGMPRouterPortsTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TMLD_SnoopingRouterPortsForm", {.table = kMLDRouterPortsTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TIGMP_SnoopingGroupTableForm", {.table = kIGMPSnoopingGroupTable, .kind = VarListKind::Table, .indexCount = 3}},
        {"TMLD_SnoopingGroupTableForm", {.table = kMLDSnoopingGroupTable, .kind = VarListKind::Table, .indexCount = 3}},
        {"TMLD_SnoopingGroupForm", {.table = kMLDSnoopingGroupInfoTable, .kind = VarListKind::TableU, .indexCount = 2}},
        {"TMulticastFilterInformationForm", {.table = kStaticMulticastTable, .kind = VarListKind::TableU, .indexCount = 3}},
        {"TUnicastFilterInformationForm", {.table = kStaticUnicastTable, .kind = VarListKind::TableU, .indexCount = 3}},
        {"TMulticastForwardingInformationForm", {.table = kForwardAllTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TForwardUnregisteredInformationForm",
         {.table = kForwardUnregisteredTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TTpGroupDestinationForwardedForm", {.table = kTpGroupTable, .kind = VarListKind::TableU, .indexCount = 2}},
        // Access Control Information: IPv6 and packet-content profiles and rules; CPU Filter rules.
        {"TIPv6MaskInfoForm", {.table = kIpv6MaskTable, .kind = VarListKind::TableU, .indexCount = 1,
                               .add = {Ipv6MaskVar::RowStatus, "createAndGo"},
                               .remove = {Ipv6MaskVar::RowStatus, "destroy"}}},
        {"TIpv6RuleForm", {.table = kIpv6RuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                           .add = {Ipv6RuleVar::RowStatus, "createAndGo"}, .remove = {Ipv6RuleVar::RowStatus, "destroy"}}},
        {"TPktContentMaskForm", {.table = kPacketContentMaskTable, .kind = VarListKind::TableU, .indexCount = 1,
                                 .add = {PacketContentMaskVar::RowStatus, "createAndGo"},
                                 .remove = {PacketContentMaskVar::RowStatus, "destroy"}}},
        {"TPktContentRuleForm", {.table = kPacketContentRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                                 .add = {PacketContentRuleVar::RowStatus, "createAndGo"},
                                 .remove = {PacketContentRuleVar::RowStatus, "destroy"}}},
        {"TCPUFilterEthernetRuleForm", {.table = kCpuEthernetRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                                        .add = {CpuEthernetRuleVar::RowStatus, "createAndGo"},
                                        .remove = {CpuEthernetRuleVar::RowStatus, "destroy"}}},
        {"TCPUFilterIPRuleForm", {.table = kCpuIpRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                                  .add = {CpuIpRuleVar::RowStatus, "createAndGo"},
                                  .remove = {CpuIpRuleVar::RowStatus, "destroy"}}},
        {"TCPUFilterPktCntRuleForm", {.table = kCpuPacketContentRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                                      .add = {CpuPacketContentRuleVar::RowStatus, "createAndGo"},
                                      .remove = {CpuPacketContentRuleVar::RowStatus, "destroy"}}},
        {"TCPUFilterIPV6RuleForm", {.table = kCpuIpv6RuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                                    .add = {CpuIpv6RuleVar::RowStatus, "createAndGo"},
                                    .remove = {CpuIpv6RuleVar::RowStatus, "destroy"}}},
        // IP-MAC-port binding, port security, DHCP permits; safeguard, SSL and MAC-based access.
        {"TIPMACBindingForm", {.table = kIpMacBindingTable, .kind = VarListKind::TableU, .indexCount = 1,
                               .add = {IpMacBindingVar::Status, "createAndGo"},
                               .remove = {IpMacBindingVar::Status, "destroy"}}},
        {"TIpMacBindBlockedForm", {.table = kIpMacBlockedTable, .kind = VarListKind::TableU, .indexCount = 2}},
        {"TIBPACLEtherMaskForm", {.table = kIpMacBindingEthernetMaskTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TIBPIPMaskForm", {.table = kIpMacBindingIpMaskTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TIBPEtherRuleForm", {.table = kIpMacBindingEthernetRuleTable, .kind = VarListKind::TableU, .indexCount = 2}},
        {"TIBPIPRuleForm", {.table = kIpMacBindingIpRuleTable, .kind = VarListKind::TableU, .indexCount = 2}},
        {"TPrtSecDelCtrlForm", {.table = kPortSecurityDelete, .kind = VarListKind::ScalarGroup}},
        {"TFilterDHCPPermitForm", {.table = kDhcpPermitTable, .kind = VarListKind::TableU, .indexCount = 2,
                                   .add = {DhcpPermitVar::Status, "createAndGo"},
                                   .remove = {DhcpPermitVar::Status, "destroy"}}},
        {"TSafeguardCtrlForm", {.table = kSafeguardControl, .kind = VarListKind::ScalarGroup}},
        {"TSSLManagementForm", {.table = kSslManagement, .kind = VarListKind::ScalarGroup}},
        {"TMBAControlForm", {.table = kMbaSettings, .kind = VarListKind::ScalarGroup}},
        {"TMBAControlForm", {.table = kMbaVlan, .kind = VarListKind::ScalarGroup}},
        {"TMBAControlForm", {.table = kMbaVlanDelete, .kind = VarListKind::ScalarGroup}},
    };
    // The vector converts implicitly to a span over its contiguous storage, so the rows are not
    // copied, and callers see them in the order written above, grouped by menu area. The add and
    // remove values are stored exactly as written, so their spelling differs by table. The static
    // VLAN table uses CreateAndGo and Destroy, most others use createAndGo and destroy, and the
    // DHCP relay control table uses valid and invalid. Whatever consumes these rows receives the
    // strings unchanged. Some add and remove columns are bare integers rather than named
    // constants, so a change to those tables' column layout has to be matched here by hand.
    return tables;
}

}  // namespace ksw::catalogue
