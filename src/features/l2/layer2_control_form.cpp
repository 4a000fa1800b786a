#include "features/l2/layer2_control_form.h"

#include <QCheckBox>
#include <QHash>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "binding/request2edits.h"
#include "features/form_widgets.h"
#include "features/l2/page_frame.h"
#include "pages/kit/excluded_objects.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/named_widget.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

enum class List { Main, WebPort, TelnetPort, AuthTrap };

struct SettingRow {
    const char* label;
    const char* tickBox;
    const char* control;
    List list;
    int position;
    const char* format = nullptr;  // edit fields; drop-down lists have none
};

// The rows on the screen, top to bottom.
constexpr SettingRow kRows[] = {
    {"IGMP Snooping State", "CheckBox1", "IGMPComBo", List::Main, layer2::kIgmpSnooping},
    {"RMON State", "CheckBox3", "RmonComBo", List::Main, layer2::kRmonState},
    {"SNMP Trap State", "CheckBox17", "TrapStateComBo", List::Main, layer2::kSnmpTrapState},
    {"Authentication Trap State", "cbxAuthTrap", "ComboAuthTrap", List::AuthTrap, 0},
    {"Clean All Statistic Counters", "CheckBox4", "CleanComBo", List::Main, layer2::kCleanCounters},
    {"VLAN ID Of FDB Table [1-4094]", "CheckBox5", "VlanEdit", List::Main, layer2::kFdbVlanId, "%i{n1x4094l4}"},
    {"Management VLAN ID [1-4094]", "CheckBox11", "edtMVlanID", List::Main, layer2::kManagementVlanId,
     "%i{n1x4094l4}"},
    {"MAC Notification", "CheckBox12", "cbxMACNotify", List::Main, layer2::kMacNotifyState},
    {"MAC Notify History Size [1-500]", "CheckBox13", "edtNotifySize", List::Main, layer2::kMacNotifyHistorySize,
     "%i{n1x500l3}"},
    {"MAC Notify Interval [1-2147483647]", "CheckBox14", "edtNotifyInterval", List::Main, layer2::kMacNotifyInterval,
     "%i{n1x2147483647}"},
    {"Web State", "CheckBox6", "WebStateComBo", List::Main, layer2::kWebState},
    {"Web Port", "CheckBox7", "WebPortEdit", List::WebPort, 0, "%i{n1x65535}"},
    {"Telnet State", "CheckBox8", "TelStateComBo", List::Main, layer2::kTelnetState},
    {"Telnet Port", "CheckBox9", "TelPortEdit", List::TelnetPort, 0, "%i{n1x65535}"},
    {"IP Auto Config", "CheckBox10", "IPConfigComBo", List::Main, layer2::kIpAutoConfig},
    {"Port Security Trap Log State", "CheckBox16", "TrapLogComBo", List::Main, layer2::kPortSecurityTrapLog},
    {"VLAN Trunk State", "CheckBox18", "VLANTrunkCombo", List::Main, layer2::kVlanTrunkState},
};

// "Set Checked" looks for a ticked setting with nothing to send in this order.
constexpr const char* kEmptyCheckOrder[] = {
    "CheckBox1",  "cbxAuthTrap", "CheckBox3",  "CheckBox17", "CheckBox4",  "CheckBox5",
    "CheckBox11", "CheckBox12",  "CheckBox13", "CheckBox14", "CheckBox6",  "CheckBox8",
    "CheckBox10", "CheckBox16",  "CheckBox18", "CheckBox7",  "CheckBox9",
};

const QString kEnabled = QStringLiteral("enabled");
const QString kDisabled = QStringLiteral("disabled");
constexpr int kSettleMs = 800;
constexpr int kSettleMsV3 = 1500;  // an SNMPv3 request takes longer to come through
constexpr int kSnmpV3 = 3;

QString TextOf(const QWidget* control)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(control)) return combo->currentText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    return {};
}

}  // namespace

