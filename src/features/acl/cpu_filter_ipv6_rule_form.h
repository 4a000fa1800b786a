#pragma once
// "IPv6 Rule (CPU Filter)": rules of the CPU filter's IPv6 profiles. A rule matches a traffic
// class, a flow label (8 hexadecimal digits, its object's 4 octets) and source and destination
// addresses (32 digits each).

#include "features/acl/cpu_filter_rule_page.h"

class TCPUFilterIPV6RuleForm : public TCpuFilterRulePage {
    Q_OBJECT
public:
    explicit TCPUFilterIPV6RuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
};
