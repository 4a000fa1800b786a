#pragma once
// How the switch saves its log: at a time interval, on demand, or when a log is triggered. The
// interval is written only with the time-interval method.

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QStatusBar;

class TLogSaveControlForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TLogSaveControlForm(const PageHost& host);

    void btnRefreshClick();
    void btnSetClick();
    void cbxLogSaveMethodChange();

protected:
    void FirstRead() override;

private:
    QxSNMPRequest2Edits* logSave_;
    QComboBox* methodCombo_;
    QLineEdit* intervalEdit_;
    QStatusBar* statusBar_;
};