TLayer2ControlForm::TLayer2ControlForm(const PageHost& host) : TFeaturePage(host, {540, 600})
{
    main_ = AddBinding(kLayer2Control, VarListKind::ScalarGroup, 0);
    webPort_ = AddBinding(kLayer2WebPort, VarListKind::ScalarGroup, 0);
    telnetPort_ = AddBinding(kLayer2TelnetPort, VarListKind::ScalarGroup, 0);
    authTrap_ = AddBinding(kAuthenticationTrap, VarListKind::ScalarGroup, 0);
    Memo1 = NewNamed<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);
    for (QxSNMPRequest2Edits* binding : {main_, webPort_, telnetPort_, authTrap_}) {
        binding->Mode = QxSNMPRequest2Controls::ModeSync;
        binding->SetStatusTarget(Memo1);
    }

    GetButton = NamedButton(this, "GetButton", "Refresh");
    SetButton = NamedButton(this, "SetButton", "Set Checked");
    CheckButton = NamedButton(this, "CheckButton", "Check All");
    ClearButton = NamedButton(this, "ClearButton", "Clear Checked");
    CloseButton = NamedButton(this, "CloseButton", "Close");
    BuildRows();

    connect(GetButton, &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(SetButton, &QPushButton::clicked, this, Guarded([this] { SetButtonClick(); }));
    connect(CheckButton, &QPushButton::clicked, this, Guarded([this] { CheckButtonClick(); }));
    connect(ClearButton, &QPushButton::clicked, this, Guarded([this] { ClearButtonClick(); }));
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    connect(web_.state, &QComboBox::currentIndexChanged, this, Guarded([this](int) { WebStateComBoChange(); }));
    for (const char* name : {"TelStateComBo", "IPConfigComBo", "TrapLogComBo", "cbxPOE"})
        connect(findChild<QComboBox*>(QString::fromLatin1(name)), &QComboBox::currentIndexChanged, this,
                Guarded([this](int) { TelStateComBoChange(); }));
    for (ServicePort* service : {&web_, &telnet_}) {
        service->settle = new QTimer(this);
        service->settle->setSingleShot(true);
        connect(service->settle, &QTimer::timeout, this, Guarded([this, service] { SettleEnded(*service); }));
    }
}

void TLayer2ControlForm::BuildRows()
{
    auto bindingOf = [this](List list) {
        switch (list) {
        case List::WebPort: return webPort_;
        case List::TelnetPort: return telnetPort_;
        case List::AuthTrap: return authTrap_;
        case List::Main: break;
        }
        return main_;
    };
    auto* grid = new QGridLayout;
    QHash<QString, std::pair<QCheckBox*, QWidget*>> rows;  // by tick box
    int line = 0;
    for (const SettingRow& row : kRows) {
        QxSNMPRequest2Edits* binding = bindingOf(row.list);
        QWidget* control = nullptr;
        if (row.format) {
            auto* edit = NewNamed<QLineEdit>(this, row.control);
            binding->BindEdits(row.position, QString::fromLatin1(row.format), {edit});
            control = edit;
        } else {
            auto* combo = NewNamed<QComboBox>(this, row.control);
            binding->BindComboBox(row.position, combo);
            control = combo;
        }
        auto* tick = NewNamed<QCheckBox>(this, row.tickBox);
        grid->addWidget(tick, line, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(row.label), this), line, 1);
        grid->addWidget(control, line, 2);
        ++line;
        rows.insert(QString::fromLatin1(row.tickBox), {tick, control});
        if (row.list == List::Main) mainTicks_[static_cast<size_t>(row.position)] = tick;
        if (row.list == List::AuthTrap) cbxAuthTrap = tick;
    }
    // "Snooping Multicast Route Only State" and "PoE State": settings this switch does not have,
    // present but never shown and bound to nothing.
    for (const char* name : {"CheckBox2", "CheckBox15"}) NewNamed<QCheckBox>(this, name)->hide();
    for (const char* name : {"SnoopingComBo", "cbxPOE"}) NewNamed<QComboBox>(this, name)->hide();

    for (const char* name : kEmptyCheckOrder) checkOrder_.push_back(rows.value(QString::fromLatin1(name)));
    auto service = [&](const char* tick, QxSNMPRequest2Edits* binding, const char* state) {
        return ServicePort{findChild<QComboBox*>(QString::fromLatin1(state)),
                           qobject_cast<QLineEdit*>(rows.value(QString::fromLatin1(tick)).second),
                           rows.value(QString::fromLatin1(tick)).first, binding, nullptr};
    };
    web_ = service("CheckBox7", webPort_, "WebStateComBo");
    telnet_ = service("CheckBox9", telnetPort_, "TelStateComBo");

    ArrangePage(this, grid, {GetButton, SetButton, CheckButton, ClearButton, CloseButton}, Memo1);
}

void TLayer2ControlForm::FirstRead()
{
    ReadAll();
}

void TLayer2ControlForm::done(int result)
{
    // A port read still waiting for its server would find the bindings gone.
    web_.settle->stop();
    telnet_.settle->stop();
    TFeaturePage::done(result);
}

int TLayer2ControlForm::ServiceSettleMs() const
{
    return main_->Request().Security.Version == kSnmpV3 ? kSettleMsV3 : kSettleMs;
}

bool TLayer2ControlForm::AnyBusy() const
{
    for (const QxSNMPRequest2Edits* binding : {main_, webPort_, telnetPort_, authTrap_})
        if (binding->Busy()) return true;
    return false;
}

