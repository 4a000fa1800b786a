#pragma once
// Static multicast addresses (the Q-BRIDGE static multicast table): a row per VID, group MAC
// address and receive port with its egress ports. "Add" makes a permanent entry, "Set" writes
// the egress ports of the row clicked, "Delete" makes it invalid, which removes it.

#include "features/multicast/static_address_editors.h"
#include "pages/kit/feature_page.h"

class QLabel;
class QPushButton;
class QxListView;
class TStackingPortUitForm;

class TMulticastFilterInformationForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TMulticastFilterInformationForm(const PageHost& host);

    void RefreshBtnClick();
    void AddBtnClick();
    void SetBtnClick();
    void DeleteBtnClick();
    void LV_dot1qStaticMulticastEntryClick();

protected:
    void FirstRead() override;

private:
    // After a write or a read: no row, editors empty, "Add" available.
    void ResetControls();
    void ShowCount();

    QxSNMPRequest2Edits* binding_;
    QxListView* list_;
    QLabel* count_;
    StaticAddressEditors editors_;
    TStackingPortUitForm* panel_;
    QPushButton* addBtn_;
    QPushButton* setBtn_;
    QPushButton* deleteBtn_;
};
