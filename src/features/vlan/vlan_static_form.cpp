#include "features/vlan/vlan_static_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "binding/listview.h"
#include "binding/optionlist_widgets.h"
#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/vlan/page_widgets.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kPortColumns = 12;
constexpr int kForbiddenTab = 1;
constexpr int kCreateAndGo = 4;
constexpr int kDestroy = 6;
constexpr long long kFirstVlan = 1;
constexpr long long kLastVlan = 4094;
const char* const kVlanIdRefused = "VLAN ID must be a number from 1 to 4094.";

// Every written column but `kept`: the four writes of Set carry one object each.
std::vector<int> AllColumnsBut(int kept)
{
    std::vector<int> others;
    for (int column : {kStaticName, kStaticEgress, kStaticForbidden, kStaticUntagged, kStaticStatus})
        if (column != kept) others.push_back(column);
    return others;
}

}  // namespace

TVlanStaticForm::TVlanStaticForm(const PageHost& host) : TFeaturePage(host, {720, 560})
{
    setWindowTitle(QStringLiteral("VLAN Static Form"));
    BuildWidgets();
    BindTable();
    ShowSelection(false);
}

void TVlanStaticForm::BuildWidgets()
{
    list_ = Named(new QxListView(this), "LV_dot1qVlanStaticEntry");
    QPushButton* refresh = NamedButton(this, "RefreshBtn", "Refresh");
    setBtn_ = NamedButton(this, "SetBtn", "Set");
    addBtn_ = NamedButton(this, "AddBtn", "Add");
    deleteBtn_ = NamedButton(this, "DeleteBtn", "Delete");
    QPushButton* stop = NamedButton(this, "btnStop", "Stop");
    QPushButton* close = NamedButton(this, "btnClose", "Close");
    const PageFrame frame = NewPageFrame(this, {refresh, setBtn_, addBtn_, deleteBtn_, stop, close}, list_, "ST_Count2");
    memo_ = frame.memo;

    vlanId_ = Named(new QLineEdit(this), "ED_VLANID");
    name_ = Named(new QLineEdit(this), "ED_VLANName");
    status_ = Named(new QComboBox(this), "Status");
    nextFreeText_ = NewStaticText(this, "NextFreeLocalVlanIndex");
    auto* editors = new QGridLayout;
    editors->addWidget(new QLabel(QStringLiteral("VLAN ID"), this), 0, 0);
    editors->addWidget(vlanId_, 0, 1);
    editors->addWidget(new QLabel(QStringLiteral("Status"), this), 0, 2);
    editors->addWidget(status_, 0, 3);
    editors->addWidget(new QLabel(QStringLiteral("VLAN Name"), this), 1, 0);
    editors->addWidget(name_, 1, 1);
    editors->addWidget(new QLabel(QStringLiteral("Next Free Local VLAN Index"), this), 1, 2);
    editors->addWidget(nextFreeText_, 1, 3);

    portTabs_ = Named(new QTabWidget(this), "PageControl1");
    portTabs_->setFixedHeight(Scaled(140));
    auto addPortTab = [this](const char* caption) {
        auto* sheet = new QWidget(portTabs_);
        portTabs_->addTab(sheet, QLatin1String(caption));
        return AddUnitOnePanel(sheet, kPortColumns);
    };
    egress_ = addPortTab("Egress Ports");
    forbidden_ = addPortTab("Forbidden Egress Ports");
    untagged_ = addPortTab("Untagged Ports");

    frame.content->addWidget(list_, 1);
    frame.content->addLayout(editors);
    frame.content->addWidget(portTabs_);

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { RefreshBtnClick(); }));
    connect(setBtn_, &QPushButton::clicked, this, Guarded([this] { SetBtnClick(); }));
    connect(addBtn_, &QPushButton::clicked, this, Guarded([this] { AddBtnClick(); }));
    connect(deleteBtn_, &QPushButton::clicked, this, Guarded([this] { DeleteBtnClick(); }));
    connect(stop, &QPushButton::clicked, this, Guarded([this] { btnStopClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Before the binding's own handler, which then fills the editors from the row.
    new ListPageState(this, list_, [this] { LV_dot1qVlanStaticEntrySelectItem(); });
}

void TVlanStaticForm::BindTable()
{
    table_ = AddBinding(kVlanStaticTable.data(), VarListKind::TableU, 1);
    // Which editors are open follows the selection (ShowSelection), not the binding.
    table_->SetListView(list_, false);
    table_->BindEdits(kStaticVlanId, QStringLiteral("%s"), {vlanId_});
    table_->BindEdits(kStaticName, QStringLiteral("%s"), {name_});
    const QString bits = StackingPortBitList(kUnitPortBoxes);
    table_->BindBitList(kStaticEgress, bits, egress_->CheckBoxes().mid(0, kUnitPortBoxes));
    table_->BindBitList(kStaticForbidden, bits, forbidden_->CheckBoxes().mid(0, kUnitPortBoxes));
    table_->BindBitList(kStaticUntagged, bits, untagged_->CheckBoxes().mid(0, kUnitPortBoxes));
    table_->BindComboBox(kStaticStatus, status_);
    table_->SetStatusTarget(memo_);
    // The first read of the next free index waits for the table's, so that the page reports
    // ready ("Ok!") only when it can close and write.
    table_->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError&) {
        if (std::exchange(nextFreeAfterTable_, false)) QTimer::singleShot(0, this, Guarded([this] { ReadNextFree(); }));
    };
    complete_.Track(table_);

    nextFree_ = AddBinding(kNextFreeLocalVlanIndex.data(), VarListKind::ScalarGroup, 0);
    nextFree_->BindControl(0, nextFreeText_);
    nextFree_->SetStatusTarget(memo_);
    nextFree_->Mode = QxSNMPRequest2Controls::ModeSync;
}

void TVlanStaticForm::FirstRead()
{
    nextFreeAfterTable_ = true;
    ReadTable();
    if (complete_.Complete() && std::exchange(nextFreeAfterTable_, false)) ReadNextFree();  // the read did not start
}

void TVlanStaticForm::ReadNextFree()
{
    nextFree_->Request().Enabled = true;
    if (!nextFree_->Busy()) GuardedStatus(nextFree_, [this] { nextFree_->Get(); });
}

bool TVlanStaticForm::CanClose()
{
    return complete_.ReadyToWrite(this, {table_});
}

void TVlanStaticForm::ReadTable()
{
    complete_.StartRead(table_);
    ClearEditors();
    ShowSelection(false);
}

void TVlanStaticForm::RefreshBtnClick()
{
    if (!complete_.Complete()) return;
    ReadNextFree();
    if (!table_->Busy()) ReadTable();
    ShowSelection(false);
}

void TVlanStaticForm::SetBtnClick()
{
    if (list_->SelectedRow() < 0) return;
    if (!complete_.ReadyToWrite(this, {table_})) return;
    WriteAndRead({
        {table_, AllColumnsBut(kStaticEgress)},
        {table_, AllColumnsBut(kStaticForbidden)},
        {table_, AllColumnsBut(kStaticUntagged)},
        {table_, AllColumnsBut(kStaticStatus)},
    });
}

void TVlanStaticForm::AddBtnClick()
{
    if (!complete_.ReadyToWrite(this, {table_})) return;
    // The text becomes the row's index: "12abc" must not create VLAN 12.
    const std::optional<long long> vlan = CheckedNumberIn(vlanId_->text().trimmed(), kFirstVlan, kLastVlan);
    if (!vlan) {
        ShowMessage(this, QLatin1String(kVlanIdRefused));
        vlanId_->setFocus();
        vlanId_->selectAll();
        return;
    }
    vlanId_->setText(QString::number(*vlan));
    SelectStatus(kCreateAndGo);
    WriteAndRead({{table_, {kStaticForbidden}}});
}

void TVlanStaticForm::DeleteBtnClick()
{
    if (list_->SelectedRow() < 0) return;
    if (!complete_.ReadyToWrite(this, {table_})) return;
    SelectStatus(kDestroy);
    WriteAndRead({{table_, {kStaticName, kStaticEgress, kStaticForbidden, kStaticUntagged}}});
}

void TVlanStaticForm::btnStopClick()
{
    StopBindings({table_});
}

void TVlanStaticForm::LV_dot1qVlanStaticEntrySelectItem()
{
    if (list_->SelectedRow() >= 0) {
        ShowSelection(true);
        return;
    }
    ClearEditors();
    ShowSelection(false);
}

void TVlanStaticForm::WriteAndRead(const std::vector<WriteStep>& steps)
{
    complete_.Clear();
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = steps, .reread = table_, .nothingChosen = {}});
    complete_.Set();  // the writes and the read ran synchronously: no completion comes
    ClearEditors();
    ShowSelection(false);
}

void TVlanStaticForm::SelectStatus(int value)
{
    if (const QxOptionList* options = table_->Vars().Get(kStaticStatus).Options)
        SelectInComboBox(*options, status_, QString::number(value));
}

void TVlanStaticForm::ClearEditors()
{
    for (TStackingPortUitForm* panel : {egress_, forbidden_, untagged_}) panel->Clear();
    vlanId_->clear();
    name_->clear();
    status_->setCurrentIndex(-1);
}

void TVlanStaticForm::ShowSelection(bool rowSelected)
{
    setBtn_->setEnabled(rowSelected);
    deleteBtn_->setEnabled(rowSelected);
    addBtn_->setEnabled(!rowSelected);
    vlanId_->setEnabled(!rowSelected);
    name_->setReadOnly(rowSelected);
    if (!rowSelected && portTabs_->currentIndex() == kForbiddenTab) portTabs_->setCurrentIndex(0);
    portTabs_->setTabEnabled(kForbiddenTab, rowSelected);
}
