#pragma once
// Per VLAN, the ports multicast frames are forwarded to: the forward-all table (every group)
// and the forward-unregistered table (groups without a more specific entry). Each list of a
// VLAN shows in a panel under the tab of its own name, for the row clicked.

#include <QList>
#include <QStringList>

#include "pages/kit/feature_page.h"

class QLabel;
class QxListView;
class TStackingPortUitForm;

class TForwardPortsPage : public TFeaturePage {
    Q_OBJECT
public:
    void RefreshBtnClick();
    virtual void SetBtnClick() = 0;

protected:
    // tabs: the captions of the all, static and forbidden lists' tabs.
    TForwardPortsPage(const PageHost& host, const QxSNMPVarDesc* table, const QStringList& tabs);

    void FirstRead() override;
    void ShowCount();
    QxSNMPRequest2Edits* Binding() const { return binding_; }
    QxListView* List() const { return list_; }
    const QList<TStackingPortUitForm*>& Panels() const { return panels_; }

private:
    QxSNMPRequest2Edits* binding_;
    QxListView* list_;
    QLabel* count_;
    QList<TStackingPortUitForm*> panels_;  // all, static, forbidden
};

// "Set" writes the static and forbidden ports of the row clicked.
class TMulticastForwardingInformationForm : public TForwardPortsPage {
    Q_OBJECT
public:
    explicit TMulticastForwardingInformationForm(const PageHost& host);
    void SetBtnClick() override;
};

// Shows the lists only: its panels stay disabled and "Set" reads the table again.
class TForwardUnregisteredInformationForm : public TForwardPortsPage {
    Q_OBJECT
public:
    explicit TForwardUnregisteredInformationForm(const PageHost& host);
    void SetBtnClick() override;
};
