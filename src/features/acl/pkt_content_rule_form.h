#pragma once
// "Packet Content Rule": the rules of the packet-content profiles (profile IDs 1 to 6, access IDs
// 1 to 128). A rule gives the 4 octets (8 hexadecimal digits) each chunk of its profile must hold;
// the chunk numbers are the profile's, shown and never written. It denies, permits or mirrors,
// may set a priority and rewrite the DSCP, limits the ingress rate, and applies on the ports
// ticked.

#include "features/acl/acl_rule_page.h"

class TPktContentRuleForm : public TAclRulePage {
    Q_OBJECT
public:
    explicit TPktContentRuleForm(const PageHost& host);

protected:
    bool CheckRule() override;
    void CheckAllClick() override;
    void ResetExtras() override;
};
