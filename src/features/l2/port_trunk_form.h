#pragma once
// Port trunk groups: up to five groups, each a master port and two to eight member ports,
// static or LACP. Add creates a group (createAndGo, and then enable when "Status" says so),
// Set rewrites the selected one, Delete destroys it; the "Active Ports" tab shows the members
// that carry traffic.

#include <optional>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QxListView;
class TStackingPortUitForm;

class TPortTrunkForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TPortTrunkForm(const PageHost& host);

    void BT_GetClick();
    void BT_SetClick();
    void SetBtnClick();
    void BT_DeleteClick();
    void LV_PortTrunkClick();

protected:
    void FirstRead() override;

private:
    void ClearEditors();
    // The buttons and the index field as after a refresh: ready to add a group.
    void ReadyToAdd();
    void AfterFailedWrite(const QString& message);
    // The master port typed in PortEdit, or nothing after "set valid master port".
    std::optional<int> MasterPortOrRefuse();
    bool MasterPortTicked(int port);
    bool MemberCountAllowed();
    bool IndexInList(const QString& index) const;
    bool MasterPortInList(int port) const;
    void SelectState(const QString& label);

    const int portCount_;  // of the one unit the switch has
    QxSNMPRequest2Edits* trunks_;
    QxListView* LV_PortTrunk;
    QLineEdit* ED_Index;
    QLineEdit* PortEdit;
    QLineEdit* ED_MasterPort;
    QLineEdit* UnitEdit;
    QComboBox* ComboBox1;
    QComboBox* Combo_Type;
    QComboBox* Combo_State;
    TStackingPortUitForm* memberPorts_;
    TStackingPortUitForm* activePorts_;
    QPushButton* BT_Get;
    QPushButton* BT_Set;
    QPushButton* BT_Delete;
    QPushButton* SetBtn;
    QPushButton* BT_Close;
    QStatusBar* StatusBar1;
};
