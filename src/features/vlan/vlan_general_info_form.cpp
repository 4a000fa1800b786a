#include "features/vlan/vlan_general_info_form.h"

#include <QComboBox>
#include <QGridLayout>

#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/vlan/page_widgets.h"
#include "pages/binding_scopes.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

TVLanGeneralInfoForm::TVLanGeneralInfoForm(const PageHost& host) : TFeaturePage(host, {420, 280})
{
    setWindowTitle(QStringLiteral("802.1Q Basic Configure"));
    bridge_ = AddBinding(kVlanGeneralInfo.data(), VarListKind::ScalarGroup, 0);
    struct Row {
        int var;
        const char* name;
        const char* label;
    };
    const Row rows[] = {
        {kVlanVersionNumber, "VlanVersionNumber", "VLAN Version Number"},
        {kMaxVlanId, "MaxVlanId", "Max VLAN ID"},
        {kMaxSupportedVlans, "MaxSupportedVlans", "Max Supported VLANs"},
        {kCurrentNumOfVlans, "CurrentNumOfVlans", "Current Num Of VLANs"},
    };
    auto* grid = new QGridLayout;
    int line = 0;
    for (const Row& row : rows) {
        QLabel* text = NewStaticText(this, row.name);
        bridge_->BindControl(row.var, text);
        grid->addWidget(new QLabel(QLatin1String(row.label), this), line, 0);
        grid->addWidget(text, line++, 1);
    }
    auto* gvrp = Named(new QComboBox(this), "GvrpStatus");
    bridge_->BindComboBox(kGvrpStatus, gvrp);
    grid->addWidget(new QLabel(QStringLiteral("GVRP Status"), this), line, 0);
    grid->addWidget(gvrp, line, 1);

    QPushButton* refresh = NamedButton(this, "BT_Get", "Refresh");
    QPushButton* set = NamedButton(this, "BT_Set", "Set");
    QPushButton* close = NamedButton(this, "BT_Close", "Close");
    const PageFrame frame = NewPageFrame(this, {refresh, set, close});
    frame.content->addLayout(grid);
    frame.content->addStretch();
    bridge_->SetStatusTarget(frame.memo);

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(set, &QPushButton::clicked, this, Guarded([this] { BT_SetClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TVLanGeneralInfoForm::BT_GetClick()
{
    bridge_->Request().Enabled = true;
    GuardedStatus(bridge_, [this] { bridge_->Get(); });
}

void TVLanGeneralInfoForm::BT_SetClick()
{
    if (!ReadyToWrite(bridge_)) return;
    bridge_->Request().Enabled = true;
    ScopedBindingMode sync(bridge_, QxSNMPRequest2Controls::ModeSync);
    GuardedStatus(bridge_, [this] { bridge_->Set(); }, QxSNMPRequest2Controls::OperationSet);
}
