#include "features/acl/cpu_filter_ipv6_rule_form.h"

#include "catalogue/pages/cpu_filter.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::CpuIpv6RuleVar;

TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(const PageHost& host)
    : TCpuFilterRulePage(host, {720, 560}, kCpuIpv6RuleTable,
                         {.ports = Ports, .permit = Permit, .rowStatus = RowStatus})
{
    AddEditField(Class, QStringLiteral("Class"), "cbxClass", "ClassEdit", QStringLiteral("%i{n0x255}"));
    AddEditField(FlowLabel, QStringLiteral("Flow Label"), "cbxFlowLabel", "FlowLabelEdit", QStringLiteral("%h{l8f}"));
    AddEditField(SourceAddress, QStringLiteral("Rule Source IPV6 Address"), "cbxSource", "SourceIPV6Edit",
                 QStringLiteral("%h{l32f}"));
    AddEditField(DestinationAddress, QStringLiteral("Rule Destination IPV6 Address"), "cbxDestination", "DestIPV6Edit",
                 QStringLiteral("%h{l32f}"));
    AddPermitAndRowStatus();
}

bool TCPUFilterIPV6RuleForm::CheckRule()
{
    return RefuseMissingIds() &&
           RefuseEmptyChecked({Class, SourceAddress, DestinationAddress, FlowLabel, Permit, RowStatus},
                              kSomeCheckFieldIsEmpty) &&
           RefuseWithoutPort();
}