void TLayer2ControlForm::ApplyServiceRule(const ServicePort& service)
{
    const QString state = service.state->currentText();
    if (state == kDisabled) {
        service.port->clear();
        service.port->setEnabled(false);
        QPalette greyed = service.port->palette();
        greyed.setColor(QPalette::Base, greyed.color(QPalette::Button));
        service.port->setPalette(greyed);
        service.tick->setChecked(false);
        service.tick->setEnabled(false);
    } else if (state == kEnabled) {
        service.port->setEnabled(true);
        service.port->setPalette(QPalette());
        service.tick->setEnabled(true);
    }
}

void TLayer2ControlForm::WebStateComBoChange()
{
    ApplyServiceRule(web_);
}

void TLayer2ControlForm::TelStateComBoChange()
{
    ApplyServiceRule(telnet_);
}

void TLayer2ControlForm::ReadAll()
{
    GuardedStatus(main_, [this] {
        main_->Get();
        authTrap_->Get();
        ApplyServiceRule(web_);
        ApplyServiceRule(telnet_);
        // A port exists only while its server runs.
        for (const ServicePort* service : {&web_, &telnet_})
            if (service->state->currentText() == kEnabled) service->binding->Get();
    });
}

void TLayer2ControlForm::GetButtonClick()
{
    if (AnyBusy()) return;
    ReadAll();
}

void TLayer2ControlForm::CheckButtonClick()
{
    for (const auto& [tick, control] : checkOrder_)
        if (tick->isEnabled()) tick->setChecked(true);
}

void TLayer2ControlForm::ClearButtonClick()
{
    for (const auto& [tick, control] : checkOrder_)
        if (tick->isEnabled()) tick->setChecked(false);
}

bool TLayer2ControlForm::TickedFieldEmpty()
{
    for (const auto& [tick, control] : checkOrder_) {
        if (!tick->isChecked() || !TextOf(control).isEmpty()) continue;
        ShowMessage(this, QStringLiteral("Some Checked fields are empty."));
        if (control->isEnabled()) control->setFocus();
        return true;
    }
    return false;
}

void TLayer2ControlForm::SetButtonClick()
{
    if (AnyBusy()) return;
    if (!CheckFocusedField({main_, webPort_, telnetPort_, authTrap_})) return;
    // An empty field would go out as 0 (management VLAN 0, for one): nothing is written.
    if (TickedFieldEmpty()) return;

    bool mainWritten = false;
    std::vector<int> unticked;
    for (size_t position = 0; position < mainTicks_.size(); ++position) {
        if (mainTicks_[position]->isChecked()) mainWritten = true;
        else unticked.push_back(static_cast<int>(position));
    }
    const bool webStateWritten = mainTicks_[layer2::kWebState]->isChecked();
    const bool telnetStateWritten = mainTicks_[layer2::kTelnetState]->isChecked();
    const bool authTrapWritten = cbxAuthTrap->isChecked();

    QxSNMPRequest2Edits* writing = main_;
    try {
        ScopedExcludedObjects skipMain(main_, unticked);
        ScopedExcludedObjects skipTrap(authTrap_, authTrapWritten ? std::vector<int>{} : std::vector<int>{0});
        if (mainWritten) main_->Set(false);
        writing = authTrap_;
        if (authTrapWritten) authTrap_->Set(false);
    } catch (const AppException& error) {
        // The trap is not written after a refused main list; the reads below still show the switch.
        writing->ShowStatus(error.message(), QxSNMPRequest2Controls::OperationSet);
    }
    if (mainWritten) GuardedStatus(main_, [this] { main_->Get(); });
    if (authTrapWritten) GuardedStatus(authTrap_, [this] { authTrap_->Get(); });
    ApplyServiceRule(web_);
    ApplyServiceRule(telnet_);
    WritePort(web_, webStateWritten);
    WritePort(telnet_, telnetStateWritten);
}

void TLayer2ControlForm::WritePort(const ServicePort& service, bool stateWritten)
{
    if (service.state->currentText() != kEnabled) return;
    QxSNMPRequest2Edits* binding = service.binding;
    if (service.tick->isChecked()) {
        GuardedStatus(binding, [binding] {
            ScopedAccessCodes kept(binding);
            binding->Set(false);
        }, QxSNMPRequest2Controls::OperationSet);
        GuardedStatus(binding, [binding] { binding->Get(); });
    } else if (stateWritten) {
        // The server starts or stops: its port is read now, then again once it has settled.
        GuardedStatus(binding, [binding] { binding->Get(); });
        service.port->clear();
        service.port->setReadOnly(true);
        service.settle->start(ServiceSettleMs());
    }
}

void TLayer2ControlForm::SettleEnded(const ServicePort& service)
{
    service.port->setReadOnly(false);
    GuardedStatus(service.binding, [&service] { service.binding->Get(); });
}
