#include "features/security/mba_control_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding/request2edits.h"
#include "catalogue/pages/security.h"
#include "features/form_widgets.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/binding_scopes.h"
#include "pages/kit/excluded_objects.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

namespace {
constexpr int kPortColumns = 12;
constexpr int kMbaTimeout = 300;  // hundredths of a second, three times the usual
}  // namespace

TMBAControlForm::TMBAControlForm(const PageHost& host) : TFeaturePage(host, {560, 330})
{
    setWindowTitle(QStringLiteral("MBA Control"));
    QComboBox* Cbox_State = NamedComboBox(this, "Cbox_State");
    QComboBox* Cbox_Method = NamedComboBox(this, "Cbox_Method");
    edtPassWord = NamedEdit(this, "edtPassWord");
    edtPassWord->setEchoMode(QLineEdit::Password);
    edtName = NamedEdit(this, "edtName");
    auto* fields = new QGridLayout;
    AddCaptioned(fields, 0, 0, QStringLiteral("State"), Cbox_State);
    AddCaptioned(fields, 0, 2, QStringLiteral("Method"), Cbox_Method);
    AddCaptioned(fields, 1, 0, QStringLiteral("Password"), edtPassWord);
    AddCaptioned(fields, 1, 2, QStringLiteral("VLAN Name"), edtName);

    auto* gbStackingPort = new QGroupBox(QStringLiteral("Port"), this);
    gbStackingPort->setObjectName(QStringLiteral("gbStackingPort"));
    auto* portPlace = new QWidget(gbStackingPort);
    auto* portLayout = new QVBoxLayout(gbStackingPort);
    portLayout->addWidget(portPlace);
    TStackingPortUitForm* ports = AddUnitOnePanel(portPlace, kPortColumns);

    QPushButton* BT_Get = NamedButton(this, "BT_Get", QStringLiteral("Refresh"));
    QPushButton* SetBtn = NamedButton(this, "SetBtn", QStringLiteral("Set"));
    QPushButton* DelBtn = NamedButton(this, "DelBtn", QStringLiteral("Delete"));
    QPushButton* BT_Close = NamedButton(this, "BT_Close", QStringLiteral("Close"));
    QStatusBar* StatusBar1 = NamedStatusBar(this, "StatusBar1");
    QLabel* statusPanel = FirstStatusPanel(StatusBar1);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(gbStackingPort, 1);
    page->addLayout(ButtonRow({BT_Get, SetBtn, DelBtn}, BT_Close));
    page->addWidget(StatusBar1);

    auto newBinding = [&](std::span<const QxSNMPVarDesc> table) {
        QxSNMPRequest2Edits* binding = AddBinding(table.data(), VarListKind::ScalarGroup, 0);
        binding->Mode = QxSNMPRequest2Controls::ModeSync;
        binding->Request().Timeout = kMbaTimeout;
        binding->SetStatusTarget(statusPanel);
        return binding;
    };
    settings_ = newBinding(kMbaSettings);
    settings_->BindComboBox(MbaSettingsVar::State, Cbox_State);
    settings_->BindComboBox(MbaSettingsVar::Method, Cbox_Method);
    settings_->BindEdits(MbaSettingsVar::Password, QStringLiteral("%s{l32}"), {edtPassWord});
    vlan_ = newBinding(kMbaVlan);
    vlan_->BindEdits(MbaVlanVar::Name, QStringLiteral("%s"), {edtName});
    BindPorts(vlan_, MbaVlanVar::MemberPorts, ports);
    delete_ = newBinding(kMbaVlanDelete);
    nameAsRead_ = newBinding(kMbaVlanNameAsRead);

    connect(BT_Get, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(SetBtn, &QPushButton::clicked, this, Guarded([this] { SetBtnClick(); }));
    connect(DelBtn, &QPushButton::clicked, this, Guarded([this] { DelBtnClick(); }));
    connect(BT_Close, &QPushButton::clicked, this, &QDialog::close);
}

void TMBAControlForm::FirstRead()
{
    ReadInTurn({nameAsRead_, settings_, vlan_, delete_});
}

void TMBAControlForm::BT_GetClick()
{
    ReadInTurn({vlan_, delete_, nameAsRead_, settings_});
}

void TMBAControlForm::ReadInTurn(const std::vector<QxSNMPRequest2Edits*>& bindings)
{
    for (QxSNMPRequest2Edits* binding : bindings) {
        if (binding->Busy()) return;
        GuardedStatus(binding, [&] {
            binding->Request().Enabled = true;
            binding->Get();
            // Only a read that ended tells what the switch shows.
            if (binding == settings_) passwordAsRead_ = settings_->Vars().Get(MbaSettingsVar::Password).Value;
        });
    }
}

bool TMBAControlForm::Write(QxSNMPRequest2Edits* binding, const std::vector<int>& excluded)
{
    bool taken = false;
    GuardedStatus(binding, [&] {
        binding->Request().Enabled = true;
        ScopedExcludedObjects skip(binding, excluded);
        binding->Set();
        taken = true;
    }, QxSNMPRequest2Controls::OperationSet);
    return taken;
}

void TMBAControlForm::SetBtnClick()
{
    if (vlan_->Busy()) return;
    const QString& nameRead = nameAsRead_->Vars().Get(0).Value;
    std::vector<int> unchanged;
    if (!nameRead.isEmpty() && edtName->text() == nameRead) unchanged.push_back(MbaVlanVar::Name);
    Write(vlan_, unchanged);  // a refusal does not keep the settings from going

    if (settings_->Busy()) return;
    // The password as shown is what the switch let the page see, masked or empty perhaps:
    // written back, it would replace the real one.
    const QString typed = edtPassWord->text();
    const bool passwordChanged = typed != passwordAsRead_;
    if (Write(settings_, passwordChanged ? std::vector<int>{} : std::vector<int>{MbaSettingsVar::Password}) &&
        passwordChanged)
        passwordAsRead_ = typed;
}

void TMBAControlForm::DelBtnClick()
{
    if (delete_->Busy()) return;
    GuardedStatus(delete_, [this] {
        delete_->Request().Enabled = true;
        delete_->Vars().Get(0).Value = QStringLiteral("start");
        delete_->Set(/*refresh=*/false, /*collect=*/false);  // no control holds the action
    }, QxSNMPRequest2Controls::OperationSet);
    BT_GetClick();
}
