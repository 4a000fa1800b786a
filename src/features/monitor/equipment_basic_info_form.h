#pragma once
// "Basic Information" of the equipment: what the switch is equipped with ("Equipment Capacity",
// as the agent states it) and its stacking topology. Read-only; "Refresh" reads again.

#include "pages/kit/feature_page.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TEquipmentBasicInfoForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TEquipmentBasicInfoForm(const PageHost& host);

protected:
    void FirstRead() override;

private:
    void BitBtn1Click();

    QxSNMPRequest2Edits* scalars_;
    QLineEdit* Edit1;
    QComboBox* cbxTopology;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QPushButton* bbtnSet;
};
