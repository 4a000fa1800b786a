#pragma once
// The groups the switch has learnt by IGMP and MLD snooping, read-only: the table, and for the
// row clicked its addresses and times in texts and its port maps in panels. Each page reads at
// creation and again on "Refresh"; its outcome lines go to its status bar.

#include <QList>
#include <vector>

#include "pages/kit/feature_page.h"

class QWidget;
class QxListView;
class TStackingPortUitForm;

// A detail of the row: a static text, or a read-only field with its format.
struct GroupDetail {
    int var;
    const char* label;
    const char* name;
    const char* format = nullptr;  // set: an edit field
};

struct GroupPorts {
    int var;
    const char* tab;  // null: the only panel, without a tab
};

struct SnoopedGroupsTable {
    const QxSNMPVarDesc* table;
    uint8_t kind;
    int indexCount;
    std::vector<GroupDetail> details;
    std::vector<GroupPorts> ports;
};

class TSnoopedGroupsPage : public TFeaturePage {
    Q_OBJECT
public:
    void btnGetClick();
    void ListView1Click();

protected:
    TSnoopedGroupsPage(const PageHost& host, const SnoopedGroupsTable& table);
    void FirstRead() override;

private:
    void ClearEditors();

    QxSNMPRequest2Edits* binding_;
    QxListView* list_;
    QList<QWidget*> details_;
    QList<TStackingPortUitForm*> panels_;
};

class TIGMP_SnoopingGroupTableForm : public TSnoopedGroupsPage {
    Q_OBJECT
public:
    explicit TIGMP_SnoopingGroupTableForm(const PageHost& host);
};

class TMLD_SnoopingGroupTableForm : public TSnoopedGroupsPage {
    Q_OBJECT
public:
    explicit TMLD_SnoopingGroupTableForm(const PageHost& host);
};

class TMLD_SnoopingGroupForm : public TSnoopedGroupsPage {
    Q_OBJECT
public:
    explicit TMLD_SnoopingGroupForm(const PageHost& host);
};
