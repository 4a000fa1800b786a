#include "features/acl/cpu_filter_pkt_cnt_rule_form.h"

#include "catalogue/pages/cpu_filter.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::CpuPacketContentRuleVar;

namespace {

const char* const kChecks[] = {"cbxPayloadOff1", "cbxPayloadOff2", "cbxPayloadOff3", "cbxPayloadOff4",
                               "cbxPayloadOff5"};
const char* const kEdits[] = {"PayloadOff1Edit", "PayloadOff2Edit", "PayloadOff3Edit", "PayloadOff4Edit",
                              "PayloadOff5Edit"};
const char* const kCaptions[] = {"Payload Offset [1-15]", "Payload Offset [16-31]", "Payload Offset [32-47]",
                                 "Payload Offset [48-63]", "Payload Offset [64-79]"};

}  // namespace

TCPUFilterPktCntRuleForm::TCPUFilterPktCntRuleForm(const PageHost& host)
    : TCpuFilterRulePage(host, {760, 580}, kCpuPacketContentRuleTable,
                         {.ports = Ports, .permit = Permit, .rowStatus = RowStatus, .permitOnEveryEdit = true})
{
    for (int k = 0; k < kPayloads; ++k)
        AddEditField(Payload(k), QString::fromLatin1(kCaptions[k]), kChecks[k], kEdits[k], QStringLiteral("%h{l32f}"));
    AddPermitAndRowStatus();
}

bool TCPUFilterPktCntRuleForm::CheckRule()
{
    return RefuseMissingIds() &&
           RefuseEmptyChecked({Payload(0), Payload(1), Payload(2), Payload(3), Payload(4), Permit, RowStatus},
                              kSomeCheckFieldIsEmpty) &&
           RefuseWithoutPort();
}
