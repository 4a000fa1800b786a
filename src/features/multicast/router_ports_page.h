#pragma once
// The IGMP and MLD router-port pages: per VLAN the static ports (written), the ports learnt
// from queries (read) and the forbidden ports (written), each list in a panel on its own tab.
// A row click fills the VLAN's texts and panels and enables "Set"; "Set" writes the static and
// forbidden lists of that VLAN and reads the table again.

#include <QList>

#include "features/multicast/table_page_layout.h"
#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class QLabel;
class QPushButton;
class QxListView;
class TStackingPortUitForm;

struct RouterPortsTable {
    const QxSNMPVarDesc* table;
    int vid;
    int vlanName;  // -1: the table has no name
    int staticPorts;
    int dynamicPorts;
    int forbiddenPorts;
};

class TRouterPortsPage : public TFeaturePage {
    Q_OBJECT
public:
    void btnGetClick();
    void btnSetClick();
    void btnStopClick();
    void ListView1Click();

protected:
    // vidLabel: the caption beside the VLAN's number; area: where the outcome lines go.
    TRouterPortsPage(const PageHost& host, const RouterPortsTable& table, const QString& vidLabel, MessageArea area);

    void FirstRead() override;
    const DataCompleteFlag& Complete() const { return complete_; }

private:
    void ClearEditors();

    QxSNMPRequest2Edits* binding_;
    DataCompleteFlag complete_;
    QxListView* list_;
    QList<QLabel*> texts_;
    QList<TStackingPortUitForm*> panels_;  // static, dynamic, forbidden
    QPushButton* btnSet_;
};

class TIGMPRouterPortsForm : public TRouterPortsPage {
    Q_OBJECT
public:
    explicit TIGMPRouterPortsForm(const PageHost& host);
};

class TMLD_SnoopingRouterPortsForm : public TRouterPortsPage {
    Q_OBJECT
public:
    explicit TMLD_SnoopingRouterPortsForm(const PageHost& host);

protected:
    bool CanClose() override;
};
