#pragma once
// "Ethernet Information Rule": the rules of the Ethernet profiles. A rule matches a VLAN, MAC
// addresses, an 802.1p priority and an Ethernet type; it denies, permits or mirrors, may set a
// priority and rewrite the DSCP, limits the ingress rate, and applies on the ports ticked (an
// Edit writes the port boxes as they show).

#include "features/acl/acl_rule_page.h"

class TEthernetInformationRuleForm : public TAclRulePage {
    Q_OBJECT
public:
    explicit TEthernetInformationRuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
    void CheckAllClick() override;
    void ResetExtras() override;
};
