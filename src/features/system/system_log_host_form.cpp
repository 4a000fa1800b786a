#include "features/system/system_log_host_form.h"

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
#include "catalogue/pages/system.h"
#include "features/form_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"
#include "platform/message_box.h"
#include "values/valuetext.h"

using namespace ksw::catalogue;

namespace {

constexpr int kIndex = 0;
constexpr int kAddress = 1;
constexpr int kFacility = 2;
constexpr int kSeverity = 3;
constexpr int kPort = 4;
constexpr int kState = 5;
constexpr int kRowStatus = 6;
constexpr int kCreateAndGoItem = 3;
constexpr int kDestroyItem = 5;
constexpr int kLoopback = 127;

const char* const kAddressNeeded = "IP Address should be set.";
const char* const kAddressInvalid = "IP Address in not valid.";
const char* const kAddressTaken = "IP Address must be different.";
const char* const kPortRange = "The range of UDP Port for syslog is 514 or 6000-65535.";
const char* const kIndexNeeded = "Index is needed.";

}  // namespace

// Four decimal parts as the write converts them: "010" is 10 and "00" is 0.
bool IsLogHostAddress(const QString& text)
{
    const std::optional<QByteArray> octets = Ipv4Octets(text);
    if (!octets) return false;
    return static_cast<uint8_t>(octets->at(0)) != kLoopback && ClassOfIpv4(*octets) == Ipv4Class::Unicast;
}

bool IsLogHostPort(const QString& text)
{
    return text.isEmpty() || CheckedNumberIn(text, 514, 514) || CheckedNumberIn(text, 6000, 65535);
}

// ---- The dialog --------------------------------------------------------------------------

