#include "features/multicast/multicast_filter_information_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "binding/guarded.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/forwarding.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/multicast/static_address_editors.h"
#include "features/multicast/table_page_layout.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/row_count.h"
#include "platform/message_box.h"

using namespace ksw::catalogue::static_multicast;
using ksw::catalogue::kStaticStatusInvalid;
using ksw::catalogue::kStaticStatusPermanent;

TMulticastFilterInformationForm::TMulticastFilterInformationForm(const PageHost& host) : TFeaturePage(host, {600, 500})
{
    setWindowTitle(QStringLiteral("Multicast Filter InformationForm"));
    TablePageLayout layout(this, MessageArea::Memo);
    list_ = layout.AddListView("LV_dot1qStaticMulticastEntry");
    editors_ = AddStaticAddressEditors(layout.AddDetails(), {"ED_MulticastVID", "MAC Address", "ED_MACAddress", "Status"});
    panel_ = AddPortTabs(layout.AddTabs("PageControl1"), {QStringLiteral("Egress Ports")}).front();

    count_ = layout.AddSamplesCount();
    OnClick(layout.AddButton("RefreshBtn", QStringLiteral("Refresh")), [this] { RefreshBtnClick(); });
    addBtn_ = layout.AddButton("AddBtn", QStringLiteral("Add"));
    OnClick(addBtn_, [this] { AddBtnClick(); });
    setBtn_ = layout.AddButton("SetBtn", QStringLiteral("Set"));
    OnClick(setBtn_, [this] { SetBtnClick(); });
    deleteBtn_ = layout.AddButton("DeleteBtn", QStringLiteral("Delete"));
    OnClick(deleteBtn_, [this] { DeleteBtnClick(); });
    OnClick(layout.AddButton("CloseBtn", QStringLiteral("Close")), [this] { close(); });

    binding_ = AddBinding(ksw::catalogue::kStaticMulticastTable, VarListKind::TableU, 3);
    layout.SetStatusTarget(binding_);
    new ListPageState(this, list_, [this] { LV_dot1qStaticMulticastEntryClick(); });
    FollowRowCount(count_, list_);
    binding_->SetListView(list_, false);
    BindStaticAddress(binding_, editors_, kVid, kAddress, kStatus);
    BindPorts(binding_, kEgressPorts, panel_);
    ResetControls();
}

void TMulticastFilterInformationForm::FirstRead()
{
    binding_->Get();
}

void TMulticastFilterInformationForm::ShowCount()
{
    count_->setNum(list_->RowCount());
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryClick()
{
    const bool rowSelected = list_->SelectedRow() >= 0;
    if (!rowSelected) {
        panel_->Clear();
        editors_.vid->clear();
        editors_.mac->clear();
        editors_.status->setCurrentIndex(-1);
    }
    for (QWidget* editor : std::initializer_list<QWidget*>{editors_.vid, editors_.mac, editors_.status})
        editor->setEnabled(!rowSelected);
    setBtn_->setEnabled(rowSelected);
    deleteBtn_->setEnabled(rowSelected);
    addBtn_->setEnabled(!rowSelected);
}

void TMulticastFilterInformationForm::ResetControls()
{
    list_->ClearSelection();
    LV_dot1qStaticMulticastEntryClick();
}

void TMulticastFilterInformationForm::RefreshBtnClick()
{
    ReadAgain(binding_);
    ResetControls();
}

void TMulticastFilterInformationForm::AddBtnClick()
{
    if (!CheckFocusedField({binding_})) return;
    if (!StaticAddressGiven(this, editors_, QStringLiteral("Please input VID and MAC Address!"))) return;
    if (editors_.status->currentText() != QLatin1String(kStaticStatusPermanent)) {
        ShowMessage(this, QStringLiteral("Status should be set to permanent"));
        return;
    }
    if (!IdleOrRefuse(this, binding_)) return;
    WriteAndReread(binding_);
    ResetControls();
}

void TMulticastFilterInformationForm::SetBtnClick()
{
    if (list_->SelectedRow() < 0) return;
    if (!IdleOrRefuse(this, binding_)) return;
    setBtn_->setEnabled(false);
    WriteAndReread(binding_, {kStatus});
    ResetControls();
}

void TMulticastFilterInformationForm::DeleteBtnClick()
{
    if (list_->SelectedRow() < 0) return;
    editors_.status->setCurrentText(QLatin1String(kStaticStatusInvalid));
    if (!IdleOrRefuse(this, binding_)) return;
    WriteAndReread(binding_);
    ResetControls();
}
