#pragma once
// "IP Rule (CPU Filter)": rules of the CPU filter's IP profiles. A rule matches a VLAN (which an
// Add requires), addresses, a DSCP and the fields of one protocol. "Protocol" is the profile's,
// shown and never written; when its box is checked, it chooses which protocol fields go out.
// The user mask is exactly 8 hexadecimal digits, its object's 4 octets. An Edit always writes
// "Permit".

#include "features/acl/cpu_filter_rule_page.h"

class TCPUFilterIPRuleForm : public TCpuFilterRulePage {
    Q_OBJECT
public:
    explicit TCPUFilterIPRuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
    std::set<int> ExtraExclusions() const override;
};
