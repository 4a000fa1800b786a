#pragma once
// "Port State Information": the MSTP settings of every port, one row each, edited in a dialog
// that the page makes once and shows for the selected row. What a Set sends depends on the
// bridge's version: an STP or RSTP bridge never gets a port's admin hello time; an MSTP bridge
// gets it first on its own, then the other settings.

#include <functional>

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"
#include "pages/kit/page_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QxListView;

class TMSTPPortStateEditForm : public TPageDialog {
    Q_OBJECT
public:
    // `write` runs on "Set"; it closes the dialog when it is done.
    TMSTPPortStateEditForm(QWidget* parent, std::function<void()> write);

    QLineEdit* edtPortIndex;
    QLineEdit* edtOperHelloTime;
    QLineEdit* edtAdminHelloTime;
    QComboBox* cbxPortEnable;
    QLineEdit* edtExtPathCost;
    QComboBox* cbxMigration;
    QComboBox* cbxAdminEdgePort;
    QComboBox* cbxOperEdgePort;
    QComboBox* cbxAdminP2P;
    QComboBox* cbxOperP2P;
    QComboBox* cbxSTPlbd;  // hidden
    QComboBox* cbxSTPRole;
    QComboBox* cbxSTPTCN;

public slots:
    void btnEditClick();

protected:
    // The index and the values the switch works out stay read-only.
    void showEvent(QShowEvent* event) override;

private:
    std::function<void()> write_;
    QPushButton* btnEdit;
    QPushButton* btnClose;
};

class TMSTPPortStateForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TMSTPPortStateForm(const PageHost& host);

public slots:
    void btnRefreshClick();
    void btnEditClick();
    void btnStopClick();

protected:
    void FirstRead() override;
    bool CanClose() override;

private:
    // The edit dialog's Set: the port's row as the bridge's version allows, then one read.
    void WritePort();
    // The version, then the table (which runs on while the page is used).
    void ReadAll();
    void ReadVersion();

    QxSNMPRequest2Edits* ports_;
    QxSNMPRequest2Edits* version_;
    DataCompleteFlag complete_;
    TMSTPPortStateEditForm* editForm_;

    QxListView* lvMSTPPortState;
    QPushButton* btnRefresh;
    QPushButton* btnEdit;
    QPushButton* btnStop;
    QPushButton* btnClose;
    QPlainTextEdit* memMsg;
};
