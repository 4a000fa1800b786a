#include "features/acl/cpu_filter_ethernet_rule_form.h"

#include "catalogue/pages/cpu_filter.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::CpuEthernetRuleVar;

TCPUFilterEthernetRuleForm::TCPUFilterEthernetRuleForm(const PageHost& host)
    : TCpuFilterRulePage(host, {720, 600}, kCpuEthernetRuleTable,
                         {.ports = Ports, .permit = Permit, .rowStatus = RowStatus, .vlan = Vlan})
{
    AddEditField(Vlan, QStringLiteral("VLAN"), "cbxVlan", "VlanRuleEdit", QStringLiteral("%s{l32}"));
    AddEditField(SourceMac, QStringLiteral("Rule Source MAC Address"), "cbxSource", "SourceMACEdit",
                 QStringLiteral("%s{l12}"));
    AddEditField(DestinationMac, QStringLiteral("Rule Destination MAC Address"), "cbxDestination", "DestMACEdit",
                 QStringLiteral("%s{l12}"));
    AddEditField(Ieee8021p, QStringLiteral("802.1P"), "cbxIEEE802dot1P", "IEEE8021pEdit", QStringLiteral("%i{n0x7}"));
    AddEditField(EthernetType, QStringLiteral("Ethernet Type"), "cbxEtherType", "EthTypeEdit", QStringLiteral("%s{l4}"));
    AddPermitAndRowStatus();
}

bool TCPUFilterEthernetRuleForm::CheckRule()
{
    if (!RefuseMissingIds() ||
        !RefuseEmptyChecked({Vlan, SourceMac, DestinationMac, Ieee8021p, EthernetType, Permit, RowStatus},
                            kSomeCheckFieldIsEmpty))
        return false;
    return RefuseBadEthernetFields(SourceMac, DestinationMac, EthernetType) && RefuseWithoutPort();
}
