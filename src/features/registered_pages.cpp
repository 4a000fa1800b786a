#include "features/registered_pages.h"

#include <vector>

#include "features/stp/mstp_port_state_form.h"
#include "features/stp/spanning_tree_algorithm_form.h"
#include "features/stp/stp_info_form.h"
#include "features/monitor/diagnostics_information_form.h"
#include "features/monitor/dot3_control_form.h"
#include "features/monitor/dot3_pause_form.h"
#include "features/monitor/equipment_basic_info_form.h"
#include "features/monitor/mac_statistic_table_form.h"
#include "features/monitor/probe_basic_information_form.h"
#include "features/vlan/garp_form.h"
#include "features/vlan/guest_vlan_form.h"
#include "features/vlan/pbridge_config_form.h"
#include "features/vlan/port_capabilities_form.h"
#include "features/vlan/vlan_current_table_form.h"
#include "features/vlan/vlan_general_info_form.h"
#include "features/vlan/vlan_port_information_form.h"
#include "features/vlan/vlan_static_form.h"
#include "features/config/boot_ctrl_table_form.h"
#include "features/config/ipv6_static_route_form.h"
#include "features/config/multiple_config_control_form.h"
#include "features/tools/ping_ctrl_table_form.h"
#include "features/tools/trace_route_control_form.h"
#include "features/acl/ethernet_information_rule_form.h"
#include "features/acl/ethernet_mask_information_form.h"
#include "features/acl/ip_mask_information_form.h"
#include "features/acl/ip_rule_form.h"
#include "features/aaa/aaa_server_control_form.h"
#include "features/aaa/method_list_form.h"
#include "features/aaa/server_group_form.h"
#include "features/aaa/server_information_form.h"
#include "features/system/log_save_control_form.h"
#include "features/system/summer_time_form.h"
#include "features/system/system_log_host_form.h"
#include "features/system/time_range_form.h"
#include "features/l2/aggregator_port_table_form.h"
#include "features/l2/layer2_control_form.h"
#include "features/l2/port_mirror_form.h"
#include "features/l2/port_trunk_form.h"
#include "features/l2/traffic_segmentation_form.h"
#include "features/multicast/forward_ports_pages.h"
#include "features/multicast/igmp_multicast_vlan_form.h"
#include "features/multicast/multicast_filter_information_form.h"
#include "features/multicast/router_ports_page.h"
#include "features/multicast/snooping_group_pages.h"
#include "features/multicast/tp_group_destination_forwarded_form.h"
#include "features/multicast/unicast_filter_information_form.h"
#include "features/acl/cpu_filter_ethernet_rule_form.h"
#include "features/acl/cpu_filter_ip_rule_form.h"
#include "features/acl/cpu_filter_ipv6_rule_form.h"
#include "features/acl/cpu_filter_pkt_cnt_rule_form.h"
#include "features/acl/ipv6_mask_info_form.h"
#include "features/acl/ipv6_rule_form.h"
#include "features/acl/pkt_content_mask_form.h"
#include "features/acl/pkt_content_rule_form.h"
#include "features/acl/ip_mac_binding_acl_pages.h"
#include "features/security/filter_dhcp_permit_form.h"
#include "features/security/ip_mac_bind_blocked_form.h"
#include "features/security/ip_mac_binding_form.h"
#include "features/security/mba_control_form.h"
#include "features/security/prt_sec_del_ctrl_form.h"
#include "features/security/safeguard_ctrl_form.h"
#include "features/security/ssl_management_form.h"

