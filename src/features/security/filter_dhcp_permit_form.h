#pragma once
// Layer 2 Management > Filter Management > Filter DHCP Permit Table: the DHCP servers whose
// answers reach a client, each pair with the ports where it applies. Add needs a port of the
// switch ticked, then the server's address and the client's MAC address; Delete writes destroy
// alone. A permit is never changed in place.

#include "features/security/ip_mac_table_page.h"

class TFilterDHCPPermitForm : public TIpMacTablePage {
    Q_OBJECT
public:
    explicit TFilterDHCPPermitForm(const PageHost& host);

private:
    bool CheckAdd() override;
};
