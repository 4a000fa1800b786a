#include "features/vlan/port_capabilities_form.h"


#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/vlan/page_widgets.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

TPortCapabilities8021dForm::TPortCapabilities8021dForm(const PageHost& host) : TFeaturePage(host, {420, 400})
{
    setWindowTitle(QStringLiteral("Port Capability Form"));
    auto* list = Named(new QxListView(this), "LV_dot1dPortCapabilitiesEntry");
    QPushButton* refresh = NamedButton(this, "BT_Get", "Refresh");
    QPushButton* close = NamedButton(this, "BT_Close", "Close");
    const PageFrame frame = NewPageFrame(this, {refresh, close}, list, "ST_Count");
    frame.content->addWidget(list);

    table_ = AddBinding(kPortCapabilitiesTable.data(), VarListKind::Table, 1);
    table_->SetListView(list);
    table_->SetStatusTarget(frame.memo);
    complete_.Track(table_);

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TPortCapabilities8021dForm::FirstRead()
{
    complete_.StartRead(table_);
}

void TPortCapabilities8021dForm::BT_GetClick()
{
    if (complete_.Complete()) complete_.StartRead(table_);
}
