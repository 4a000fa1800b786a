#include "features/multicast/unicast_filter_information_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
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
#include "platform/dpi_scale.h"
#include "platform/message_box.h"

using namespace ksw::catalogue::static_unicast;
using ksw::catalogue::kStaticStatusInvalid;
using ksw::catalogue::kStaticStatusPermanent;

TUnicastFilterInformationForm::TUnicastFilterInformationForm(const PageHost& host) : TFeaturePage(host, {600, 500})
{
    setWindowTitle(QStringLiteral("UnicastFilterInformationForm"));
    TablePageLayout layout(this, MessageArea::Memo);
    list_ = layout.AddListView("LV_dot1qStaticUnicastEntry");
    editors_ = AddStaticAddressEditors(layout.AddDetails(), {"ED_UnicastVID", "MAC  Address", "UnicastAddress", "UStatus"});
    auto* group = new QGroupBox(QStringLiteral("Allow To Go To Port"));
    group->setMinimumHeight(Scaled(130));
    layout.AddContent(group);
    panel_ = AddPortPanel(group);

    count_ = layout.AddSamplesCount();
    OnClick(layout.AddButton("RefreshBtn", QStringLiteral("Refresh")), [this] { RefreshBtnClick(); });
    addBtn_ = layout.AddButton("SetBtn", QStringLiteral("Add"));
    OnClick(addBtn_, [this] { SetBtnClick(); });
    deleteBtn_ = layout.AddButton("DeleteBtn", QStringLiteral("Delete"));
    OnClick(deleteBtn_, [this] { DeleteBtnClick(); });

    binding_ = AddBinding(ksw::catalogue::kStaticUnicastTable, VarListKind::TableU, 3);
    layout.SetStatusTarget(binding_);
    new ListPageState(this, list_, [this] { LV_dot1qStaticUnicastEntryClick(); });
    FollowRowCount(count_, list_);
    binding_->SetListView(list_);
    BindStaticAddress(binding_, editors_, kVid, kAddress, kStatus);
    BindPorts(binding_, kAllowedPorts, panel_);
    ShowRowButtons(false);
}

void TUnicastFilterInformationForm::FirstRead()
{
    binding_->Get();
}

void TUnicastFilterInformationForm::ShowCount()
{
    count_->setNum(list_->RowCount());
}

void TUnicastFilterInformationForm::ShowRowButtons(bool rowSelected)
{
    deleteBtn_->setEnabled(rowSelected);
    addBtn_->setEnabled(!rowSelected);
    editors_.vid->setReadOnly(rowSelected);
    editors_.mac->setReadOnly(rowSelected);
}

void TUnicastFilterInformationForm::ClearEditors()
{
    panel_->Clear();
    editors_.mac->clear();
    editors_.vid->clear();
    editors_.status->setCurrentIndex(-1);
    ShowCount();
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryClick()
{
    const bool rowSelected = list_->SelectedRow() >= 0;
    if (!rowSelected) ClearEditors();
    ShowRowButtons(rowSelected);
}

void TUnicastFilterInformationForm::RefreshBtnClick()
{
    if (!binding_->Busy()) ReadAgain(binding_);
    ShowCount();
}

void TUnicastFilterInformationForm::SetBtnClick()
{
    if (!CheckFocusedField({binding_})) return;
    if (!StaticAddressGiven(this, editors_, QStringLiteral("Please input VID and MAC Address!"))) return;
    if (editors_.status->currentText() != QLatin1String(kStaticStatusPermanent)) {
        ShowMessage(this, QStringLiteral("Status Should be permanent"));
        return;
    }
    if (!IdleOrRefuse(this, binding_)) return;
    WriteAndReread(binding_);
    list_->ClearSelection();
    ClearEditors();
}

void TUnicastFilterInformationForm::DeleteBtnClick()
{
    if (editors_.vid->text().isEmpty() || editors_.mac->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Please select which entry you want to delete."));
        return;
    }
    if (!IdleOrRefuse(this, binding_)) return;
    editors_.status->setCurrentText(QLatin1String(kStaticStatusInvalid));
    // Only the status goes; the one read follows the write.
    WriteAndReread(binding_, {kAllowedPorts});
    list_->ClearSelection();
    ClearEditors();
    ShowRowButtons(false);
}
