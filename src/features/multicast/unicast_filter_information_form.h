#pragma once
// Static unicast addresses (the Q-BRIDGE static unicast table): a row per VID, MAC address and
// receive port with the ports the address may go to. "Add" makes a permanent entry from the
// editors, "Delete" makes the row clicked invalid, which removes it.

#include "features/multicast/static_address_editors.h"
#include "pages/kit/feature_page.h"

class QLabel;
class QPushButton;
class QxListView;
class TStackingPortUitForm;

class TUnicastFilterInformationForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TUnicastFilterInformationForm(const PageHost& host);

    void RefreshBtnClick();
    void SetBtnClick();  // "Add"
    void DeleteBtnClick();
    void LV_dot1qStaticUnicastEntryClick();

protected:
    void FirstRead() override;

private:
    void ClearEditors();
    void ShowRowButtons(bool rowSelected);
    void ShowCount();

    QxSNMPRequest2Edits* binding_;
    QxListView* list_;
    QLabel* count_;
    StaticAddressEditors editors_;
    TStackingPortUitForm* panel_;
    QPushButton* addBtn_;
    QPushButton* deleteBtn_;
};
