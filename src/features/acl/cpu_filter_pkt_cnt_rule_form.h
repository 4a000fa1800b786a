#pragma once
// "Packet Content Rule (CPU Filter)": rules of the CPU filter's packet-content profiles. A rule
// gives five payloads of 16 octets (32 hexadecimal digits) each. An Edit always writes "Permit".

#include "features/acl/cpu_filter_rule_page.h"

class TCPUFilterPktCntRuleForm : public TCpuFilterRulePage {
    Q_OBJECT
public:
    explicit TCPUFilterPktCntRuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
};
