#include "features/vlan/pbridge_config_form.h"

#include <QComboBox>
#include <QGridLayout>

#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/vlan/page_widgets.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

TPBridgeConfigForm::TPBridgeConfigForm(const PageHost& host) : TFeaturePage(host, {420, 200})
{
    setWindowTitle(QStringLiteral("802.1P Basic Configure"));
    QLabel* capabilities = NewStaticText(this, "Edit_DeviceCapabilities");
    auto* trafficClasses = Named(new QComboBox(this), "TrafficClassesState");
    trafficClasses->setEnabled(false);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Device Capabilities"), this), 0, 0);
    grid->addWidget(capabilities, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Traffic Classes State"), this), 1, 0);
    grid->addWidget(trafficClasses, 1, 1);
    QPushButton* refresh = NamedButton(this, "BT_Get", "Refresh");
    QPushButton* close = NamedButton(this, "BT_Close", "Close");
    const PageFrame frame = NewPageFrame(this, {refresh, close});
    frame.content->addLayout(grid);
    frame.content->addStretch();

    capabilities_ = AddBinding(kDeviceCapabilities.data(), VarListKind::ScalarGroup, 0);
    capabilities_->BindControl(0, capabilities);
    capabilities_->SetStatusTarget(frame.memo);
    trafficClasses_ = AddBinding(kTrafficClassesEnabled.data(), VarListKind::ScalarGroup, 0);
    trafficClasses_->BindComboBox(0, trafficClasses);
    trafficClasses_->SetStatusTarget(frame.memo);

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TPBridgeConfigForm::BT_GetClick()
{
    for (QxSNMPRequest2Edits* binding : {capabilities_, trafficClasses_}) {
        binding->Request().Enabled = true;
        GuardedStatus(binding, [binding] { binding->Get(); });
    }
}
