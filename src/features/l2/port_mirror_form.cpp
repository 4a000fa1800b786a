#include "features/l2/port_mirror_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <climits>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/l2.h"
#include "features/form_widgets.h"
#include "features/l2/page_frame.h"
#include "features/l2/port_fields.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/named_widget.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kPanelColumns = 12;
constexpr int kUnitStride = 64;  // port numbers of one unit on this page
constexpr int kMostUnits = 12;
constexpr int kOnlyUnit = 1;

bool Ticked(const TStackingPortUitForm* panel, int port)
{
    const QCheckBox* box = panel->CheckBoxes().value(port - 1);
    return box && box->isChecked();
}

}  // namespace

TPortMirrorForm::TPortMirrorForm(const PageHost& host) : TFeaturePage(host, {560, 400}), portCount_(UnitOnePortCount())
{
    BT_Refresh = NamedButton(this, "BT_Refresh", "Refresh");
    BT_Set = NamedButton(this, "BT_Set", "Set");
    PortEdit = NewNamed<QLineEdit>(this, "PortEdit");
    AcceptDigitsOnly(PortEdit);
    State_Combox = NewNamed<QComboBox>(this, "State_Combox");
    // Held for the bindings only: the target port as the agent numbers it, the unit, and the
    // trunk groups with the members of the one selected.
    ET_TargetPort = NewNamed<QLineEdit>(this, "ET_TargetPort");
    ET_TargetPort->hide();
    UnitEdit = NewNamed<QLineEdit>(this, "UnitEdit");
    UnitEdit->setText(QStringLiteral("1"));
    UnitEdit->hide();
    LV_PortTrunk = NewNamed<QxListView>(this, "LV_PortTrunk");
    LV_PortTrunk->hide();
    ED_MasterPort = NewNamed<QLineEdit>(this, "ED_MasterPort");
    ED_MasterPort->hide();
    auto* trunkSheet = new QWidget(this);
    trunkSheet->hide();
    trunkMembers_ = UnitOnePortPanel(trunkSheet, QStringLiteral("TrunkMembersPanel"), kPanelColumns);

    auto* sources = new QGroupBox(QStringLiteral("Source Port"), this);
    auto* ingress = new QGroupBox(QStringLiteral("Ingress Port"), sources);
    auto* egress = new QGroupBox(QStringLiteral("Egress Port"), sources);
    ingressPorts_ = UnitOnePortPanel(ingress, QStringLiteral("IngressPortsPanel"), kPanelColumns);
    egressPorts_ = UnitOnePortPanel(egress, QStringLiteral("EgressPortsPanel"), kPanelColumns);
    auto* sourceLayout = new QVBoxLayout(sources);
    sourceLayout->addWidget(ingress);
    sourceLayout->addWidget(egress);

    StatusBar1 = NewNamed<QStatusBar>(this, "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    auto* target = new QHBoxLayout;
    target->addWidget(new QLabel(QStringLiteral("Target Port "), this));
    target->addWidget(PortEdit);
    target->addWidget(new QLabel(QStringLiteral("Mirroring Status"), this));
    target->addWidget(State_Combox);
    target->addStretch();
    auto* content = new QVBoxLayout;
    content->addLayout(target);
    content->addWidget(sources, 1);
    ArrangePage(this, content, {BT_Refresh, BT_Set}, StatusBar1);

    mirror_ = AddBinding(kPortMirror, VarListKind::ScalarGroup, 0);
    mirror_->Mode = QxSNMPRequest2Controls::ModeSync;
    mirror_->SetStatusTarget(StatusBar1);
    mirror_->BindEdits(mirror::kTargetPort, QStringLiteral("%i"), {ET_TargetPort});
    BindPorts(mirror_, mirror::kSourceIngress, ingressPorts_);
    BindPorts(mirror_, mirror::kSourceEgress, egressPorts_);
    mirror_->BindComboBox(mirror::kState, State_Combox);

    trunks_ = AddBinding(kPortTrunkTable, VarListKind::TableU, 1);
    trunks_->Mode = QxSNMPRequest2Controls::ModeSync;
    trunks_->SetStatusTarget(StatusBar1);
    trunks_->SetListView(LV_PortTrunk);
    trunks_->BindEdits(trunk::kMasterPort, QStringLiteral("%i"), {ED_MasterPort});
    BindPorts(trunks_, trunk::kMemberPorts, trunkMembers_);

    connect(ET_TargetPort, &QLineEdit::textChanged, this, [this] { ShowTarget(); });
    connect(BT_Refresh, &QPushButton::clicked, this, Guarded([this] { BT_RefreshClick(); }));
    connect(BT_Set, &QPushButton::clicked, this, Guarded([this] { BT_SetClick(); }));
}

void TPortMirrorForm::FirstRead()
{
    BT_RefreshClick();
}

// After the read too: a target read back unchanged sends no textChanged, and a target typed
// but never sent would stay on screen.
void TPortMirrorForm::BT_RefreshClick()
{
    GuardedStatus(mirror_, [this] { mirror_->Get(); });
    ReadTrunks();
    ShowTarget();
}

void TPortMirrorForm::ShowTarget()
{
    const long long target = CheckedNumberIn(ET_TargetPort->text(), 0, INT_MAX).value_or(0);
    PortEdit->setText(PortTextOf(static_cast<int>(target), kUnitStride));
}

void TPortMirrorForm::ReadTrunks()
{
    trunkReadError_.clear();
    try {
        trunks_->Get();
    } catch (const AppException& error) {
        trunkReadError_ = error.message();
        trunks_->ShowStatus(error.message());
    }
}

bool TPortMirrorForm::TargetInEnabledTrunk(int port)
{
    const int stateColumn = trunks_->ColumnsOfVars()[trunk::kTrunkState];
    bool member = false;
    for (int row = 0; row < LV_PortTrunk->RowCount() && !member; ++row) {
        if (LV_PortTrunk->Cell(row, stateColumn) != QLatin1String("enable")) continue;
        LV_PortTrunk->SelectRow(row);  // shows the group's members in the hidden panel
        member = Ticked(trunkMembers_, port);
    }
    LV_PortTrunk->ClearSelection();
    return member;
}

void TPortMirrorForm::RefuseTarget()
{
    ShowMessage(this, QStringLiteral("Set valid target port"));
    if (PortEdit->isEnabled()) PortEdit->setFocus();
}

void TPortMirrorForm::BT_SetClick()
{
    UnitEdit->setText(QStringLiteral("1"));
    if (!CheckFocusedField({mirror_}) || !ReadyToWrite(mirror_)) return;
    const auto unit = CheckedNumberIn(UnitEdit->text(), 1, kMostUnits);
    if (!unit || *unit != kOnlyUnit) {
        ShowMessage(this, QStringLiteral("Set valid target port"));
        return;
    }
    if (PortEdit->text().isEmpty()) {
        GuardedStatus(mirror_, [this] { StrictToInt(PortEdit->text()); }, QxSNMPRequest2Controls::OperationSet);
        return;
    }
    // Any number of digits may be typed: what does not fit is beyond the unit's ports.
    const long long target = CheckedNumberIn(PortEdit->text(), 0, LLONG_MAX).value_or(LLONG_MAX);
    if (target <= 0) {
        ShowMessage(this, QStringLiteral("set valid master port"));
        if (PortEdit->isEnabled()) PortEdit->setFocus();
        ShowMessage(this, QStringLiteral("Set valid target port"));
        return;
    }
    if (target > portCount_) {
        RefuseTarget();
        return;
    }
    const int port = static_cast<int>(target);
    // Unread trunk groups cannot be checked: the write waits for a read that succeeds.
    if (!trunkReadError_.isEmpty()) {
        mirror_->ShowStatus(trunkReadError_, QxSNMPRequest2Controls::OperationSet);
        return;
    }
    if (TargetInEnabledTrunk(port)) {
        ShowMessage(this, QStringLiteral("Target port can not be Trunk port!"));
        return;
    }
    ET_TargetPort->setText(QString::number(port));
    if (Ticked(ingressPorts_, port) || Ticked(egressPorts_, port)) {
        ShowMessage(this, QStringLiteral("Target port can not be member port!"));
        return;
    }
    GuardedStatus(mirror_, [this] { mirror_->Set(false); }, QxSNMPRequest2Controls::OperationSet);
}