TLogHostEditForm::TLogHostEditForm(QWidget* page, QxSNMPRequest2Edits* table, const QString& agentAddress)
    : TPageDialog(page), table_(table), agentAddress_(agentAddress)
{
    setObjectName(QStringLiteral("TLogHostEditForm"));
    setWindowTitle(QStringLiteral("Log Host Edit"));
    setModal(true);
    cbxIndex = NamedComboBox(this, "cbxIndex");
    FacComboBox = NamedComboBox(this, "FacComboBox");
    SevComboBox = NamedComboBox(this, "SevComboBox");
    PortEdit = NamedEdit(this, "PortEdit");
    IPAddrEdit = NamedEdit(this, "IPAddrEdit");
    StateComboBox = NamedComboBox(this, "StateComboBox");
    RowComboBox = NamedComboBox(this, "RowComboBox");
    table->BindComboBox(kIndex, cbxIndex);
    table->BindEdits(kAddress, QStringLiteral("%s{l16}"), {IPAddrEdit});
    table->BindComboBox(kFacility, FacComboBox);
    table->BindComboBox(kSeverity, SevComboBox);
    table->BindEdits(kPort, QStringLiteral("%i{l5}"), {PortEdit});
    table->BindComboBox(kState, StateComboBox);
    table->BindComboBox(kRowStatus, RowComboBox);

    auto* fields = new QGridLayout;
    AddCaptioned(fields, 0, 0, QStringLiteral("Server Index"), cbxIndex);
    AddCaptioned(fields, 1, 0, QStringLiteral("Server Facility"), FacComboBox);
    AddCaptioned(fields, 2, 0, QStringLiteral("Server Severity"), SevComboBox);
    AddCaptioned(fields, 3, 0, QStringLiteral("Server UDP Port"), PortEdit);
    AddCaptioned(fields, 4, 0, QStringLiteral("Server IP Address"), IPAddrEdit);
    AddCaptioned(fields, 5, 0, QStringLiteral("Server State"), StateComboBox);
    AddCaptioned(fields, 6, 0, QStringLiteral("Server Row Status"), RowComboBox);
    auto* setButton = NamedButton(this, "SetButton", QStringLiteral("Set"));
    auto* closeButton = NamedButton(this, "CloseButton", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(Scaled(320), Scaled(260));

    connect(setButton, &QPushButton::clicked, this, Guarded([this] { SetButtonClick(); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TLogHostEditForm::showEvent(QShowEvent* event)
{
    TPageDialog::showEvent(event);
    const bool adding = mode_ == Mode::Add;
    setWindowTitle((adding ? QStringLiteral("Log Host Add: ") : QStringLiteral("Log Host Edit: ")) + agentAddress_);
    // The binding enabled or disabled every control with the list's selection.
    for (QWidget* control : std::initializer_list<QWidget*>{cbxIndex, FacComboBox, SevComboBox, PortEdit, IPAddrEdit,
                                                            StateComboBox, RowComboBox})
        control->setEnabled(true);
    cbxIndex->setEnabled(adding);
    RowComboBox->setEnabled(adding);
    if (!adding) return;  // the controls show the selected row
    cbxIndex->setCurrentIndex(-1);
    PortEdit->clear();
    IPAddrEdit->clear();
    for (QComboBox* combo : {FacComboBox, SevComboBox, StateComboBox, RowComboBox}) combo->setCurrentIndex(0);
}

// By the address, not its text: "010.90.90.50" is the server 10.90.90.50 already listed.
bool TLogHostEditForm::AddressUsedByAnotherRow(const QString& address, int ownRow) const
{
    const std::optional<QByteArray> octets = Ipv4Octets(address);
    const QxListView* list = table_->ListView();
    const int column = table_->ColumnsOfVars()[kAddress];
    for (int row = 0; row < list->RowCount(); ++row)
        if (row != ownRow && Ipv4Octets(list->Cell(row, column)) == octets) return true;
    return false;
}

bool TLogHostEditForm::Refused(const char* message, QWidget* focus)
{
    RefuseInput(this, QString::fromLatin1(message), focus);
    return false;
}

bool TLogHostEditForm::AddChecksPass()
{
    const QString address = IPAddrEdit->text();
    if (cbxIndex->currentIndex() < 0) return Refused(kIndexNeeded, cbxIndex);
    if (!IsLogHostPort(PortEdit->text())) return Refused(kPortRange, PortEdit);
    if (address.isEmpty()) return Refused(kAddressNeeded, IPAddrEdit);
    if (!IsLogHostAddress(address)) return Refused(kAddressInvalid, IPAddrEdit);
    if (AddressUsedByAnotherRow(address, -1)) return Refused(kAddressTaken, IPAddrEdit);
    if (RowComboBox->currentIndex() != kCreateAndGoItem) return Refused("State should be createAndGo.", RowComboBox);
    if (table_->Busy()) return Refused(kGetDataNotComplete, nullptr);
    return true;
}

bool TLogHostEditForm::EditChecksPass()
{
    const QString address = IPAddrEdit->text();
    if (!IsLogHostPort(PortEdit->text())) return Refused(kPortRange, PortEdit);
    if (address.isEmpty()) return Refused(kAddressNeeded, IPAddrEdit);
    if (!IsLogHostAddress(address)) return Refused(kAddressInvalid, IPAddrEdit);
    const QxListView* list = table_->ListView();
    const int indexColumn = table_->ColumnsOfVars()[kIndex];
    int row = 0;
    while (row < list->RowCount() && list->Cell(row, indexColumn) != cbxIndex->currentText()) ++row;
    if (row == list->RowCount()) return Refused(kIndexNeeded, cbxIndex);
    if (AddressUsedByAnotherRow(address, row)) return Refused(kAddressTaken, IPAddrEdit);
    return true;
}

void TLogHostEditForm::SetButtonClick()
{
    if (!CheckFocusedField({table_})) return;
    std::vector<int> excluded;
    const auto leaveOutEmpty = [&](int var, QWidget* control) {
        const auto* combo = qobject_cast<const QComboBox*>(control);
        const QString text = combo ? combo->currentText() : qobject_cast<const QLineEdit*>(control)->text();
        if (text.isEmpty()) excluded.push_back(var);
    };
    leaveOutEmpty(kFacility, FacComboBox);
    leaveOutEmpty(kSeverity, SevComboBox);
    leaveOutEmpty(kPort, PortEdit);
    leaveOutEmpty(kState, StateComboBox);
    if (mode_ == Mode::Add) {
        if (!AddChecksPass()) return;
        leaveOutEmpty(kAddress, IPAddrEdit);
        // What was typed, never a row of the list.
        table_->ListView()->ClearSelection();
    } else {
        if (!EditChecksPass()) return;
        if (Ipv4Octets(IPAddrEdit->text()) == QByteArray(4, '\0')) excluded.push_back(kAddress);
        excluded.push_back(kRowStatus);
    }
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, excluded}}, .reread = table_, .nothingChosen = {}});
    accept();
}

// ---- The page ----------------------------------------------------------------------------

TSystemLogHostForm::TSystemLogHostForm(const PageHost& host) : TFeaturePage(host, {560, 380})
{
    setWindowTitle(QStringLiteral("System Log Host"));
    table_ = AddBinding(kSysLogServerTable.data(), VarListKind::TableU, 1);
    complete_.Track(table_);

    auto* getButton = NamedButton(this, "GetButton", QStringLiteral("Refresh"));
    editButton_ = NamedButton(this, "EditButton", QStringLiteral("Edit"));
    auto* addButton = NamedButton(this, "AddButton", QStringLiteral("Add"));
    deleteButton_ = NamedButton(this, "DeleteButton", QStringLiteral("Delete"));
    listView_ = NamedListView(this, "ListView1");
    QHBoxLayout* buttons = ButtonRow({getButton, editButton_, addButton, deleteButton_}, RowCountLabel(this, "StaticText1", listView_));
    table_->SetListView(listView_, true);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setMaximumHeight(Scaled(70));
    table_->SetStatusTarget(memo_);
    editForm_ = new TLogHostEditForm(this, table_, host.agentAddress);

    auto* page = new QVBoxLayout(this);
    page->addLayout(buttons);
    page->addWidget(listView_, 1);
    page->addWidget(memo_);

    connect(getButton, &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(editButton_, &QPushButton::clicked, this, Guarded([this] { EditButtonClick(); }));
    connect(addButton, &QPushButton::clicked, this, Guarded([this] { AddButtonClick(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guarded([this] { DeleteButtonClick(); }));
    new ListPageState(this, listView_, [this] { ListView1SelectItem(); });
    connect(listView_, &QxListView::DoubleClicked, this, Guarded([this] { EditButtonClick(); }));
    ShowRowButtons(false);
}

void TSystemLogHostForm::showEvent(QShowEvent* event)
{
    TFeaturePage::showEvent(event);
    setWindowTitle(QStringLiteral("System Log Host: ") + Host().agentAddress);
}

void TSystemLogHostForm::FirstRead()
{
    GetButtonClick();
}

void TSystemLogHostForm::ShowRowButtons(bool enabled)
{
    editButton_->setEnabled(enabled);
    deleteButton_->setEnabled(enabled);
}

void TSystemLogHostForm::ListView1SelectItem()
{
    ShowRowButtons(listView_->SelectedRow() >= 0);
}

void TSystemLogHostForm::GetButtonClick()
{
    if (table_->Busy()) return;
    GuardedStatus(table_, [this] {
        table_->Request().Enabled = true;
        table_->Get();
    });
    ShowRowButtons(false);
}

// The dialog shares its controls with Add: it shows the selected row again each time it opens,
// or a cancelled Add's index and texts would be written to that index.
void TSystemLogHostForm::EditButtonClick()
{
    if (listView_->SelectedRow() < 0 || !table_->CopySelectedRowToValues()) return;
    table_->FillControls();
    editForm_->SetMode(TLogHostEditForm::Mode::Edit);
    editForm_->exec();
}

// Add ends with no row selected, also when it was closed without a Set: the row selected before
// no longer matches what the dialog's controls hold.
void TSystemLogHostForm::AddButtonClick()
{
    editForm_->SetMode(TLogHostEditForm::Mode::Add);
    editForm_->exec();
    listView_->ClearSelection();
    ShowRowButtons(false);
}

// The row status alone goes, at the selected index.
void TSystemLogHostForm::DeleteButtonClick()
{
    if (listView_->SelectedRow() < 0) return ShowMessage(this, QStringLiteral("Choose the item first."));
    if (!complete_.ReadyToWrite(this, {table_})) return;
    editForm_->RowComboBox->setCurrentIndex(kDestroyItem);
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, {kAddress, kFacility, kSeverity, kPort, kState}}},
                      .reread = table_,
                      .nothingChosen = {}});
    ShowRowButtons(false);
}
