#include "features/l2/port_trunk_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <climits>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/l2.h"
#include "features/form_widgets.h"
#include "features/l2/page_frame.h"
#include "features/l2/port_fields.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/excluded_objects.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/named_widget.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kPanelColumns = 10;
constexpr int kUnitStride = 32;  // port numbers of one unit on this page
constexpr int kMostMembers = 8;
constexpr int kFewestMembers = 2;

void FocusIfEnabled(QWidget* control)
{
    if (control->isEnabled()) control->setFocus();
}

}  // namespace

TPortTrunkForm::TPortTrunkForm(const PageHost& host)
    : TFeaturePage(host, {640, 470}), portCount_(UnitOnePortCount())
{
    BT_Get = NamedButton(this, "BT_Get", "Refresh");
    BT_Set = NamedButton(this, "BT_Set", "Add");
    BT_Delete = NamedButton(this, "BT_Delete", "Delete");
    SetBtn = NamedButton(this, "SetBtn", "Set");
    BT_Close = NamedButton(this, "BT_Close", "Close");

    LV_PortTrunk = NewNamed<QxListView>(this, "LV_PortTrunk");

    ED_Index = NewNamed<QLineEdit>(this, "ED_Index");
    PortEdit = NewNamed<QLineEdit>(this, "PortEdit");
    AcceptDigitsOnly(PortEdit);
    ComboBox1 = NewNamed<QComboBox>(this, "ComboBox1");
    ComboBox1->addItems({QStringLiteral("enable"), QStringLiteral("disable")});
    ComboBox1->setCurrentIndex(-1);
    Combo_Type = NewNamed<QComboBox>(this, "Combo_Type");
    // Held for the binding only: the master port as a number, the state written, the unit.
    ED_MasterPort = NewNamed<QLineEdit>(this, "ED_MasterPort");
    ED_MasterPort->hide();
    Combo_State = NewNamed<QComboBox>(this, "Combo_State");
    Combo_State->hide();
    UnitEdit = NewNamed<QLineEdit>(this, "UnitEdit");
    UnitEdit->setText(QStringLiteral("1"));
    AcceptDigitsOnly(UnitEdit);
    UnitEdit->hide();

    auto* ports = new QTabWidget(this);
    auto* memberSheet = new QWidget;
    auto* activeSheet = new QWidget;
    ports->addTab(memberSheet, QStringLiteral("Member Ports"));
    ports->addTab(activeSheet, QStringLiteral("Active Ports"));
    memberPorts_ = UnitOnePortPanel(memberSheet, QStringLiteral("MemberPortsPanel"), kPanelColumns);
    activePorts_ = UnitOnePortPanel(activeSheet, QStringLiteral("ActivePortsPanel"), kPanelColumns);
    activePorts_->DisableAll();  // shown, never edited

    StatusBar1 = NewNamed<QStatusBar>(this, "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    auto* editors = new QGridLayout;
    editors->addWidget(new QLabel(QStringLiteral("Index(1-5)"), this), 0, 0);
    editors->addWidget(ED_Index, 0, 1);
    editors->addWidget(new QLabel(QStringLiteral("Master Port"), this), 0, 2);
    editors->addWidget(PortEdit, 0, 3);
    editors->addWidget(new QLabel(QStringLiteral("Status"), this), 1, 0);
    editors->addWidget(ComboBox1, 1, 1);
    editors->addWidget(new QLabel(QStringLiteral("Trunk Type"), this), 1, 2);
    editors->addWidget(Combo_Type, 1, 3);
    auto* content = new QVBoxLayout;
    content->addWidget(LV_PortTrunk, 1);
    content->addLayout(editors);
    content->addWidget(ports, 1);
    ArrangePage(this, content, {BT_Get, BT_Set, BT_Delete, SetBtn, BT_Close}, StatusBar1);

    trunks_ = AddBinding(kPortTrunkTable, VarListKind::TableU, 1);
    trunks_->Mode = QxSNMPRequest2Controls::ModeSync;
    trunks_->Request().Timeout = 300;  // hundredths of a second: the switch takes its time with groups
    trunks_->SetStatusTarget(StatusBar1);
    trunks_->SetListView(LV_PortTrunk);
    trunks_->BindEdits(trunk::kIndex, QStringLiteral("%i{n1x5}"), {ED_Index});
    trunks_->BindEdits(trunk::kMasterPort, QStringLiteral("%i"), {ED_MasterPort});
    BindPorts(trunks_, trunk::kMemberPorts, memberPorts_);
    trunks_->BindComboBox(trunk::kTrunkType, Combo_Type);
    trunks_->BindComboBox(trunk::kTrunkState, Combo_State);
    BindPorts(trunks_, trunk::kActivePorts, activePorts_);
    Combo_Type->setCurrentIndex(-1);  // a new group's type is the user's choice

    connect(BT_Get, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(BT_Set, &QPushButton::clicked, this, Guarded([this] { BT_SetClick(); }));
    connect(SetBtn, &QPushButton::clicked, this, Guarded([this] { SetBtnClick(); }));
    connect(BT_Delete, &QPushButton::clicked, this, Guarded([this] { BT_DeleteClick(); }));
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::close);
    new ListPageState(this, LV_PortTrunk, [this] { LV_PortTrunkClick(); });
    ReadyToAdd();
}

void TPortTrunkForm::FirstRead()
{
    BT_GetClick();
}

void TPortTrunkForm::BT_GetClick()
{
    GuardedStatus(trunks_, [this] {
        trunks_->Request().Enabled = true;
        trunks_->Get();
    });
    ED_Index->clear();
    ClearEditors();
    ReadyToAdd();
}

void TPortTrunkForm::ClearEditors()
{
    UnitEdit->clear();
    PortEdit->clear();
    memberPorts_->Clear();
    activePorts_->Clear();
}

void TPortTrunkForm::ReadyToAdd()
{
    ED_Index->setEnabled(true);
    SetBtn->setEnabled(false);
    BT_Delete->setEnabled(false);
    BT_Set->setEnabled(true);
}

void TPortTrunkForm::AfterFailedWrite(const QString& message)
{
    // The user starts again from a fresh selection.
    LV_PortTrunk->ClearSelection();
    ED_Index->clear();
    ClearEditors();
    ReadyToAdd();
    trunks_->ShowStatus(message, QxSNMPRequest2Controls::OperationSet);
}

void TPortTrunkForm::LV_PortTrunkClick()
{
    const int row = LV_PortTrunk->SelectedRow();
    if (row < 0) {
        ED_Index->clear();
        ClearEditors();
        ReadyToAdd();
        return;
    }
    ED_Index->setEnabled(false);
    SetBtn->setEnabled(true);
    BT_Delete->setEnabled(true);
    BT_Set->setEnabled(false);
    // The binding has filled the editors from the row; the master port shows as unit and port.
    const int master = static_cast<int>(CheckedNumberIn(ED_MasterPort->text(), 0, INT_MAX).value_or(0));
    UnitEdit->setText(QString::number(UnitAndPortOf(master, kUnitStride).unit));
    PortEdit->setText(PortTextOf(master, kUnitStride));
    // A state that is neither (a group the switch has not made ready) leaves "Status" unchosen.
    const QString state = LV_PortTrunk->Cell(row, trunks_->ColumnsOfVars()[trunk::kTrunkState]);
    ComboBox1->setCurrentIndex(ComboBox1->findText(state));
}

std::optional<int> TPortTrunkForm::MasterPortOrRefuse()
{
    // Any number of digits may be typed: what does not fit is no port of the unit either.
    const auto port = CheckedNumberIn(PortEdit->text(), 1, portCount_);
    if (!port) {
        ShowMessage(this, QStringLiteral("set valid master port"));
        FocusIfEnabled(PortEdit);
        return std::nullopt;
    }
    return static_cast<int>(*port);
}

bool TPortTrunkForm::MasterPortTicked(int port)
{
    if (memberPorts_->CheckBoxes().value(port - 1) && memberPorts_->CheckBoxes()[port - 1]->isChecked()) return true;
    ShowMessage(this, QStringLiteral("Master port must be checked."));
    FocusIfEnabled(PortEdit);
    return false;
}

bool TPortTrunkForm::MemberCountAllowed()
{
    int ticked = 0;
    for (QCheckBox* box : memberPorts_->CheckBoxes()) {
        if (!box->isChecked()) continue;
        if (++ticked > kMostMembers) {
            box->setChecked(false);
            ShowMessage(this, QStringLiteral("The trunk member can't over eight!"));
            return false;
        }
    }
    if (ticked < kFewestMembers) {
        ShowMessage(this, QStringLiteral("You must choose at least two members!"));
        return false;
    }
    return true;
}

bool TPortTrunkForm::IndexInList(const QString& index) const
{
    const int column = trunks_->ColumnsOfVars()[trunk::kIndex];
    for (int row = 0; row < LV_PortTrunk->RowCount(); ++row)
        if (LV_PortTrunk->Cell(row, column) == index) return true;
    return false;
}

bool TPortTrunkForm::MasterPortInList(int port) const
{
    const int column = trunks_->ColumnsOfVars()[trunk::kMasterPort];
    for (int row = 0; row < LV_PortTrunk->RowCount(); ++row)
        if (LV_PortTrunk->Cell(row, column) == QString::number(port)) return true;
    return false;
}

void TPortTrunkForm::SelectState(const QString& label)
{
    Combo_State->setCurrentIndex(Combo_State->findText(label));
}

void TPortTrunkForm::BT_SetClick()
{
    UnitEdit->setText(QStringLiteral("1"));
    if (!CheckFocusedField({trunks_}) || !ReadyToWrite(trunks_)) return;
    if (ED_Index->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("The index should not be empty."));
        FocusIfEnabled(ED_Index);
        return;
    }
    if (IndexInList(ED_Index->text())) {
        ShowMessage(this, QStringLiteral("The Index must be different!"));
        FocusIfEnabled(ED_Index);
        return;
    }
    if (PortEdit->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("The Port should not be empty."));
        FocusIfEnabled(PortEdit);
        return;
    }
    const std::optional<int> master = MasterPortOrRefuse();
    if (!master) return;
    if (Combo_Type->currentIndex() < 0) {
        ShowMessage(this, QStringLiteral("Please choose trunk type."));
        FocusIfEnabled(Combo_Type);
        return;
    }
    if (MasterPortInList(*master)) {
        ShowMessage(this, QStringLiteral("The master port must be different!"));
        FocusIfEnabled(PortEdit);
        return;
    }
    if (!MasterPortTicked(*master)) return;
    ED_MasterPort->setText(QString::number(*master));
    SelectState(QStringLiteral("createAndGo"));
    if (!MemberCountAllowed()) return;
    try {
        // A new group is made first and enabled by a second write, as the switch wants it.
        trunks_->Set(false);
        if (ComboBox1->currentText() == QLatin1String("enable")) {
            SelectState(QStringLiteral("enable"));
            trunks_->Set(false);
        }
    } catch (const AppException& error) {
        AfterFailedWrite(error.message());
        return;
    }
    BT_GetClick();
}

