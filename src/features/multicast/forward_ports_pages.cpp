#include "features/multicast/forward_ports_pages.h"

#include <QLabel>
#include <QPushButton>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/forwarding.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/multicast/table_page_layout.h"
#include "pages/kit/row_count.h"

using namespace ksw::catalogue::forward_ports;

namespace {

// The pages lay out a stack of twelve units; only unit 1 is shown.
constexpr int kUnitSheets = 12;

}  // namespace

TForwardPortsPage::TForwardPortsPage(const PageHost& host, const QxSNMPVarDesc* table, const QStringList& tabs)
    : TFeaturePage(host, {600, 500})
{
    TablePageLayout layout(this, MessageArea::Memo);
    list_ = layout.AddListView("LV_dot1qForwardUnregisteredEntry");
    panels_ = AddPortTabs(layout.AddTabs("PageControl1"), tabs, kUnitSheets);
    count_ = layout.AddSamplesCount();
    OnClick(layout.AddButton("RefreshBtn", QStringLiteral("Refresh")), [this] { RefreshBtnClick(); });
    OnClick(layout.AddButton("SetBtn", QStringLiteral("Set")), [this] { SetBtnClick(); });

    binding_ = AddBinding(table, VarListKind::Table, 1);
    layout.SetStatusTarget(binding_);
    FollowRowCount(count_, list_);
    binding_->SetListView(list_);
    BindPorts(binding_, kAllPorts, panels_[0]);
    BindPorts(binding_, kStaticPorts, panels_[1]);
    BindPorts(binding_, kForbiddenPorts, panels_[2]);
}

void TForwardPortsPage::FirstRead()
{
    binding_->Get();
}

void TForwardPortsPage::ShowCount()
{
    count_->setNum(list_->RowCount());
}

void TForwardPortsPage::RefreshBtnClick()
{
    ReadAgain(binding_);
    ClearPanels(panels_);
    ShowCount();
}

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(const PageHost& host)
    : TForwardPortsPage(host, ksw::catalogue::kForwardAllTable,
                        {QStringLiteral("All Forwarded Ports"), QStringLiteral("All Static Ports"),
                         QStringLiteral("All Forbiden Ports")})
{
    setWindowTitle(QStringLiteral("MulticastForwardingInformationForm"));
}

void TMulticastForwardingInformationForm::SetBtnClick()
{
    // The lists belong to a VLAN: without a row there is nothing to write them to.
    if (List()->SelectedRow() < 0) return;
    WriteAndReread(Binding());
    ShowCount();
}

TForwardUnregisteredInformationForm::TForwardUnregisteredInformationForm(const PageHost& host)
    : TForwardPortsPage(host, ksw::catalogue::kForwardUnregisteredTable,
                        {QStringLiteral("Unregistered Ports"), QStringLiteral("Unregisteried Static Ports"),
                         QStringLiteral("Unregistered Forbidden Ports")})
{
    setWindowTitle(QStringLiteral("Forward Unregistered Information"));
    Binding()->EnableOnSelect = false;
    for (TStackingPortUitForm* panel : Panels()) panel->DisableAll();
}

void TForwardUnregisteredInformationForm::SetBtnClick()
{
    RefreshBtnClick();
}