namespace {

// One row per page, in the order of the menu areas.
const std::vector<RegisteredPage>& Pages()
{
    static const std::vector<RegisteredPage> pages = {
        // Bridge
        {"TSpanningTreeAlgorithmForm", &MakePage<TSpanningTreeAlgorithmForm>},
        {"TSTP_Info", &MakePage<TSTP_Info>},
        {"TMSTPPortStateForm", &MakePage<TMSTPPortStateForm>},
        // Monitors and information pages.
        {"TEquipmentBasicInfoForm", &MakePage<TEquipmentBasicInfoForm>},
        {"Tdot3ControlForm", &MakePage<Tdot3ControlForm>},
        {"Tdot3PauseForm", &MakePage<Tdot3PauseForm>},
        {"TProbeBasicInformationForm", &MakePage<TProbeBasicInformationForm>},
        {"TDiagnosticsInformationForm", &MakePage<TDiagnosticsInformationForm>},
        {"TMacStatisticTableForm", &MakePage<TMacStatisticTableForm>},
        // VLAN
        {"TPBridgeConfigForm", &MakePage<TPBridgeConfigForm>},
        {"TGARPForm", &MakePage<TGARPForm>},
        {"TPortCapabilities8021dForm", &MakePage<TPortCapabilities8021dForm>},
        {"TVLanGeneralInfoForm", &MakePage<TVLanGeneralInfoForm>},
        {"TVLanPortInfomationForm", &MakePage<TVLanPortInfomationForm>},
        {"TVlanStaticForm", &MakePage<TVlanStaticForm>},
        {"TVLanCurrentTableForm", &MakePage<TVLanCurrentTableForm>},
        // Security management
        {"TGuestVlanForm", &MakePage<TGuestVlanForm>},
        // Ping and traceroute; configuration files, DHCP/BOOTP relay and IPv6 static routes.
        {"TPingctrlTableForm", &MakePage<TPingctrlTableForm>},
        {"TTraceRouteControlForm", &MakePage<TTraceRouteControlForm>},
        {"TMultipleConfigControlForm", &MakePage<TMultipleConfigControlForm>},
        {"TBOOTCtrlTableForm", &MakePage<TBOOTCtrlTableForm>},
        {"TIpv6StaticRouteForm", &MakePage<TIpv6StaticRouteForm>},
        // Layer 2 Management > Access Control Information
        {"TEthernetMaskInformationForm", &MakePage<TEthernetMaskInformationForm>},
        {"TEthernetInformationRuleForm", &MakePage<TEthernetInformationRuleForm>},
        {"TIPMaskInformationForm", &MakePage<TIPMaskInformationForm>},
        {"TIPRuleForm", &MakePage<TIPRuleForm>},
        // Security Management > AAC
        {"TLoginMethodListForm", &MakePage<TLoginMethodListForm>},
        {"TEnableMethodForm", &MakePage<TEnableMethodForm>},
        {"TServerGroupForm", &MakePage<TServerGroupForm>},
        {"TServerInformationForm", &MakePage<TServerInformationForm>},
        {"TAAASrvCtrlForm", &MakePage<TAAASrvCtrlForm>},
        // Basic Configuration > System Log and Time Management; Layer 2 Management > Time Range
        {"TSystemLogHostForm", &MakePage<TSystemLogHostForm>},
        {"TLogSaveControlForm", &MakePage<TLogSaveControlForm>},
        {"TSummerTimeForm", &MakePage<TSummerTimeForm>},
        {"TTimeRangeForm", &MakePage<TTimeRangeForm>},
        // Layer 2 Management
        {"TLayer2ControlForm", &MakePage<TLayer2ControlForm>},
        {"TPortTrunkForm", &MakePage<TPortTrunkForm>},
        {"TAggregatorPortTableForm", &MakePage<TAggregatorPortTableForm>},
        {"TPortMirrorForm", &MakePage<TPortMirrorForm>},
        {"TTrafficSegmentationForm", &MakePage<TTrafficSegmentationForm>},
        // Multicast snooping and filtering; static and forwarding tables.
        {"TIGMPMulticastVlanForm", &MakePage<TIGMPMulticastVlanForm>},
        {"TIGMPRouterPortsForm", &MakePage<TIGMPRouterPortsForm>},
        {"TMLD_SnoopingRouterPortsForm", &MakePage<TMLD_SnoopingRouterPortsForm>},
        {"TIGMP_SnoopingGroupTableForm", &MakePage<TIGMP_SnoopingGroupTableForm>},
        {"TMLD_SnoopingGroupTableForm", &MakePage<TMLD_SnoopingGroupTableForm>},
        {"TMLD_SnoopingGroupForm", &MakePage<TMLD_SnoopingGroupForm>},
        {"TMulticastFilterInformationForm", &MakePage<TMulticastFilterInformationForm>},
        {"TUnicastFilterInformationForm", &MakePage<TUnicastFilterInformationForm>},
        {"TMulticastForwardingInformationForm", &MakePage<TMulticastForwardingInformationForm>},
        {"TForwardUnregisteredInformationForm", &MakePage<TForwardUnregisteredInformationForm>},
        {"TTpGroupDestinationForwardedForm", &MakePage<TTpGroupDestinationForwardedForm>},
        // Access Control Information: IPv6 and packet-content profiles and rules.
        {"TIPv6MaskInfoForm", &MakePage<TIPv6MaskInfoForm>},
        {"TIpv6RuleForm", &MakePage<TIpv6RuleForm>},
        {"TPktContentMaskForm", &MakePage<TPktContentMaskForm>},
        {"TPktContentRuleForm", &MakePage<TPktContentRuleForm>},
        // CPU Filter: the rules of its profiles.
        {"TCPUFilterEthernetRuleForm", &MakePage<TCPUFilterEthernetRuleForm>},
        {"TCPUFilterIPRuleForm", &MakePage<TCPUFilterIPRuleForm>},
        {"TCPUFilterPktCntRuleForm", &MakePage<TCPUFilterPktCntRuleForm>},
        {"TCPUFilterIPV6RuleForm", &MakePage<TCPUFilterIPV6RuleForm>},
        // IP-MAC-port binding, port security, DHCP permits; safeguard, SSL and MAC-based access.
        {"TIPMACBindingForm", &MakePage<TIPMACBindingForm>},
        {"TIpMacBindBlockedForm", &MakePage<TIpMacBindBlockedForm>},
        {"TIBPACLEtherMaskForm", &MakePage<TIBPACLEtherMaskForm>},
        {"TIBPIPMaskForm", &MakePage<TIBPIPMaskForm>},
        {"TIBPEtherRuleForm", &MakePage<TIBPEtherRuleForm>},
        {"TIBPIPRuleForm", &MakePage<TIBPIPRuleForm>},
        {"TPrtSecDelCtrlForm", &MakePage<TPrtSecDelCtrlForm>},
        {"TFilterDHCPPermitForm", &MakePage<TFilterDHCPPermitForm>},
        {"TSafeguardCtrlForm", &MakePage<TSafeguardCtrlForm>},
        {"TSSLManagementForm", &MakePage<TSSLManagementForm>},
        {"TMBAControlForm", &MakePage<TMBAControlForm>},
    };
    return pages;
}

}  // namespace

std::span<const RegisteredPage> RegisteredPages()
{
    return Pages();
}

PageFactory FindRegisteredPage(std::string_view formClass)
{
    for (const RegisteredPage& page : Pages())
        if (page.formClass == formClass) return page.create;
    return nullptr;
}