void TPortTrunkForm::SetBtnClick()
{
    if (!CheckFocusedField({trunks_}) || !ReadyToWrite(trunks_)) return;
    if (ED_Index->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Please select trunk group."));
        return;
    }
    if (PortEdit->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("The Port Edit should not be empty"));
        FocusIfEnabled(PortEdit);
        return;
    }
    // Without a choice in "Status" the group keeps the state it was read with.
    if (ComboBox1->currentIndex() >= 0) SelectState(ComboBox1->currentText());
    const std::optional<int> master = MasterPortOrRefuse();
    if (!master) return;
    ED_MasterPort->setText(QString::number(*master));
    if (!MasterPortTicked(*master) || !MemberCountAllowed()) return;
    try {
        trunks_->Set(false);
    } catch (const AppException& error) {
        AfterFailedWrite(error.message());
        return;
    }
    ComboBox1->setCurrentIndex(ComboBox1->findText(Combo_State->currentText()));
    BT_GetClick();
}

void TPortTrunkForm::BT_DeleteClick()
{
    if (!ReadyToWrite(trunks_)) return;
    if (ED_Index->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Please select trunk group."));
        FocusIfEnabled(ED_Index);
        return;
    }
    try {
        // The state alone goes: destroy.
        ScopedExcludedObjects stateOnly(trunks_, {trunk::kMasterPort, trunk::kMemberPorts, trunk::kTrunkType});
        SelectState(QStringLiteral("destroy"));
        trunks_->Set(false);
    } catch (const AppException& error) {
        AfterFailedWrite(error.message());
        return;
    }
    BT_GetClick();
}
