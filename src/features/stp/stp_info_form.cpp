#include "features/stp/stp_info_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <limits>

#include "binding/request2edits.h"
#include "catalogue/pages/stp.h"
#include "features/stp/stp_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/progress_form.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"

namespace {

namespace settings = ksw::catalogue::stp_settings;
namespace summary = ksw::catalogue::stp_summary;

const QString kMstp = QStringLiteral("mstp");
const QString kEmptyField = QStringLiteral("Don't Leave Empty Fileds !");
const QString kDataError = QStringLiteral("Data Error !");
const QString kHopsError = QStringLiteral("Priority value is wrong!");
const QString kDefaultHelloTime = QStringLiteral("200");
constexpr int kTimeout = 300;  // hundredths of a second

// The page's numbers are whole decimal texts; anything else is no number.
std::optional<long long> NumberOf(const QString& text)
{
    return CheckedNumberIn(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

}  // namespace

TSTP_Info::TSTP_Info(const PageHost& host) : TFeaturePage(host, {360, 330}), agentVersion_(host.StpVersionShown())
{
    Combo_STPVersion = NewNamed<QComboBox>(this, "Combo_STPVersion");
    ET_AgingTime = NewNamed<QLineEdit>(this, "ET_AgingTime");
    ET_HelloTime = NewNamed<QLineEdit>(this, "ET_HelloTime");
    ET_ForwardDelay = NewNamed<QLineEdit>(this, "ET_ForwardDelay");
    ET_Priority = NewNamed<QLineEdit>(this, "ET_Priority");
    ED_TxHoldCount = NewNamed<QLineEdit>(this, "ED_TxHoldCount");
    Combo_BPDU = NewNamed<QComboBox>(this, "Combo_BPDU");
    BT_Get = NewNamed<QPushButton>(this, "BT_Get", QStringLiteral("Refresh"));
    BT_Set = NewNamed<QPushButton>(this, "BT_Set", QStringLiteral("Set"));
    statusPanel_ = NewStatusBarPanel(this, "StatusBar1", &StatusBar1);

    auto* grid = new QGridLayout(this);
    const std::pair<const char*, QWidget*> rows[] = {
        {"STP Version", Combo_STPVersion},
        {"Max Age (600-4000) [MSEL]", ET_AgingTime},
        {"Hello Time(100-200) [MSEL]", ET_HelloTime},
        {"Forward Delay(400-3000) [MSEL]", ET_ForwardDelay},
        {"Max Hops[6-40]", ET_Priority},
        {"TX Hold Count (1-10)", ED_TxHoldCount},
        {"Forwarding BPDU", Combo_BPDU},
    };
    int row = 0;
    for (const auto& [label, control] : rows) {
        grid->addWidget(new QLabel(QLatin1String(label), this), row, 0);
        grid->addWidget(control, row++, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age"), this), row++, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Max Age>= 2*(Hello Time + 100)"), this), row++, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BT_Get);
    buttons->addWidget(BT_Set);
    grid->addLayout(buttons, row++, 0, 1, 2);
    grid->setRowStretch(row++, 1);
    grid->addWidget(StatusBar1, row, 0, 1, 2);

    // Every list is read before the page goes on, each with a time-out of its own.
    auto binding = [this](std::span<const QxSNMPVarDesc> table) {
        QxSNMPRequest2Edits* b = AddBinding(table.data(), VarListKind::ScalarGroup, 0);
        b->Mode = QxSNMPRequest2Controls::ModeSync;
        b->SetStatusTarget(statusPanel_);
        return b;
    };
    settings_ = binding(ksw::catalogue::kStpSettings);
    summary_ = binding(ksw::catalogue::kStpSummary);
    version_ = binding(ksw::catalogue::kStpVersion);
    algorithm_ = binding(ksw::catalogue::kStpAlgorithm);
    settings_->Request().Timeout = kTimeout;
    summary_->Request().Timeout = kTimeout;

    settings_->BindComboBox(settings::kVersion, Combo_STPVersion);
    settings_->BindEdits(settings::kMaxAge, QStringLiteral("%i{n600x4000l4a}"), {ET_AgingTime});
    settings_->BindEdits(settings::kHelloTime, QStringLiteral("%i{n100x200l3a}"), {ET_HelloTime});
    settings_->BindEdits(settings::kForwardDelay, QStringLiteral("%i{n400x3000l4a}"), {ET_ForwardDelay});
    settings_->BindEdits(settings::kMaxHops, QStringLiteral("%i{n6x40l2a}"), {ET_Priority});
    settings_->BindEdits(settings::kTxHoldCount, QStringLiteral("%i{n1x10l2a}"), {ED_TxHoldCount});
    settings_->BindComboBox(settings::kForwardBpdu, Combo_BPDU);
    // The same fields without the hello time: what an MSTP bridge is written from.
    summary_->BindComboBox(summary::kVersion, Combo_STPVersion);
    summary_->BindControl(summary::kMaxAge, ET_AgingTime);
    summary_->BindControl(summary::kForwardDelay, ET_ForwardDelay);
    summary_->BindControl(summary::kMaxHops, ET_Priority);
    summary_->BindControl(summary::kTxHoldCount, ED_TxHoldCount);
    summary_->BindComboBox(summary::kForwardBpdu, Combo_BPDU);

    connect(BT_Get, &QPushButton::clicked, this, Guarded([this] { BT_GetClick(); }));
    connect(BT_Set, &QPushButton::clicked, this, Guarded([this] { BT_SetClick(); }));
    connect(Combo_STPVersion, &QComboBox::currentIndexChanged, this, Guarded([this] { Combo_STPVersionChange(); }));
}

void TSTP_Info::FirstRead()
{
    GuardedStatus(settings_, [this] {
        ReadSummary();
        ReadVersion();
        algorithm_->Get();
        ReadSettings();
    });
    ApplyHelloTimeRule(agentVersion_);
}

void TSTP_Info::BT_GetClick()
{
    GuardedStatus(settings_, [this] {
        ReadSettings();
        if (Combo_STPVersion->currentText() == kMstp) {
            algorithm_->Get();
            ReadSummary();
        } else {
            ReadSummary();
            ReadVersion();
        }
    });
    ApplyHelloTimeRule(Combo_STPVersion->currentText());
}

void TSTP_Info::Combo_STPVersionChange()
{
    ApplyHelloTimeRule(Combo_STPVersion->currentText());
}

void TSTP_Info::BT_SetClick()
{
    if (!CheckFocusedField({settings_})) return;
    const QString hopsText = ET_Priority->text();
    const QString ageText = ET_AgingTime->text();
    const QString delayText = ET_ForwardDelay->text();
    if (hopsText.isEmpty() || ageText.isEmpty() || delayText.isEmpty()) return ShowPanelText(kEmptyField);
    const auto hops = NumberOf(hopsText);
    const auto maxAge = NumberOf(ageText);
    const auto forwardDelay = NumberOf(delayText);
    if (!hops || !maxAge || !forwardDelay || *maxAge > 2 * *forwardDelay - 200) return ShowPanelText(kDataError);
    if (*hops > 65535) return ShowPanelText(kHopsError);

    const QString version = Combo_STPVersion->currentText();
    bool written = false;
    if (version == kMstp) {
        // Without the settings read there is nothing known to write them over.
        if (!summaryRead_) return ShowPanelText(QString::fromLatin1(kGetDataNotComplete));
        written = Write(summary_);
    } else {
        const QString helloText = ET_HelloTime->text();
        if (helloText.isEmpty()) return ShowPanelText(kEmptyField);
        const auto helloTime = NumberOf(helloText);
        if (!helloTime || *maxAge < 2 * *helloTime + 200) return ShowPanelText(kDataError);
        written = Write(settings_);
        if (written) agentHelloTime_ = helloText;
    }
    if (!written) return;

    // The switch rebuilds the tree when a running spanning tree changes its version.
    if (version != agentVersion_ && algorithm_->Vars().Get(0).Value == QLatin1String("enabled")) {
        TProgressForm2 progress(this);
        progress.setWindowTitle(QStringLiteral("Set STP Progress"));
        progress.SetPrompt(QStringLiteral("Change STP Version is doing..."));
        progress.exec();
    }
    agentVersion_ = version;
}

void TSTP_Info::ApplyHelloTimeRule(const QString& version)
{
    const bool mstp = version == kMstp;
    QPalette palette = ET_HelloTime->palette();
    palette.setColor(QPalette::Base, this->palette().color(mstp ? QPalette::Window : QPalette::Base));
    ET_HelloTime->setPalette(palette);
    ET_HelloTime->setEnabled(!mstp);
    ET_HelloTime->setText(mstp ? QString() : agentHelloTime_.value_or(kDefaultHelloTime));
}

void TSTP_Info::ReadSettings()
{
    settings_->Get();
    agentHelloTime_ = settings_->Vars().Get(settings::kHelloTime).Value;
    agentVersion_ = settings_->Vars().Get(settings::kVersion).Value;
}

void TSTP_Info::ReadSummary()
{
    summaryRead_ = false;
    summary_->Get();
    summaryRead_ = true;
    agentVersion_ = summary_->Vars().Get(summary::kVersion).Value;
}

void TSTP_Info::ReadVersion()
{
    version_->Get();
    agentVersion_ = version_->Vars().Get(0).Value;
}

void TSTP_Info::ShowPanelText(const QString& text)
{
    statusPanel_->setText(text);
}

bool TSTP_Info::Write(QxSNMPRequest2Edits* binding)
{
    return RunWriteSequence({.steps = {{binding, {}}}, .reread = nullptr, .nothingChosen = {}});
}
