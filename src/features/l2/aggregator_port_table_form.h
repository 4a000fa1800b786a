#pragma once
// The LACP settings of each port: the actor's and the partner's administrative key, the
// partner's system ID and the two administrative state bit maps, edited for the row clicked.

#include <QList>

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QxListView;

class TAggregatorPortTableForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TAggregatorPortTableForm(const PageHost& host);

    void GetBtnClick();
    void btnEditClick();
    void btnStopClick();
    void ListView1Click();

protected:
    void FirstRead() override;
    bool CanClose() override;

private:
    void ClearEditors();
    void EnableEditors();
    // The boxes of the two administrative states, the ones the user sees and edits.
    QList<QCheckBox*> AdminStateBoxes() const;

    QxSNMPRequest2Edits* ports_;
    DataCompleteFlag complete_;
    QxListView* ListView1;
    QPlainTextEdit* Memo1;
    QLineEdit* edtActorKey;
    QLineEdit* edtPartnerID;
    QLineEdit* edtPartnerKey;
    QList<QCheckBox*> stateBoxes_;  // CheckBox1 to CheckBox32; 9-16 and 25-32 on the hidden tabs
    QPushButton* GetBtn;
    QPushButton* btnEdit;
    QPushButton* btnStop;
    QPushButton* btnClose;
};
