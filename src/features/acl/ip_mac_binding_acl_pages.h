#pragma once
// Layer 2 Management > Access Control Information, the hidden IP-MAC binding entries: the access
// profiles and rules through which the switch enforces its IP-MAC-port bindings, shown as the
// switch keeps them. Each page only reads.

#include "features/acl/acl_view_page.h"

// The binding's Ethernet profiles: whether they match on the Ethernet type.
class TIBPACLEtherMaskForm : public TAclViewPage {
    Q_OBJECT
public:
    explicit TIBPACLEtherMaskForm(const PageHost& host);
};

// The binding's IP profiles: the source MAC and IP masks.
class TIBPIPMaskForm : public TAclViewPage {
    Q_OBJECT
public:
    explicit TIBPIPMaskForm(const PageHost& host);
};

// The binding's Ethernet rules: the Ethernet type, deny or permit, and the ports.
class TIBPEtherRuleForm : public TAclViewPage {
    Q_OBJECT
public:
    explicit TIBPEtherRuleForm(const PageHost& host);
};

// The binding's IP rules: the bound host's MAC and IP address, deny or permit, and the ports.
class TIBPIPRuleForm : public TAclViewPage {
    Q_OBJECT
public:
    explicit TIBPIPRuleForm(const PageHost& host);
};
