#pragma once
// Security Management > IP-MAC Binding > IP-MAC Binding Blocked Table: the hosts the switch
// blocked because their address, MAC address or port broke a binding. Delete releases the
// selected host ("Blocked Status" 2) and reads the table again. Every status line is added to
// Memo1.

#include "pages/kit/feature_page.h"

class QPushButton;
class QxListView;

class TIpMacBindBlockedForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TIpMacBindBlockedForm(const PageHost& host);

protected:
    void FirstRead() override { btnGetClick(); }

private:
    void btnGetClick();
    void btnDeleteClick();
    void ListView1Click();

    QxSNMPRequest2Edits* binding_;
    QxListView* ListView1;
    QPushButton* btnDelete;
};
