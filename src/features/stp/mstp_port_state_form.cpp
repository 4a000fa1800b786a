/*
 * Builds an MSTP port table page and a modal edit dialog whose controls are bound to the table
 * binding's columns, so the dialog shows a row's values and a write takes them back. The dialog's
 * Set runs the page's WritePort through the callback given at construction. complete_ tracks
 * whether the table read has finished, and Refresh, Edit and closing the page wait for it. The STP
 * version scalar is read alongside the table and decides how WritePort splits the write into SETs.
 */
#include "features/stp/mstp_port_state_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/stp.h"
#include "features/stp/stp_widgets.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

namespace {

namespace port = ksw::catalogue::mstp_port;

// 300 hundredths gives each table request three seconds.
constexpr int kTimeout = 300;  // hundredths of a second

}  // namespace

// write_ is what Set runs; an empty callback makes Set do nothing.
TMSTPPortStateEditForm::TMSTPPortStateEditForm(QWidget* parent, std::function<void()> write)
    : TPageDialog(parent), write_(std::move(write))
{
    setObjectName(QStringLiteral("TMSTPPortStateEditForm"));
    setWindowTitle(QStringLiteral("MSTP Port State Edit "));
    setModal(true);
    auto edit = [this](const char* name) { return NewNamed<QLineEdit>(this, name); };
    auto combo = [this](const char* name) { return NewNamed<QComboBox>(this, name); };
    edtPortIndex = edit("edtPortIndex");
    edtAdminHelloTime = edit("edtAdminHelloTime");
    edtOperHelloTime = edit("edtOperHelloTime");
    cbxPortEnable = combo("cbxPortEnable");
    edtExtPathCost = edit("edtExtPathCost");
    cbxMigration = combo("cbxMigration");
    cbxAdminEdgePort = combo("cbxAdminEdgePort");
    cbxOperEdgePort = combo("cbxOperEdgePort");
    cbxAdminP2P = combo("cbxAdminP2P");
    cbxOperP2P = combo("cbxOperP2P");
    cbxSTPlbd = combo("cbxSTPlbd");
    // Kept bound to BPDU filtering but never shown, and left out of the layout rows below.
    cbxSTPlbd->hide();
    cbxSTPRole = combo("cbxSTPRole");
    cbxSTPTCN = combo("cbxSTPTCN");
    btnEdit = NewNamed<QPushButton>(this, "btnEdit", QStringLiteral("Set"));
    btnClose = NewNamed<QPushButton>(this, "btnClose", QStringLiteral("Close"));

    auto* grid = new QGridLayout(this);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Port Index", edtPortIndex},       {"Admin Hello Time", edtAdminHelloTime},
        {"Operate Hello Time", edtOperHelloTime}, {"Port Enable", cbxPortEnable},
        {"External Path Cost", edtExtPathCost},   {"Migration", cbxMigration},
        {"Admin Edge", cbxAdminEdgePort},         {"Operate Edge", cbxOperEdgePort},
        {"Admin P2P", cbxAdminP2P},               {"Operate P2P", cbxOperP2P},
        {"Restricted Role", cbxSTPRole},          {"Restricted TCN", cbxSTPTCN},
    };
    int row = 0;
    for (const auto& [label, control] : rows) {
        grid->addWidget(new QLabel(QLatin1String(label), this), row, 0);
        grid->addWidget(control, row++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnEdit);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, row, 0, 1, 2);

    connect(btnEdit, &QPushButton::clicked, this, Guarded([this] { btnEditClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TMSTPPortStateEditForm::btnEditClick()
{
    if (write_) write_();
}

// Each time the dialog shows, the index and operational fields are disabled; they only display
// what the switch reports.
void TMSTPPortStateEditForm::showEvent(QShowEvent* event)
{
    TPageDialog::showEvent(event);
    for (QWidget* computed : std::initializer_list<QWidget*>{edtPortIndex, edtOperHelloTime, cbxOperEdgePort, cbxOperP2P})
        computed->setEnabled(false);
}

TMSTPPortStateForm::TMSTPPortStateForm(const PageHost& host) : TFeaturePage(host, {640, 420})
{
    lvMSTPPortState = NewNamed<QxListView>(this, "lvMSTPPortState");
    btnRefresh = NewNamed<QPushButton>(this, "btnRefresh", QStringLiteral("Refresh"));
    btnEdit = NewNamed<QPushButton>(this, "btnEdit", QStringLiteral("Edit"));
    btnEdit->setEnabled(false);
    btnStop = NewNamed<QPushButton>(this, "btnStop", QStringLiteral("Stop"));
    btnClose = NewNamed<QPushButton>(this, "btnClose", QStringLiteral("Close"));
    memMsg = NewNamed<QPlainTextEdit>(this, "memMsg");
    memMsg->setReadOnly(true);
    memMsg->setMaximumHeight(80);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnRefresh, btnEdit, btnStop, btnClose}) buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(lvMSTPPortState, 1);
    top->addLayout(buttons);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top, 1);
    page->addWidget(memMsg);

    // One edit dialog, parented to the page, is built here and reused for every edit.
    editForm_ = new TMSTPPortStateEditForm(this, [this] { WritePort(); });

    ports_ = AddBinding(ksw::catalogue::kMstpPortTable.data(), VarListKind::TableU, 1);
    ports_->Request().Timeout = kTimeout;
    ports_->SetStatusTarget(memMsg);
    ports_->SetListView(lvMSTPPortState);
    // complete_ follows this binding, so only the table read decides whether the page is complete.
    complete_.Track(ports_);
    ports_->BindEdits(port::kPort, QStringLiteral("%u"), {editForm_->edtPortIndex});
    ports_->BindEdits(port::kOperHelloTime, QStringLiteral("%u"), {editForm_->edtOperHelloTime});
    ports_->BindEdits(port::kAdminHelloTime, QStringLiteral("%u"), {editForm_->edtAdminHelloTime});
    ports_->BindComboBox(port::kPortEnable, editForm_->cbxPortEnable);
    ports_->BindEdits(port::kExternalPathCost, QStringLiteral("%u"), {editForm_->edtExtPathCost});
    ports_->BindComboBox(port::kMigration, editForm_->cbxMigration);
    ports_->BindComboBox(port::kAdminEdge, editForm_->cbxAdminEdgePort);
    ports_->BindComboBox(port::kOperEdge, editForm_->cbxOperEdgePort);
    ports_->BindComboBox(port::kAdminP2P, editForm_->cbxAdminP2P);
    ports_->BindComboBox(port::kOperP2P, editForm_->cbxOperP2P);
    ports_->BindComboBox(port::kBpduFiltering, editForm_->cbxSTPlbd);
    ports_->BindComboBox(port::kRestrictedRole, editForm_->cbxSTPRole);
    ports_->BindComboBox(port::kRestrictedTcn, editForm_->cbxSTPTCN);
    ports_->SetConstraintOwner(editForm_);
    // Read in passing, before the table: its errors are the page's lines.
    version_ = AddBinding(ksw::catalogue::kStpVersion.data(), VarListKind::ScalarGroup, 0);
    // Synchronous, so the version is in hand before the table Get starts.
    version_->Mode = QxSNMPRequest2Controls::ModeSync;

    // Edit is enabled only while a row is selected.
    new ListPageState(this, lvMSTPPortState, [this] { btnEdit->setEnabled(lvMSTPPortState->SelectedRow() >= 0); });
    connect(lvMSTPPortState, &QxListView::DoubleClicked, this, Guarded([this] { btnEditClick(); }));
    connect(btnRefresh, &QPushButton::clicked, this, Guarded([this] { btnRefreshClick(); }));
    connect(btnEdit, &QPushButton::clicked, this, Guarded([this] { btnEditClick(); }));
    connect(btnStop, &QPushButton::clicked, this, Guarded([this] { btnStopClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TMSTPPortStateForm::FirstRead()
{
    ReadAll();
}

void TMSTPPortStateForm::btnRefreshClick()
{
    // A Refresh during an unfinished read does nothing.
    if (complete_.Complete()) ReadAll();
}

void TMSTPPortStateForm::ReadAll()
{
    GuardedStatus(ports_, [this] {
        try {
            // The version is read first unless it is busy; a busy table returns before complete_
            // is cleared.
            if (!version_->Busy()) ReadVersion();
            if (ports_->Busy()) return;
            complete_.Clear();
            ports_->Request().Enabled = true;
            ports_->Get();
        } catch (...) {
            complete_.Set();  // no read runs: the page may edit and close again
            throw;
        }
    });
}

void TMSTPPortStateForm::btnEditClick()
{
    if (lvMSTPPortState->SelectedRow() < 0) return;
    // A row must be selected and the table read finished before the dialog opens.
    if (!complete_.ReadyToWrite(this, {ports_})) return;
    editForm_->setWindowTitle(QStringLiteral("Port State Information(Edit): ") + Host().agentAddress);
    // exec blocks until WritePort accepts the dialog or Close rejects it.
    editForm_->exec();
    btnEdit->setEnabled(false);
    // The version is read again after every edit, so the next WritePort splits by a fresh value.
    if (!version_->Busy()) GuardedStatus(ports_, [this] { ReadVersion(); });
}

void TMSTPPortStateForm::btnStopClick()
{
    StopBindings({ports_});
}

bool TMSTPPortStateForm::CanClose()
{
    // Closing is refused with a message while the table read is unfinished.
    if (complete_.Complete()) return true;
    ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
    return false;
}

void TMSTPPortStateForm::ReadVersion()
{
    version_->Get();
}

void TMSTPPortStateForm::WritePort()
{
    try {
        // RaiseIfBusy throws AppException while the table is busy; catching it here means nothing
        // is written.
        ports_->RaiseIfBusy();
    } catch (const AppException&) {
        return;  // the dialog stays open until the read is done
    }
    // Any text other than "stp" or "rstp", empty included, takes the MSTP path.
    const QString version = version_->Vars().Get(0).Value;
    std::vector<WriteStep> steps;
    if (version == QLatin1String("stp") || version == QLatin1String("rstp")) {
        // One step that excludes the admin hello time: every other column goes in a single SET,
        // and the admin hello time is not written.
        steps = {{ports_, {port::kAdminHelloTime}}};
    } else {
        // MSTP: the admin hello time on its own, then every other setting.
        std::vector<int> allButHelloTime;
        // In the first step every column but the admin hello time is excluded, so it is written
        // alone; the second step excludes only it.
        for (int i = 0; i < ports_->Vars().GetCount(); ++i)
            if (i != port::kAdminHelloTime) allButHelloTime.push_back(i);
        steps = {{ports_, allButHelloTime}, {ports_, {port::kAdminHelloTime}}};
    }
    ports_->Request().Enabled = true;
    try {
        // The table is read again after the steps.
        RunWriteSequence({.steps = steps, .reread = ports_, .nothingChosen = {}});
    } catch (const std::exception& e) {
        // After a failed write the page counts as complete, so it can edit and close again, and
        // the error shows as a Set status line.
        complete_.Set();
        ports_->ShowStatus(QString::fromLocal8Bit(e.what()), QxSNMPRequest2Controls::OperationSet);
    }
    // The dialog closes whether the writes succeeded or a std::exception was caught above.
    editForm_->accept();
}
