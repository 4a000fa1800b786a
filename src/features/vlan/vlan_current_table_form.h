#pragma once
// VLAN > 802.1Q > 802.1Q VLAN > Current Table: the VLANs the switch has in use, read-only. A
// selected VLAN shows its index and its current egress and untagged ports; the page also shows
// how many VLANs have been deleted.

#include "pages/kit/feature_page.h"

class QLabel;
class QxListView;
class TStackingPortUitForm;

class TVLanCurrentTableForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TVLanCurrentTableForm(const PageHost& host);

private slots:
    void RefreshBtnClick();
    void LV_dot1qVlanCurrentEntrySelectItem();

protected:
    void FirstRead() override { RefreshBtnClick(); }

private:
    void ClearEditors();

    QxSNMPRequest2Edits* table_ = nullptr;
    QxSNMPRequest2Edits* deletes_ = nullptr;
    QxListView* list_ = nullptr;
    QLabel* vlanIndex_ = nullptr;
    TStackingPortUitForm* egress_ = nullptr;
    TStackingPortUitForm* untagged_ = nullptr;
};
