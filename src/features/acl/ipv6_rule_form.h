#pragma once
// "IPv6 Rule": the rules of the IPv6 profiles. A rule matches a traffic class, a flow label (8
// hexadecimal digits, the object's 4 octets) and source and destination addresses (32 digits
// each); it denies, permits or mirrors, may set a priority and rewrite the DSCP, limits the
// ingress rate, and applies on the ports ticked. Edit follows the row status list: createAndGo
// adds (so the selected rule itself is a duplicate), destroy deletes whatever its box shows, any
// other writes the checked fields and the port list.

#include "features/acl/acl_rule_page.h"

class TIpv6RuleForm : public TAclRulePage {
    Q_OBJECT
public:
    explicit TIpv6RuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
    void EditButtonClick() override;
    void CheckAllClick() override;
    void ClearChecksClick() override;
    void ResetExtras() override;
};
