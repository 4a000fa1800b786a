#include "features/aaa/server_information_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/aaa.h"
#include "features/form_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kAddress = 0;
constexpr int kProtocol = 1;
constexpr int kPort = 2;
constexpr int kKey = 3;
constexpr int kTimeout = 4;
constexpr int kRetry = 5;
constexpr int kRowStatus = 6;
constexpr int kCreateAndGoItem = 3;
constexpr int kDestroyItem = 5;

}  // namespace

TServerInformationForm::TServerInformationForm(const PageHost& host) : TFeaturePage(host, {560, 440})
{
    setWindowTitle(QStringLiteral("Server Information Table"));
    table_ = AddBinding(kServerTable.data(), VarListKind::TableU, 2);
    table_->Mode = QxSNMPRequest2Controls::ModeSync;

    auto* fields = new QGridLayout;
    addressEdit_ = NamedEdit(this, "IPEdit");
    protocolCombo_ = NamedComboBox(this, "ProtocolComboBox");
    portEdit_ = NamedEdit(this, "PortEdit");
    keyEdit_ = NamedEdit(this, "KeyEdit");
    keyEdit_->setEchoMode(QLineEdit::Password);
    timeoutEdit_ = NamedEdit(this, "TimeoutEdit");
    retryEdit_ = NamedEdit(this, "RetryCEdit");
    rowCombo_ = NamedComboBox(this, "RowComboBox");
    AddCaptioned(fields, 0, 0, QStringLiteral("Server IP"), addressEdit_);
    AddCaptioned(fields, 0, 2, QStringLiteral("Server Auth Protocol"), protocolCombo_);
    AddCaptioned(fields, 1, 0, QStringLiteral("Server Auth Port"), portEdit_);
    AddCaptioned(fields, 1, 2, QStringLiteral("Server Auth Key"), keyEdit_);
    AddCaptioned(fields, 2, 0, QStringLiteral("Server Timeout"), timeoutEdit_);
    AddCaptioned(fields, 2, 2, QStringLiteral("Server Retry Count"), retryEdit_);
    AddCaptioned(fields, 3, 0, QStringLiteral("Server Row Status"), rowCombo_);
    table_->BindEdits(kAddress, QStringLiteral("%s{l16}"), {addressEdit_});
    table_->BindComboBox(kProtocol, protocolCombo_);
    table_->BindEdits(kPort, QStringLiteral("%i{n1x65535l5}"), {portEdit_});
    table_->BindEdits(kKey, QStringLiteral("%s{l254}"), {keyEdit_});
    table_->BindEdits(kTimeout, QStringLiteral("%i{n1x255l3}"), {timeoutEdit_});
    table_->BindEdits(kRetry, QStringLiteral("%i{n1x255l3}"), {retryEdit_});
    table_->BindComboBox(kRowStatus, rowCombo_);
    connect(keyEdit_, &QLineEdit::textEdited, this, [this] { keyTyped_ = true; });

    auto* getButton = NamedButton(this, "GetButton", QStringLiteral("Refresh"));
    editButton_ = NamedButton(this, "EditButton", QStringLiteral("Edit"));
    addButton_ = NamedButton(this, "AddButton", QStringLiteral("Add"));
    deleteButton_ = NamedButton(this, "DeleteButton", QStringLiteral("Delete"));
    listView_ = NamedListView(this, "ListView1");
    QHBoxLayout* buttons = ButtonRow({getButton, editButton_, addButton_, deleteButton_}, RowCountLabel(this, "Static", listView_));
    table_->SetListView(listView_, true);
    // The keys stay out of sight in the list as well.
    listView_->setColumnHidden(table_->ColumnsOfVars()[kKey], true);
    statusBar_ = NamedStatusBar(this, "StatusBar1");
    table_->SetStatusTarget(statusBar_);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addLayout(buttons);
    page->addWidget(listView_, 1);
    page->addWidget(statusBar_);

    connect(getButton, &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(editButton_, &QPushButton::clicked, this, Guarded([this] { EditButtonClick(); }));
    connect(addButton_, &QPushButton::clicked, this, Guarded([this] { AddButtonClick(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guarded([this] { DeleteButtonClick(); }));
    new ListPageState(this, listView_, [this] { ListView1Change(); });

    protocolCombo_->setCurrentIndex(-1);
    rowCombo_->setCurrentIndex(kCreateAndGoItem);
    ShowReady();
}

void TServerInformationForm::FirstRead()
{
    GetButtonClick();
}

void TServerInformationForm::GetButtonClick()
{
    GuardedStatus(table_, [this] {
        table_->Request().Enabled = true;
        table_->Get();
    });
    ShowReady();
}

void TServerInformationForm::ListView1Change()
{
    keyTyped_ = false;  // the field shows what the switch sent
    if (listView_->SelectedRow() < 0) return ShowReady();
    editButton_->setEnabled(true);
    deleteButton_->setEnabled(true);
    addressEdit_->setEnabled(false);
    protocolCombo_->setEnabled(false);
    addButton_->setEnabled(false);
}

void TServerInformationForm::ShowReady()
{
    addressEdit_->setEnabled(true);
    protocolCombo_->setEnabled(true);
    addButton_->setEnabled(true);
    editButton_->setEnabled(false);
    deleteButton_->setEnabled(false);
    for (QLineEdit* edit : {addressEdit_, portEdit_, keyEdit_, timeoutEdit_, retryEdit_}) edit->clear();
    keyTyped_ = false;
}

std::vector<int> TServerInformationForm::EmptySettings() const
{
    std::vector<int> excluded;
    const std::pair<int, const QLineEdit*> settings[] = {
        {kPort, portEdit_}, {kKey, keyEdit_}, {kTimeout, timeoutEdit_}, {kRetry, retryEdit_}};
    for (const auto& [var, edit] : settings)
        if (edit->text().isEmpty()) excluded.push_back(var);
    return excluded;
}

void TServerInformationForm::Write(std::vector<int> excluded)
{
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, std::move(excluded)}},
                      .reread = table_,
                      .nothingChosen = QStringLiteral("Nothing to set: no setting of the server was given.")});
    ShowReady();
}

