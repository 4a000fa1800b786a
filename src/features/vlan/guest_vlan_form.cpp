#include "features/vlan/guest_vlan_form.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>
#include <optional>

#include "binding/request2edits.h"
#include "catalogue/pages/vlan.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/vlan/page_widgets.h"
#include "pages/kit/excluded_objects.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

namespace {
constexpr int kPortColumns = 12;
constexpr int kGuestTimeout = 300;  // hundredths of a second, three times the usual
const char* const kDeleteStart = "start";
}  // namespace

TGuestVlanForm::TGuestVlanForm(const PageHost& host) : TFeaturePage(host, {660, 300})
{
    setWindowTitle(QStringLiteral("Guest VLAN"));
    name_ = Named(new QLineEdit(this), "edtName");
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Guest VLAN Name"), this));
    nameRow->addWidget(name_, 1);
    auto* portBox = Named(new QGroupBox(QStringLiteral("Port"), this), "GroupBox1");
    auto* portPlace = new QWidget(portBox);
    auto* portLayout = new QVBoxLayout(portBox);
    portLayout->addWidget(portPlace);
    TStackingPortUitForm* ports = AddUnitOnePanel(portPlace, kPortColumns);

    QPushButton* refresh = NamedButton(this, "BT_Get", "Refresh");
    QPushButton* set = NamedButton(this, "SetBtn", "Set");
    QPushButton* del = NamedButton(this, "DelBtn", "Delete");
    QPushButton* close = NamedButton(this, "BT_Close", "Close");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {refresh, set, del}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* statusBar = Named(new QStatusBar(this), "StatusBar1");
    statusBar->setSizeGripEnabled(false);
    auto* statusPanel = Named(new QLabel(statusBar), "StatusPanel0");
    statusBar->addWidget(statusPanel, 1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(nameRow);
    page->addWidget(portBox, 1);
    page->addLayout(buttons);
    page->addWidget(statusBar);

    auto newBinding = [&](std::span<const QxSNMPVarDesc> table) {
        QxSNMPRequest2Edits* binding = AddBinding(table.data(), VarListKind::ScalarGroup, 0);
        binding->Mode = QxSNMPRequest2Controls::ModeSync;
        binding->Request().Timeout = kGuestTimeout;
        binding->SetStatusTarget(statusPanel);
        return binding;
    };
    main_ = newBinding(kGuestVlan);
    main_->BindEdits(kGuestVlanName, QStringLiteral("%s"), {name_});
    main_->BindBitList(kGuestVlanPort, StackingPortBitList(kUnitPortBoxes), ports->CheckBoxes().mid(0, kUnitPortBoxes));
    lastName_ = newBinding(kGuestVlanLastName);
    delete_ = newBinding(kGuestVlanDelete);

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(set, &QPushButton::clicked, this, Guarded([this] { SetBtnClick(); }));
    connect(del, &QPushButton::clicked, this, Guarded([this] { DelBtnClick(); }));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void TGuestVlanForm::BT_GetClick()
{
    if (main_->Busy()) return;
    for (QxSNMPRequest2Edits* binding : {main_, lastName_}) {
        binding->Request().Enabled = true;
        GuardedStatus(binding, [binding] { binding->Get(); });
    }
}

void TGuestVlanForm::SetBtnClick()
{
    if (main_->Busy()) return;
    const QString& lastRead = lastName_->Vars().Get(kGuestVlanName).Value;
    std::vector<int> unchanged;
    if (!lastRead.isEmpty() && name_->text() == lastRead) unchanged = {kGuestVlanName};
    WriteThenRead(main_, [&] {
        ScopedExcludedObjects skip(main_, unchanged);
        main_->Set();
    });
}

void TGuestVlanForm::DelBtnClick()
{
    if (delete_->Busy()) return;
    WriteThenRead(delete_, [this] {
        delete_->Vars().Get(0).Value = QLatin1String(kDeleteStart);
        delete_->Set(/*refresh=*/false, /*collect=*/false);  // no control holds the action
    });
}

void TGuestVlanForm::WriteThenRead(QxSNMPRequest2Edits* binding, const std::function<void()>& write)
{
    std::optional<QString> refusal;
    binding->Request().Enabled = true;
    try {
        write();
    } catch (const AppException& error) {
        refusal = error.message();
    }
    BT_GetClick();
    if (refusal) GuardedStatus(binding, [&] { binding->ShowStatus(*refusal, QxSNMPRequest2Controls::OperationSet); });
}
