#pragma once
// "Multiple Config Control": the switch's stored configurations, one row per ID, and the dialog
// TMultiConfigControlEditForm that writes an action for the selected one. Activating a
// configuration keeps the user waiting while the switch loads it.

#include <QDialog>

#include "pages/kit/feature_page.h"
#include "pages/kit/page_dialog.h"

class QComboBox;
class QPushButton;
class QxListView;
class QxSNMPRequest2Edits;

class TMultiConfigControlEditForm : public TPageDialog {
    Q_OBJECT
public:
    TMultiConfigControlEditForm(QWidget* page, QxSNMPRequest2Edits* binding);

    QComboBox* cbxCtrlID;
    QComboBox* cbxCfgAction;

public slots:
    void btnSetClick();

private:
    QxSNMPRequest2Edits* binding_;
};

class TMultipleConfigControlForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TMultipleConfigControlForm(const PageHost& host);

public slots:
    void btnGetClick();
    void btnEditClick();

protected:
    void FirstRead() override;

private:
    QxListView* ListView1;
    QPushButton* btnEdit;
    QxSNMPRequest2Edits* binding_;
    TMultiConfigControlEditForm* dialog_;
};
