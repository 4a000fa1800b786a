#pragma once
// "IP Rule": the rules of the IP profiles. A rule matches a VLAN, source and destination
// addresses, a DSCP and one protocol with its fields (the protocol list, when checked, decides
// which of type, code, ports, flags, protocol ID and user mask go out); it denies, permits or
// mirrors, may set a priority and rewrite the DSCP, limits the ingress rate, and applies on the
// ports ticked. An Edit writes the port boxes as they show, as on the Ethernet rule page.

#include "features/acl/acl_rule_page.h"

class TIPRuleForm : public TAclRulePage {
    Q_OBJECT
public:
    explicit TIPRuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
    std::set<int> ExtraExclusions() const override;
    void CheckAllClick() override;
    void ResetExtras() override;
    void RowSelectedExtras() override;

private:
    void EnableProtocolFields();
};
