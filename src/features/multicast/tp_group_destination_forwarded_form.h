#pragma once
// The groups the bridge has learnt, per VLAN and group MAC address, with the ports each is
// forwarded to and those GMRP learnt; read-only.

#include <QList>

#include "pages/kit/feature_page.h"

class QxListView;
class TStackingPortUitForm;

class TTpGroupDestinationForwardedForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TTpGroupDestinationForwardedForm(const PageHost& host);

    void RefreshBtnClick();

protected:
    void FirstRead() override;

private:
    QxSNMPRequest2Edits* binding_;
    QxListView* list_;
    QList<TStackingPortUitForm*> panels_;  // egress, learnt
};
