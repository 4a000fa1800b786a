#pragma once
// Port mirroring: the target port that receives the copies, the ports whose incoming and
// outgoing traffic is copied, and whether mirroring runs. The target may be neither a source
// nor a member of an enabled trunk group, which the page reads beside the settings.

#include <QString>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QxListView;
class TStackingPortUitForm;

class TPortMirrorForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TPortMirrorForm(const PageHost& host);

    void BT_RefreshClick();
    void BT_SetClick();

protected:
    void FirstRead() override;

private:
    void ReadTrunks();
    void ShowTarget();  // PortEdit from the target as read
    bool TargetInEnabledTrunk(int port);
    void RefuseTarget();

    const int portCount_;  // of the one unit the switch has
    QxSNMPRequest2Edits* mirror_;
    QxSNMPRequest2Edits* trunks_;
    // Why the last read of the trunk groups failed; empty after one that succeeded.
    QString trunkReadError_;
    QLineEdit* PortEdit;
    QLineEdit* UnitEdit;
    QLineEdit* ET_TargetPort;
    QComboBox* State_Combox;
    TStackingPortUitForm* ingressPorts_;
    TStackingPortUitForm* egressPorts_;
    QxListView* LV_PortTrunk;
    QLineEdit* ED_MasterPort;
    TStackingPortUitForm* trunkMembers_;
    QPushButton* BT_Refresh;
    QPushButton* BT_Set;
    QStatusBar* StatusBar1;
};
