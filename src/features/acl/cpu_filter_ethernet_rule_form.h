#pragma once
// "Ethernet Rule (CPU Filter)": rules of the CPU filter's Ethernet profiles. A rule matches a
// VLAN (which an Add requires), MAC addresses, an 802.1p priority and an Ethernet type.

#include "features/acl/cpu_filter_rule_page.h"

class TCPUFilterEthernetRuleForm : public TCpuFilterRulePage {
    Q_OBJECT
public:
    explicit TCPUFilterEthernetRuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
};
