#pragma once
// Security Management > IP-MAC Binding > IP-MAC Binding Table: the hosts the switch admits only
// from their MAC address and ports. Add writes the MAC address, createAndGo and the ports at the
// host's IP address; Edit writes them with the selected row's status; Delete writes the MAC
// address and destroy, never the ports.

#include "features/security/ip_mac_table_page.h"

class TIPMACBindingForm : public TIpMacTablePage {
    Q_OBJECT
public:
    explicit TIPMACBindingForm(const PageHost& host);

private:
    void btnEditClick();
};
