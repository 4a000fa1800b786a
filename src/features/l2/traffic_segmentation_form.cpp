#include "features/l2/traffic_segmentation_form.h"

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
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/named_widget.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kPanelColumns = 12;
constexpr int kUnitStride = 64;  // port numbers of one unit on this page
const QString kRefreshNotComplete = QStringLiteral("Refresh not complete");

}  // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(const PageHost& host) : TFeaturePage(host, {560, 440})
{
    BT_Get = NamedButton(this, "BT_Get", "Refresh");
    BT_Set = NamedButton(this, "BT_Set", "Set");
    StopBtn = NamedButton(this, "StopBtn", "Stop");
    LV_TrafficForward = NewNamed<QxListView>(this, "LV_TrafficForward");
    Combo_Port = NewNamed<QLineEdit>(this, "Combo_Port");
    Combo_Port->setReadOnly(true);
    // The row's port as the agent numbers it, and its unit: for the binding only.
    Combo_Unit = NewNamed<QLineEdit>(this, "Combo_Unit");
    Combo_Unit->hide();
    ST_Port = NewNamed<QLabel>(this, "ST_Port");
    ST_Port->hide();
    auto* portsSheet = new QWidget(this);
    forwardPorts_ = UnitOnePortPanel(portsSheet, QStringLiteral("ForwardPortsPanel"), kPanelColumns);
    StatusBar1 = NewNamed<QStatusBar>(this, "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);

    auto* port = new QHBoxLayout;
    port->addWidget(new QLabel(QStringLiteral("Port : "), this));
    port->addWidget(Combo_Port);
    port->addStretch();
    auto* content = new QVBoxLayout;
    content->addWidget(LV_TrafficForward, 1);
    content->addLayout(port);
    content->addWidget(portsSheet);
    ArrangePage(this, content, {BT_Get, BT_Set, StopBtn}, StatusBar1, SamplesCount(this, LV_TrafficForward));

    segments_ = AddBinding(kTrafficSegmentationTable, VarListKind::TableU, 1);
    segments_->SetStatusTarget(StatusBar1);
    segments_->SetListView(LV_TrafficForward);
    segments_->BindControl(segmentation::kPort, ST_Port);
    BindPorts(segments_, segmentation::kForwardPorts, forwardPorts_);
    complete_.Track(segments_);

    connect(BT_Get, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(BT_Set, &QPushButton::clicked, this, Guarded([this] { BT_SetClick(); }));
    connect(StopBtn, &QPushButton::clicked, this, Guarded([this] { StopBtnClick(); }));
    new ListPageState(this, LV_TrafficForward, [this] { LV_TrafficForwardClick(); });
    BT_Set->setEnabled(false);
}

void TTrafficSegmentationForm::FirstRead()
{
    complete_.StartRead(segments_);
}

void TTrafficSegmentationForm::ClearEditors()
{
    forwardPorts_->Clear();
    Combo_Port->clear();
    BT_Set->setEnabled(false);
}

void TTrafficSegmentationForm::LV_TrafficForwardClick()
{
    if (LV_TrafficForward->SelectedRow() < 0) {
        ClearEditors();
        return;
    }
    // The binding has put the row's port into ST_Port and ticked its forward ports.
    const int number = static_cast<int>(CheckedNumberIn(ST_Port->text(), 0, INT_MAX).value_or(0));
    Combo_Unit->setText(QString::number(UnitAndPortOf(number, kUnitStride).unit));
    Combo_Port->setText(PortTextOf(number, kUnitStride));
    BT_Set->setEnabled(true);
}

void TTrafficSegmentationForm::BT_GetClick()
{
    if (!complete_.Complete()) {
        ShowMessage(this, kRefreshNotComplete);
        return;
    }
    complete_.StartRead(segments_);
    ClearEditors();
}

void TTrafficSegmentationForm::BT_SetClick()
{
    if (!complete_.Complete()) {
        ShowMessage(this, kRefreshNotComplete);
        return;
    }
    if (!ReadyToWrite(segments_)) return;
    segments_->Request().Enabled = true;
    complete_.Clear();
    bool started = false;
    // The write's answer and the read after it report in the status bar.
    GuardedStatus(segments_, [&] {
        segments_->Set(true);
        started = true;
    }, QxSNMPRequest2Controls::OperationSet);
    if (!started) complete_.Set();
    ClearEditors();
}

void TTrafficSegmentationForm::StopBtnClick()
{
    complete_.Set();
    StopBindings({segments_});
}
