#include "features/aaa/method_list_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/aaa.h"
#include "features/form_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kName = 0;
constexpr int kRowStatus = 9;
constexpr int TypeVar(int method) { return 1 + 2 * method; }
constexpr int GroupVar(int method) { return 2 + 2 * method; }

// Combo items of the method types and of the row status.
constexpr int kServerGroupItem = 4;
constexpr int kLocalItem = 5;  // local, or local-enable
constexpr int kNoneItem = 6;
constexpr int kCreateAndGoItem = 3;
constexpr int kDestroyItem = 5;

const char* const kDefaultList = "default";

bool EndsTheList(int item)
{
    return item == kLocalItem || item == kNoneItem;
}

// The methods after the first local or none, which the switch never tries.
int FirstNeverTried(const std::array<int, 4>& methods)
{
    const auto end = std::find_if(methods.begin(), methods.end(), EndsTheList);
    return end == methods.end() ? 4 : static_cast<int>(end - methods.begin()) + 1;
}

const MethodListNames kLoginNames = {
    .designCaption = "Login Method List",
    .table = kLoginMethodListTable,
    .nameEdit = "ListnameEdit",
    .typeCombos = {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"},
    .groupEdits = {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"},
    .nameMissing = "AAC Login Method List Name must be set.",
    .nameTaken = "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
};

const MethodListNames kEnableNames = {
    .designCaption = "Enable Method List",
    .table = kEnableMethodListTable,
    .nameEdit = "NameEdit",
    .typeCombos = {"Type1ComboBox", "Type2ComboBox", "Type3ComboBox", "Type4ComboBox"},
    .groupEdits = {"ServerGroupEdit1", "ServerGroupEdit2", "ServerGroupEdit3", "ServerGroupEdit4"},
    .nameMissing = "Enable MethodList Name must be set.",
    .nameTaken = "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
};

}  // namespace

TMethodListForm::TMethodListForm(const PageHost& host, const MethodListNames& names)
    : TFeaturePage(host, {600, 470}), names_(names)
{
    setWindowTitle(QString::fromLatin1(names.designCaption));
    table_ = AddBinding(names.table.data(), VarListKind::TableU, 1);
    table_->Mode = QxSNMPRequest2Controls::ModeSync;
    const QxSNMPVarList& vars = table_->Vars();

    auto* fields = new QGridLayout;
    nameEdit_ = NamedEdit(this, names.nameEdit);
    AddCaptioned(fields, 0, 0, vars.Get(kName).Label, nameEdit_);
    table_->BindEdits(kName, QStringLiteral("%s{l15}"), {nameEdit_});
    for (int k = 0; k < 4; ++k) {
        typeCombos_[k] = NamedComboBox(this, names.typeCombos[k]);
        groupEdits_[k] = NamedEdit(this, names.groupEdits[k]);
        AddCaptioned(fields, 1 + k, 0, vars.Get(TypeVar(k)).Label, typeCombos_[k]);
        AddCaptioned(fields, 1 + k, 2, vars.Get(GroupVar(k)).Label, groupEdits_[k]);
        table_->BindComboBox(TypeVar(k), typeCombos_[k]);
        table_->BindEdits(GroupVar(k), QStringLiteral("%s{l15}"), {groupEdits_[k]});
        connect(typeCombos_[k], &QComboBox::activated, this, Guarded([this, k] { TypeComboChange(k); }));
    }
    rowCombo_ = NamedComboBox(this, "RowComboBox");
    AddCaptioned(fields, 5, 0, QStringLiteral("Row Status"), rowCombo_);
    table_->BindComboBox(kRowStatus, rowCombo_);

    getButton_ = NamedButton(this, "GetButton", QStringLiteral("Refresh"));
    editButton_ = NamedButton(this, "EditButton", QStringLiteral("Edit"));
    addButton_ = NamedButton(this, "AddButton", QStringLiteral("Add"));
    deleteButton_ = NamedButton(this, "DeleteButton", QStringLiteral("Delete"));
    listView_ = NamedListView(this, "ListView1");
    QHBoxLayout* buttons =
        ButtonRow({getButton_, editButton_, addButton_, deleteButton_}, RowCountLabel(this, "StaticText1", listView_));
    table_->SetListView(listView_, true);
    statusBar_ = NamedStatusBar(this, "StatusBar1");
    table_->SetStatusTarget(statusBar_);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addLayout(buttons);
    page->addWidget(listView_, 1);
    page->addWidget(statusBar_);

    connect(getButton_, &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(editButton_, &QPushButton::clicked, this, Guarded([this] { EditButtonClick(); }));
    connect(addButton_, &QPushButton::clicked, this, Guarded([this] { AddButtonClick(); }));
    connect(deleteButton_, &QPushButton::clicked, this, Guarded([this] { DeleteButtonClick(); }));
    // After the binding's own handler, which fills the controls from the row.
    new ListPageState(this, listView_, [this] { ListView1Change(); });

    // A new list starts without methods.
    for (QComboBox* combo : typeCombos_) combo->setCurrentIndex(-1);
    rowCombo_->setCurrentIndex(kCreateAndGoItem);
    ShowReady(false);
}

void TMethodListForm::FirstRead()
{
    GetButtonClick();
}

void TMethodListForm::GetButtonClick()
{
    GuardedStatus(table_, [this] {
        table_->Request().Enabled = true;
        table_->Get();
    });
    ResetInputs();
    ShowReady(false);
}

void TMethodListForm::ListView1Change()
{
    ShowReady(listView_->SelectedRow() >= 0);
}

void TMethodListForm::ShowReady(bool rowSelected)
{
    const int row = listView_->SelectedRow();
    editButton_->setEnabled(rowSelected);
    deleteButton_->setEnabled(rowSelected && listView_->Cell(row, 0) != QLatin1String(kDefaultList));
    nameEdit_->setEnabled(!rowSelected);
    addButton_->setEnabled(!rowSelected);
    ApplyTypeRules();
}

void TMethodListForm::ResetInputs()
{
    nameEdit_->clear();
    for (QLineEdit* edit : groupEdits_) edit->clear();
}

void TMethodListForm::TypeComboChange(int method)
{
    if (typeCombos_[method]->currentIndex() != typeShown_[method]) groupEdits_[method]->clear();
    ApplyTypeRule(method);
}

void TMethodListForm::ApplyTypeRules()
{
    for (int k = 0; k < 4; ++k) ApplyTypeRule(k);
}

// Only a server-group method names a group.
void TMethodListForm::ApplyTypeRule(int method)
{
    typeShown_[method] = typeCombos_[method]->currentIndex();
    groupEdits_[method]->setEnabled(typeShown_[method] == kServerGroupItem);
}

TMethodListForm::MethodSlots TMethodListForm::ReadSlots() const
{
    MethodSlots methods{};
    for (int k = 0; k < 4; ++k) {
        const QString text = typeCombos_[k]->currentText();
        methods[k] = text.isEmpty() || text == QLatin1String("other") ? -1 : typeCombos_[k]->currentIndex();
    }
    return methods;
}

std::optional<std::vector<int>> TMethodListForm::MethodExclusions()
{
    MethodSlots methods = ReadSlots();
    const int neverTried = FirstNeverTried(methods);
    const bool ineffective = std::any_of(methods.begin() + neverTried, methods.end(), [](int item) { return item >= 0; });
    if (ineffective) {
        const QString question = QStringLiteral(
            "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?");
        if (AskYesNo(this, question)) return std::nullopt;
        std::fill(methods.begin() + neverTried, methods.end(), -1);
    }
    std::vector<int> excluded;
    for (int k = 0; k < 4; ++k) {
        if (methods[k] < 0) {
            excluded.insert(excluded.end(), {TypeVar(k), GroupVar(k)});
        } else if (methods[k] != kServerGroupItem) {
            excluded.push_back(GroupVar(k));
        } else if (groupEdits_[k]->text().isEmpty()) {
            // Sent empty, the name would replace the group the switch holds for this method.
            RefuseInput(this, table_->Vars().Get(GroupVar(k)).Label + QStringLiteral(" must be set."), groupEdits_[k]);
            return std::nullopt;
        }
    }
    return excluded;
}

void TMethodListForm::Write(const std::vector<int>& excluded)
{
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, excluded}},
                      .reread = table_,
                      .nothingChosen = QStringLiteral("No method to set: every type is empty or other.")});
    ResetInputs();
    ShowReady(false);
}

