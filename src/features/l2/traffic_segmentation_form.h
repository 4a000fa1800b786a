#pragma once
// Traffic segmentation: for each port, the ports it may forward to, edited for the row clicked.

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QxListView;
class TStackingPortUitForm;

class TTrafficSegmentationForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TTrafficSegmentationForm(const PageHost& host);

    void BT_GetClick();
    void BT_SetClick();
    void StopBtnClick();
    void LV_TrafficForwardClick();

protected:
    void FirstRead() override;

private:
    void ClearEditors();

    QxSNMPRequest2Edits* segments_;
    DataCompleteFlag complete_;
    QxListView* LV_TrafficForward;
    QLineEdit* Combo_Port;
    QLineEdit* Combo_Unit;
    QLabel* ST_Port;
    TStackingPortUitForm* forwardPorts_;
    QPushButton* BT_Get;
    QPushButton* BT_Set;
    QPushButton* StopBtn;
    QStatusBar* StatusBar1;
};
