#pragma once
// Security Management > Safeguard Engine > Safeguard Control: the thresholds at which the switch
// starts and stops guarding its CPU, its mode and its alarm. Set writes each checked object in a
// SET of its own, the thresholds in the order that keeps the switch's rising threshold above its
// falling threshold after every SET: falling first when both go and the falling threshold goes
// down, rising first otherwise. Then it reads everything again.

#include <QString>
#include <vector>

#include "pages/kit/feature_page.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TSafeguardCtrlForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TSafeguardCtrlForm(const PageHost& host);

protected:
    void FirstRead() override { btnGetClick(); }

private:
    void btnGetClick();
    void btnSetClick();
    void ChangeSetState();
    void SetChecks(bool checked);
    QCheckBox* CheckOf(int object) const;
    // The checks before a write, in order; false after the message box.
    bool CheckThresholds();
    // The checked objects in the order they are written.
    std::vector<int> WriteOrder() const;

    QxSNMPRequest2Edits* binding_;
    QCheckBox* ckRising;
    QCheckBox* ckFalling;
    QCheckBox* ckMode;
    QCheckBox* ckAlarm;
    QLineEdit* edtRising;
    QLineEdit* edtFalling;
    QPushButton* btnSet;
    QString fallingAsRead_;  // the falling threshold the switch held at the last read
};