bool TMethodListForm::HasListNamed(const QString& name) const
{
    for (int row = 0; row < listView_->RowCount(); ++row)
        if (listView_->Cell(row, 0) == name) return true;
    return false;
}

void TMethodListForm::AddButtonClick()
{
    if (!CheckFocusedField({table_})) return;
    const QString name = nameEdit_->text();
    if (name.isEmpty()) return RefuseInput(this, QString::fromLatin1(names_.nameMissing), nameEdit_);
    if (HasListNamed(name)) return RefuseInput(this, QString::fromLatin1(names_.nameTaken), nameEdit_);
    if (rowCombo_->currentIndex() != kCreateAndGoItem)
        return RefuseInput(this, QStringLiteral("Row State must be createAndGo."), rowCombo_);
    if (const auto excluded = MethodExclusions()) Write(*excluded);
}

void TMethodListForm::EditButtonClick()
{
    if (!CheckFocusedField({table_})) return;
    if (nameEdit_->text().isEmpty()) return ShowMessage(this, QString::fromLatin1(names_.nameMissing));
    if (rowCombo_->currentIndex() == kDestroyItem) return Write({2, 3, 4, 5, 6, 7, 8});
    std::optional<std::vector<int>> excluded = MethodExclusions();
    if (!excluded) return;
    excluded->push_back(kRowStatus);  // an edit never changes the row's state
    Write(*excluded);
}

// The first method's type goes along with destroy, as the switch expects it.
void TMethodListForm::DeleteButtonClick()
{
    const int row = listView_->SelectedRow();
    if (row < 0 || listView_->Cell(row, 0) == QLatin1String(kDefaultList)) return;
    rowCombo_->setCurrentIndex(kDestroyItem);
    Write({2, 3, 4, 5, 6, 7, 8});
}

TLoginMethodListForm::TLoginMethodListForm(const PageHost& host) : TMethodListForm(host, kLoginNames) {}

TEnableMethodForm::TEnableMethodForm(const PageHost& host) : TMethodListForm(host, kEnableNames) {}
