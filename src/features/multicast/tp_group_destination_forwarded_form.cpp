#include "features/multicast/tp_group_destination_forwarded_form.h"

#include <QPushButton>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/forwarding.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/multicast/table_page_layout.h"

using namespace ksw::catalogue::tp_group;

namespace {

constexpr int kUnitSheets = 12;

}  // namespace

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(const PageHost& host)
    : TFeaturePage(host, {600, 480})
{
    setWindowTitle(QStringLiteral("Tp Group Destination Forwarded"));
    TablePageLayout layout(this, MessageArea::Memo);
    list_ = layout.AddListView("LV_dot1qTpGroupEntry");
    panels_ = AddPortTabs(layout.AddTabs("PageControl1"), {QStringLiteral("Egress Ports"), QStringLiteral("GMRP Learn Port")},
                          kUnitSheets);
    OnClick(layout.AddButton("RefreshBtn", QStringLiteral("Refresh")), [this] { RefreshBtnClick(); });

    binding_ = AddBinding(ksw::catalogue::kTpGroupTable, VarListKind::TableU, 2);
    layout.SetStatusTarget(binding_);
    binding_->SetListView(list_);
    BindPorts(binding_, kEgressPorts, panels_[0]);
    BindPorts(binding_, kLearntPorts, panels_[1]);
}

void TTpGroupDestinationForwardedForm::FirstRead()
{
    binding_->Get();
}

void TTpGroupDestinationForwardedForm::RefreshBtnClick()
{
    ReadAgain(binding_);
}
