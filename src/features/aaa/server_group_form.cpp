#include "features/aaa/server_group_form.h"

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
#include "catalogue/pages/aaa.h"
#include "features/form_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"

using namespace ksw::catalogue;

namespace {

constexpr int kName = 0;
constexpr int kRowStatus = 17;
constexpr int AddressVar(int slot) { return 1 + 2 * slot; }
constexpr int ProtocolVar(int slot) { return 2 + 2 * slot; }
constexpr int kCreateAndGoItem = 3;
constexpr int kDestroyItem = 5;

// The switch's own groups, which stay.
bool IsBuiltInGroup(const QString& name)
{
    for (const char* builtIn : {"TACACS", "XTACACS", "TACACS+", "TACACS-plus", "RADIUS"})
        if (name.compare(QLatin1String(builtIn), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

TServerGroupForm::TServerGroupForm(const PageHost& host) : TFeaturePage(host, {640, 520})
{
    setWindowTitle(QStringLiteral("Server Group Information"));
    table_ = AddBinding(kServerGroupTable.data(), VarListKind::TableU, 1);

    auto* fields = new QGridLayout;
    nameEdit_ = NamedEdit(this, "edtServerName");
    AddCaptioned(fields, 0, 0, QStringLiteral("Server Group Name"), nameEdit_);
    table_->BindEdits(kName, QStringLiteral("%s{l15}"), {nameEdit_});
    for (int k = 0; k < 8; ++k) {
        const QByteArray edit = "edtIP" + QByteArray::number(k + 1);
        const QByteArray combo = "cbxProt" + QByteArray::number(k + 1);
        addressEdits_[k] = NamedEdit(this, edit.constData());
        protocolCombos_[k] = NamedComboBox(this, combo.constData());
        AddCaptioned(fields, 1 + k, 0, QStringLiteral("Server Group IP Address%1").arg(k + 1), addressEdits_[k]);
        AddCaptioned(fields, 1 + k, 2, QStringLiteral("Authentication Protocol%1").arg(k + 1), protocolCombos_[k]);
        table_->BindEdits(AddressVar(k), QStringLiteral("%s{l16}"), {addressEdits_[k]});
        table_->BindComboBox(ProtocolVar(k), protocolCombos_[k]);
    }
    rowCombo_ = NamedComboBox(this, "cbxRowStatus");
    AddCaptioned(fields, 9, 0, QStringLiteral("Row Status"), rowCombo_);
    table_->BindComboBox(kRowStatus, rowCombo_);

    auto* getButton = NamedButton(this, "GetButton", QStringLiteral("Refresh"));
    auto* editButton = NamedButton(this, "EditButton", QStringLiteral("Edit"));
    editButton->hide();  // the members change on the server control page
    addButton_ = NamedButton(this, "AddButton", QStringLiteral("Add"));
    deleteButton_ = NamedButton(this, "DeleteButton", QStringLiteral("Delete"));
    listView_ = NamedListView(this, "ListView2");
    QHBoxLayout* buttons = ButtonRow({getButton, editButton, addButton_, deleteButton_}, RowCountLabel(this, "Static", listView_));
    table_->SetListView(listView_, true);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setMaximumHeight(Scaled(60));
    table_->SetStatusTarget(memo_);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addLayout(buttons);
    page->addWidget(listView_, 1);
    page->addWidget(memo_);

    connect(getButton, &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(addButton_, &QPushButton::clicked, this, Guarded([this] { AddButtonClick(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guarded([this] { DeleteButtonClick(); }));
    new ListPageState(this, listView_, [this] { ListView2Click(); });

    // The members are shown, never edited here.
    for (QLineEdit* edit : addressEdits_) edit->setEnabled(false);
    for (QComboBox* combo : protocolCombos_) combo->setEnabled(false);
    ResetInputs();
    ShowReady();
}

void TServerGroupForm::FirstRead()
{
    GetButtonClick();
}

void TServerGroupForm::GetButtonClick()
{
    GuardedStatus(table_, [this] {
        table_->Request().Enabled = true;
        table_->Get();
    });
    ShowReady();
    ResetInputs();
}

void TServerGroupForm::ListView2Click()
{
    if (listView_->SelectedRow() >= 0) {
        deleteButton_->setEnabled(true);
        addButton_->setEnabled(false);
        nameEdit_->setEnabled(false);
    } else {
        ShowReady();
        ResetInputs();
    }
    // The binding enables every bound control on a selection; the members stay read-only.
    for (QLineEdit* edit : addressEdits_) edit->setEnabled(false);
    for (QComboBox* combo : protocolCombos_) combo->setEnabled(false);
}

void TServerGroupForm::ShowReady()
{
    addButton_->setEnabled(true);
    nameEdit_->setEnabled(true);
    deleteButton_->setEnabled(false);
}

void TServerGroupForm::ResetInputs()
{
    nameEdit_->clear();
    for (QLineEdit* edit : addressEdits_) edit->clear();
    for (QComboBox* combo : protocolCombos_) combo->setCurrentIndex(-1);
    rowCombo_->setCurrentIndex(kCreateAndGoItem);
}

// The slots are read-only, so the set carries the row status alone: a new group is empty.
void TServerGroupForm::AddButtonClick()
{
    if (!CheckFocusedField({table_})) return;
    const QString name = nameEdit_->text();
    if (name.isEmpty()) return RefuseInput(this, QStringLiteral("Server Group Name can not be null."), nameEdit_);
    // The built-in names count as taken in any case: Delete refuses them so, and a group made
    // under one of them could never be deleted here.
    bool taken = IsBuiltInGroup(name);
    for (int row = 0; row < listView_->RowCount() && !taken; ++row) taken = listView_->Cell(row, 0) == name;
    if (taken)
        return RefuseInput(this, QStringLiteral("Has already a record with the same Server Group Name. Please change it."),
                           nameEdit_);
    if (rowCombo_->currentIndex() != kCreateAndGoItem)
        return RefuseInput(this, QStringLiteral("RowState must be createAndGo."), rowCombo_);
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, {}}}, .reread = table_, .nothingChosen = {}});
    ShowReady();
    ResetInputs();
}

void TServerGroupForm::DeleteButtonClick()
{
    const QString name = nameEdit_->text();
    if (name.isEmpty()) return RefuseInput(this, QStringLiteral("Server Group Name can not be null."));
    if (IsBuiltInGroup(name)) return RefuseInput(this, QStringLiteral("Default Server Group can not be deleted."));
    rowCombo_->setCurrentIndex(kDestroyItem);
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, {}}}, .reread = table_, .nothingChosen = {}});
    ShowReady();
    ResetInputs();
}
