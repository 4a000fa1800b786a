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
#include "features/multicast/page_parts.h"
#include "features/multicast/static_address_checks.h"
#include "pages/kit/focused_field_check.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"
#include "platform/message_box.h"

using namespace ksw::catalogue::static_unicast;
using ksw::catalogue::kStaticStatusInvalid;
using ksw::catalogue::kStaticStatusPermanent;

TUnicastFilterInformationForm::TUnicastFilterInformationForm(const PageHost& host) : TFeaturePage(host, {600, 500})
{
    setWindowTitle(QStringLiteral("UnicastFilterInformationForm"));
    TablePageLayout parts(this, MessageArea::Memo);
    list_ = parts.AddListView("LV_dot1qStaticUnicastEntry");
    QGridLayout* grid = parts.AddDetails();
    vidEdit_ = new QLineEdit;
    vidEdit_->setObjectName(QStringLiteral("ED_UnicastVID"));
    addressEdit_ = new QLineEdit;
    addressEdit_->setObjectName(QStringLiteral("UnicastAddress"));
    statusBox_ = new QComboBox;
    statusBox_->setObjectName(QStringLiteral("UStatus"));
    grid->addWidget(new QLabel(QStringLiteral("VID")), 0, 0);
    grid->addWidget(vidEdit_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("MAC  Address")), 0, 2);
    grid->addWidget(addressEdit_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Status")), 1, 0);
    grid->addWidget(statusBox_, 1, 1);
    auto* group = new QGroupBox(QStringLiteral("Allow To Go To Port"));
    group->setMinimumHeight(Scaled(130));
    parts.AddContent(group);
    panel_ = AddPortPanel(group);

    count_ = parts.AddSamplesCount();
    OnClick(parts.AddButton("RefreshBtn", QStringLiteral("Refresh")), [this] { RefreshBtnClick(); });
    addBtn_ = parts.AddButton("SetBtn", QStringLiteral("Add"));
    OnClick(addBtn_, [this] { SetBtnClick(); });
    deleteBtn_ = parts.AddButton("DeleteBtn", QStringLiteral("Delete"));
    OnClick(deleteBtn_, [this] { DeleteBtnClick(); });

    binding_ = AddBinding(ksw::catalogue::kStaticUnicastTable, VarListKind::TableU, 3);
    parts.SetStatusTarget(binding_);
    connect(list_, &QxListView::Clicked, this, Guarded([this] { LV_dot1qStaticUnicastEntryClick(); }));
    connect(list_, &QxListView::ItemSelected, this, Guarded([this](int, bool) { LV_dot1qStaticUnicastEntryClick(); }));
    connect(list_, &QxListView::Changed, this, [this] { ShowCount(); });
    binding_->SetListView(list_);
    binding_->BindEdits(kVid, QStringLiteral("%i{n1x4094}"), {vidEdit_});
    // The whole address: it is part of the row's instance.
    binding_->BindEdits(kAddress, QStringLiteral("%h{l12f}"), {addressEdit_});
    BindPorts(binding_, kAllowedPorts, panel_);
    binding_->BindComboBox(kStatus, statusBox_);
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
    vidEdit_->setReadOnly(rowSelected);
    addressEdit_->setReadOnly(rowSelected);
}

void TUnicastFilterInformationForm::ClearEditors()
{
    panel_->Clear();
    addressEdit_->clear();
    vidEdit_->clear();
    statusBox_->setCurrentIndex(-1);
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
    GuardedStatus(binding_, [this] {
        binding_->Request().Enabled = true;
        if (!binding_->Busy()) binding_->Get();
    });
    ShowCount();
}

void TUnicastFilterInformationForm::SetBtnClick()
{
    if (!CheckFocusedField({binding_})) return;
    if (!StaticAddressGiven(this, vidEdit_, addressEdit_, QStringLiteral("Please input VID and MAC Address!"))) return;
    if (statusBox_->currentText() != QLatin1String(kStaticStatusPermanent)) {
        ShowMessage(this, QStringLiteral("Status Should be permanent"));
        return;
    }
    if (binding_->Busy()) {
        ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
        return;
    }
    WriteAndReread(binding_);
    list_->ClearSelection();
    ClearEditors();
}

void TUnicastFilterInformationForm::DeleteBtnClick()
{
    if (vidEdit_->text().isEmpty() || addressEdit_->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Please select which entry you want to delete."));
        return;
    }
    if (binding_->Busy()) {
        ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
        return;
    }
    statusBox_->setCurrentText(QLatin1String(kStaticStatusInvalid));
    // Only the status goes; the one read follows the write.
    WriteAndReread(binding_, {kAllowedPorts});
    list_->ClearSelection();
    ClearEditors();
    ShowRowButtons(false);
}