void TServerInformationForm::AddButtonClick()
{
    if (!CheckFocusedField({table_})) return;
    const QString address = addressEdit_->text();
    if (address.isEmpty()) return RefuseInput(this, QStringLiteral("Server IP must be set."), addressEdit_);
    if (!CheckedIpv4(address)) return RefuseInput(this, QStringLiteral("Server IP is not valid."), addressEdit_);
    if (protocolCombo_->currentIndex() < 0) return RefuseInput(this, QStringLiteral("Protocol must be set."), protocolCombo_);
    for (int row = 0; row < listView_->RowCount(); ++row)
        if (listView_->Cell(row, 0) == address && listView_->Cell(row, 1) == protocolCombo_->currentText())
            return RefuseInput(this,
                               QStringLiteral("Has already a record with the same Server IP and Protocol. "
                                              "Please Change Server IP or Protocol."),
                               addressEdit_);
    if (rowCombo_->currentIndex() != kCreateAndGoItem)
        return RefuseInput(this, QStringLiteral("Row State must be createAndGo."), rowCombo_);
    Write(EmptySettings());
}

void TServerInformationForm::EditButtonClick()
{
    if (!CheckFocusedField({table_})) return;
    if (addressEdit_->text().isEmpty()) return ShowMessage(this, QStringLiteral("Server IP must be set."));
    if (protocolCombo_->currentIndex() < 0) return ShowMessage(this, QStringLiteral("Protocol must be set."));
    if (rowCombo_->currentIndex() == kDestroyItem) return Write({kPort, kKey, kTimeout, kRetry});
    std::vector<int> excluded = EmptySettings();
    if (!keyTyped_) excluded.push_back(kKey);  // what the switch showed for it goes nowhere
    excluded.push_back(kRowStatus);
    Write(excluded);
}

void TServerInformationForm::DeleteButtonClick()
{
    if (listView_->SelectedRow() < 0) return;
    rowCombo_->setCurrentIndex(kDestroyItem);
    Write({kPort, kKey, kTimeout, kRetry});
}
