#pragma once
// IGMP multicast VLANs: one row per VLAN with its name, state, replace source address, profile
// list and three port lists, of which a write carries only the one "Ports Type" names. Add
// creates a row from its VID, name and profile list; Set writes the row; Delete destroys it.

#include <QList>
#include <optional>
#include <vector>

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QxListView;
class TStackingPortUitForm;

class TIGMPMulticastVlanForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TIGMPMulticastVlanForm(const PageHost& host);

    void btnGetClick();
    void btnAddClick();
    void btnSetClick();
    void btnDeleteClick();
    void LV_IGMPMulticastVlanEntryClick();
    void ComboPortTypeChange();

protected:
    void FirstRead() override;
    bool CanClose() override;

private:
    // The port list "Ports Type" names (its descriptor position), if it names one.
    std::optional<int> ChosenPortList() const;
    // Enables the chosen list's panel and disables the others; without a choice, leaves them.
    void ApplyPortType();
    // The lists a write leaves out: the two "Ports Type" does not name.
    std::vector<int> PortListsNotChosen() const;
    // The replace source address and the profile list as the user gave them: false, with the
    // message shown and the field focused, when one is not valid.
    bool ReplaceAddressAndProfilesValid();
    void ClearEditors();
    void ShowRowButtons(bool rowSelected);

    QxSNMPRequest2Edits* table_;
    DataCompleteFlag complete_;
    QxListView* list_;
    QLineEdit* vlanIdEdit_;
    QLineEdit* vlanNameEdit_;
    QLineEdit* replaceIpEdit_;
    QLineEdit* profileIdListEdit_;
    QComboBox* stateBox_;
    QComboBox* typeBox_;
    QComboBox* statusBox_;
    QComboBox* replacePriorityBox_;
    QComboBox* portTypeBox_;
    QTabWidget* portTabs_;
    QList<TStackingPortUitForm*> panels_;  // source, member, tag member
    QPushButton* btnSet_;
    QPushButton* btnAdd_;
    QPushButton* btnDelete_;
};
