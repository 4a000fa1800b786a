#include "features/vlan/vlan_current_table_form.h"

#include <QGridLayout>
#include <QPointer>
#include <QTabWidget>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/vlan/page_widgets.h"
#include "pages/kit/list_page_state.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"

using namespace ksw::catalogue;

namespace {
constexpr int kPortColumns = 12;
}

TVLanCurrentTableForm::TVLanCurrentTableForm(const PageHost& host) : TFeaturePage(host, {720, 520})
{
    setWindowTitle(QStringLiteral("VLAN Current Table"));
    list_ = Named(new QxListView(this), "LV_dot1qVlanCurrentEntry");
    vlanIndex_ = NewStaticText(this, "StaticText1");
    QLabel* deletes = NewStaticText(this, "VlanNumDeletes");
    auto* editors = new QGridLayout;
    editors->addWidget(new QLabel(QStringLiteral("VLAN Index"), this), 0, 0);
    editors->addWidget(vlanIndex_, 0, 1);
    editors->addWidget(new QLabel(QStringLiteral("VLAN Delete Numbers"), this), 0, 2);
    editors->addWidget(deletes, 0, 3);

    auto* tabs = Named(new QTabWidget(this), "PageControl1");
    tabs->setFixedHeight(Scaled(140));
    auto addPortTab = [tabs](const char* caption) {
        auto* sheet = new QWidget(tabs);
        tabs->addTab(sheet, QLatin1String(caption));
        TStackingPortUitForm* panel = AddUnitOnePanel(sheet, kPortColumns);
        panel->DisableAll();  // what the switch has in use: shown, not edited
        return panel;
    };
    egress_ = addPortTab("Egress Port");
    untagged_ = addPortTab("Untagged Port");

    QPushButton* refresh = NamedButton(this, "RefreshBtn", "Refresh");
    QPushButton* close = NamedButton(this, "btnClose", "Close");
    const PageFrame frame = NewPageFrame(this, {refresh, close}, list_, "ST_Count2");
    frame.content->addWidget(list_, 1);
    frame.content->addLayout(editors);
    frame.content->addWidget(tabs);

    new ListPageState(this, list_, [this] { LV_dot1qVlanCurrentEntrySelectItem(); });
    table_ = AddBinding(kVlanCurrentTable.data(), VarListKind::TableU, 2);
    table_->Mode = QxSNMPRequest2Controls::ModeSync;
    table_->SetListView(list_, false);  // the boxes stay disabled when a row is chosen
    table_->BindControl(kCurrentVlanIndex, vlanIndex_);
    const QString bits = StackingPortBitList(kUnitPortBoxes);
    table_->BindBitList(kCurrentEgress, bits, egress_->CheckBoxes().mid(0, kUnitPortBoxes));
    table_->BindBitList(kCurrentUntagged, bits, untagged_->CheckBoxes().mid(0, kUnitPortBoxes));
    table_->SetStatusTarget(frame.memo);
    deletes_ = AddBinding(kVlanNumDeletes.data(), VarListKind::ScalarGroup, 0);
    deletes_->Mode = QxSNMPRequest2Controls::ModeSync;
    deletes_->BindControl(0, deletes);
    deletes_->SetStatusTarget(frame.memo);

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { RefreshBtnClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TVLanCurrentTableForm::RefreshBtnClick()
{
    // The walk processes window messages; what it leaves is looked at again afterwards.
    const QPointer<QxSNMPRequest2Edits> bindings[] = {table_, deletes_};
    for (const QPointer<QxSNMPRequest2Edits>& binding : bindings) {
        if (!binding) return;
        binding->Request().Enabled = true;
        if (!binding->Busy()) GuardedStatus(binding, [&binding] { binding->Get(); });
    }
    ClearEditors();
}

void TVLanCurrentTableForm::LV_dot1qVlanCurrentEntrySelectItem()
{
    if (list_->SelectedRow() < 0) ClearEditors();
}

void TVLanCurrentTableForm::ClearEditors()
{
    egress_->Clear();
    untagged_->Clear();
    vlanIndex_->clear();
}
