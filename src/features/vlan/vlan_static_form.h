#pragma once
// VLAN > 802.1Q > 802.1Q VLAN > Static Table: the static VLANs with their egress, forbidden and
// untagged ports.
//   Set   writes the selected VLAN's egress, forbidden and untagged ports and its status, one
//         object per write in that order, and stops at the first refusal; the name is not
//         written, so it is read-only while a row is selected, and so is the VLAN ID, which
//         names the row the writes go to.
//   Add   creates the VLAN typed in (1 to 4094) in one write of its name, egress and untagged
//         ports; forbidden ports are not written, so their tab is closed until a row is chosen.
//   Delete destroys the selected VLAN.
// Each write is followed by one read of the table; none starts while a read runs.

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"
#include "pages/kit/write_sequence.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QxListView;
class TStackingPortUitForm;

class TVlanStaticForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TVlanStaticForm(const PageHost& host);

private slots:
    void RefreshBtnClick();
    void SetBtnClick();
    void AddBtnClick();
    void DeleteBtnClick();
    void btnStopClick();
    void LV_dot1qVlanStaticEntrySelectItem();

protected:
    void FirstRead() override;
    bool CanClose() override;

private:
    void BuildWidgets();
    void BindTable();
    void ReadTable();
    void ReadNextFree();
    void WriteAndRead(const std::vector<WriteStep>& steps);
    void SelectStatus(int value);
    void ClearEditors();
    // Set and Delete for a selected VLAN, Add and the new VLAN's fields otherwise.
    void ShowSelection(bool rowSelected);

    QxSNMPRequest2Edits* table_ = nullptr;
    QxSNMPRequest2Edits* nextFree_ = nullptr;
    DataCompleteFlag complete_;
    bool nextFreeAfterTable_ = false;

    QxListView* list_ = nullptr;
    QLineEdit* vlanId_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* status_ = nullptr;
    QLabel* nextFreeText_ = nullptr;
    QTabWidget* portTabs_ = nullptr;
    TStackingPortUitForm* egress_ = nullptr;
    TStackingPortUitForm* forbidden_ = nullptr;
    TStackingPortUitForm* untagged_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QPushButton* setBtn_ = nullptr;
    QPushButton* addBtn_ = nullptr;
    QPushButton* deleteBtn_ = nullptr;
};
