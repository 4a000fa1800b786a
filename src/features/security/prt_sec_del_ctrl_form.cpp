/*
 * Builds the Port Security Delete page and turns the typed VLAN name, port and MAC address into
 * one synchronous SET that starts the switch's delete. Refresh reads the binding again, then
 * splits the stack-wide port the switch holds into the unit and port edits. Set checks the VLAN
 * name, then the port, then the MAC, and stops at the first refusal. It then collects the bound
 * edits, fills in the port and activity by hand, and writes without a reread. The port and
 * activity have no bound edits, so this code carries them both ways.
 */
#include "features/security/prt_sec_del_ctrl_form.h"

#include <algorithm>
#include <climits>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding/request2edits.h"
#include "catalogue/model.h"
#include "catalogue/pages/security.h"
#include "features/form_widgets.h"
#include "features/multicast/table_page_layout.h"
#include "pages/binding_scopes.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/refuse_input.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

namespace {

// Width of one unit in the switch's stack-wide port numbering; UnitPortOf divides by it.
constexpr int kPortsPerUnit = 32;
// The page always sets unit 1, shown as the larger model.
const QString kShownModel = QStringLiteral("KSW-7116");

// The text as a number between -1000000 and 1000000, or fallback for any text CheckedNumberIn
// gives no value for, such as an empty edit.
int NumberOr(const QString& text, int fallback)
{
    return static_cast<int>(CheckedNumberIn(text, -1000000, 1000000).value_or(fallback));
}

}  // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(const PageHost& host) : TFeaturePage(host, {330, 190})
{
    setWindowTitle(QStringLiteral("Port Sercurity Delete Control Form"));
    edtVlan = NamedEdit(this, "edtVlan");
    PortEdit = NamedEdit(this, "PortEdit");
    edtMac = NamedEdit(this, "edtMac");
    auto* fields = new QGridLayout;
    AddCaptioned(fields, 0, 0, QStringLiteral("VLAN"), edtVlan);
    AddCaptioned(fields, 1, 0, QStringLiteral("Port"), PortEdit);
    AddCaptioned(fields, 2, 0, QStringLiteral("MAC"), edtMac);

    // Hidden: the unit of the port the switch holds (Set always writes unit 1).
    auto* unitBox = new QGroupBox(this);
    unitBox->setObjectName(QStringLiteral("GroupBox1"));
    UnitEdit = NamedEdit(unitBox, "UnitEdit");
    auto* unitRow = new QHBoxLayout(unitBox);
    unitRow->addWidget(new QLabel(QStringLiteral("Unit : "), unitBox));
    unitRow->addWidget(UnitEdit);
    unitRow->addWidget(new QLabel(QStringLiteral("Port : "), unitBox));
    unitBox->hide();

    QPushButton* refresh = NamedButton(this, "btnRefresh", QStringLiteral("Refresh"));
    QPushButton* set = NamedButton(this, "btnSet", QStringLiteral("Set"));
    QStatusBar* statusBar = NamedStatusBar(this, "StatusBar1");
    QLabel* statusPanel = FirstStatusPanel(statusBar);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(unitBox);
    page->addStretch();
    page->addLayout(ButtonRow({refresh, set}));
    page->addWidget(statusBar);

    // Only the VLAN name and MAC address are bound to edits; the port and the activity are filled
    // in by btnSetClick, and the port is shown by ShowUnitAndPort.
    binding_ = AddBinding(kPortSecurityDelete.data(), VarListKind::ScalarGroup, 0);
    // Synchronous mode lets btnRefreshClick show the port straight after ReadAgain returns.
    binding_->Mode = QxSNMPRequest2Controls::ModeSync;
    binding_->SetStatusTarget(statusPanel);
    binding_->BindEdits(PortSecurityDeleteVar::VlanName, QStringLiteral("%s{l32}"), {edtVlan});
    binding_->BindEdits(PortSecurityDeleteVar::Mac, QStringLiteral("%s{l12}"), {edtMac});

    connect(refresh, &QPushButton::clicked, this, Guarded([this] { btnRefreshClick(); }));
    connect(set, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
}

TPrtSecDelCtrlForm::UnitPort TPrtSecDelCtrlForm::UnitPortOf(int portIndex)
{
    // Zero, negative or unreadable indexes (NumberOr falls back to 0) show as unit 0, port 0.
    if (portIndex <= 0) return {0, 0};
    // Counting from 1: index 32 gives unit 1, port 32; index 33 gives unit (32 / 32) + 1 = 2, port
    // 32 % 32 + 1 = 1.
    return {(portIndex - 1) / kPortsPerUnit + 1, (portIndex - 1) % kPortsPerUnit + 1};
}

void TPrtSecDelCtrlForm::btnRefreshClick()
{
    // A read or write still running is left alone rather than started twice.
    if (binding_->Busy()) return;
    ReadAgain(binding_);
    ShowUnitAndPort();
}

void TPrtSecDelCtrlForm::ShowUnitAndPort()
{
    const UnitPort shown = UnitPortOf(NumberOr(binding_->Vars().Get(PortSecurityDeleteVar::Port).Value, 0));
    UnitEdit->setText(QString::number(shown.unit));
    PortEdit->setText(QString::number(shown.port));
}

int TPrtSecDelCtrlForm::CheckedPort()
{
    const QString refusal = QStringLiteral("You should input valid port.");
    const QString text = PortEdit->text();
    // However many digits it has, a number past the last port is one, not a text.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    const int port = NumberOr(text, digits ? INT_MAX : -1);
    if (port <= 0) {
        RefuseInput(this, refusal, PortEdit);
        return -1;
    }
    // Any port past the shown model's port count is refused, after both edits are reset to 0.
    if (port > PortCountOfModel(kShownModel)) {
        UnitEdit->setText(QStringLiteral("0"));
        PortEdit->setText(QStringLiteral("0"));
        RefuseInput(this, refusal, PortEdit);
        return -1;
    }
    return port;
}

void TPrtSecDelCtrlForm::btnSetClick()
{
    // The unit edit shows 1 before any check, so it reads 1 even after a refusal.
    UnitEdit->setText(QStringLiteral("1"));
    if (edtVlan->text().isEmpty()) return RefuseInput(this, QStringLiteral("You should input VLAN name."), edtVlan);
    const int port = CheckedPort();
    if (port < 0) return;
    if (!CheckedMacIndex(edtMac->text()))
        return RefuseInput(this, QStringLiteral("You should input valid MAC address."), edtMac);
    // The write goes no further when ReadyToWrite says the binding can't take it.
    if (!ReadyToWrite(binding_)) return;

    GuardedStatus(binding_, [&] {
        binding_->Request().Enabled = true;
        // Collecting runs here, before the port and activity are overwritten, which is why Set is
        // then told not to collect and not to refresh.
        CollectBindingValues(*binding_);
        QxSNMPVarList& vars = binding_->Vars();
        // Within unit 1 the typed port equals the stack-wide index; UnitPortOf(5) gives back unit
        // 1, port 5.
        vars.Get(PortSecurityDeleteVar::Port).Value = QString::number(port);  // unit 1
        // The activity value "start" is what asks the switch to carry out the delete of the chosen
        // entry.
        vars.Get(PortSecurityDeleteVar::Activity).Value = QStringLiteral("start");
        binding_->Set(/*refresh=*/false, /*collect=*/false);
    }, QxSNMPRequest2Controls::OperationSet);
}
