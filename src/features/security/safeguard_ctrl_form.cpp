/*
 * Builds the Safeguard Control page. Each writable object has a check box, and Set is enabled only
 * while at least one is checked. Refresh reads every object synchronously and records the falling
 * threshold the switch held in fallingAsRead_. Set checks the thresholds, then runs one write step
 * per checked object, with every other writable object excluded, and rereads afterwards.
 * WriteOrder compares the typed falling threshold with fallingAsRead_ to choose which threshold
 * goes first. The current state is shown disabled and is never written.
 */
#include "features/security/safeguard_ctrl_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "binding/request2edits.h"
#include "catalogue/pages/security.h"
#include "features/form_widgets.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;
using namespace ksw::catalogue::SafeguardVar;

namespace {

// The objects that have check boxes; Check All, Clear Checks, ChangeSetState and the write steps
// all go through this list.
constexpr int kWritable[] = {Rising, Falling, Mode, Alarm};

// Nothing for text CheckedNumberIn gives no value for, so an empty edit counts as no number.
std::optional<long long> NumberIn(const QLineEdit* edit)
{
    return CheckedNumberIn(edit->text(), -1000000, 1000000);
}

}  // namespace

TSafeguardCtrlForm::TSafeguardCtrlForm(const PageHost& host) : TFeaturePage(host, {400, 260})
{
    setWindowTitle(QStringLiteral("Safeguard Control"));
    // Every toggle re-evaluates Set's enabled state, including those caused by SetChecks.
    auto newCheck = [this](const char* name) {
        auto* check = new QCheckBox(this);
        check->setObjectName(QString::fromLatin1(name));
        connect(check, &QCheckBox::toggled, this, Guarded([this] { ChangeSetState(); }));
        return check;
    };
    ckRising = newCheck("ckRising");
    ckFalling = newCheck("ckFalling");
    ckMode = newCheck("ckMode");
    ckAlarm = newCheck("ckAlarm");
    edtRising = NamedEdit(this, "edtRising");
    edtFalling = NamedEdit(this, "edtFalling");
    QComboBox* cbxMode = NamedComboBox(this, "cbxMode");
    QComboBox* cbxAlarm = NamedComboBox(this, "cbxAlarm");
    QComboBox* cbxCurrentState = NamedComboBox(this, "cbxCurrentState");
    cbxCurrentState->setEnabled(false);

    auto* fields = new QGridLayout;
    const struct {
        QCheckBox* check;
        const char* caption;
        QWidget* control;
    } rows[] = {
        {ckRising, "Rising Threshold [20-100]", edtRising},
        {ckFalling, "Falling Threshold [20-100]", edtFalling},
        {ckMode, "Mode", cbxMode},
        {ckAlarm, "Alarm State", cbxAlarm},
        {nullptr, "Current State", cbxCurrentState},
    };
    // The Current State row has no check box and is laid out caption and control only.
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        if (rows[row].check) fields->addWidget(rows[row].check, row, 0);
        AddCaptioned(fields, row, 1, QString::fromLatin1(rows[row].caption), rows[row].control);
    }

    QPushButton* btnGet = NamedButton(this, "btnGet", QStringLiteral("Refresh"));
    btnSet = NamedButton(this, "btnSet", QStringLiteral("Set"));
    QPushButton* btnCheckAll = NamedButton(this, "btnCheckAll", QStringLiteral("Check All"));
    QPushButton* btnClearCheck = NamedButton(this, "btnClearCheck", QStringLiteral("Clear Checks"));
    QPushButton* btnClose = NamedButton(this, "btnClose", QStringLiteral("Close"));
    QStatusBar* stbStatus = NamedStatusBar(this, "stbStatus");
    QLabel* statusPanel = FirstStatusPanel(stbStatus);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addStretch();
    page->addLayout(ButtonRow({btnGet, btnSet, btnCheckAll, btnClearCheck}, btnClose));
    page->addWidget(stbStatus);

    binding_ = AddBinding(kSafeguardControl.data(), VarListKind::ScalarGroup, 0);
    binding_->Mode = QxSNMPRequest2Controls::ModeSync;
    binding_->SetStatusTarget(statusPanel);
    binding_->BindEdits(Rising, QStringLiteral("%i{n20x100l3}"), {edtRising});
    binding_->BindEdits(Falling, QStringLiteral("%i{n20x100l3}"), {edtFalling});
    binding_->BindComboBox(Mode, cbxMode);
    binding_->BindComboBox(Alarm, cbxAlarm);
    binding_->BindComboBox(CurrentStatus, cbxCurrentState);

    connect(btnGet, &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(btnSet, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
    connect(btnCheckAll, &QPushButton::clicked, this, Guarded([this] { SetChecks(true); }));
    connect(btnClearCheck, &QPushButton::clicked, this, Guarded([this] { SetChecks(false); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // Set stays disabled until the first box is checked.
    btnSet->setEnabled(false);
}

QCheckBox* TSafeguardCtrlForm::CheckOf(int object) const
{
    // Any object outside the first three maps to ckAlarm, so callers pass only values from
    // kWritable.
    switch (object) {
    case Rising: return ckRising;
    case Falling: return ckFalling;
    case Mode: return ckMode;
    default: return ckAlarm;
    }
}

void TSafeguardCtrlForm::btnGetClick()
{
    if (binding_->Busy()) return;
    // GuardedStatus reports a failed Get; the line after Get is then skipped and fallingAsRead_
    // keeps the previous read.
    GuardedStatus(binding_, [this] {
        binding_->Request().Enabled = true;
        binding_->Get();
        fallingAsRead_ = binding_->Vars().Get(Falling).Value;  // only a read that ended
    });
}

void TSafeguardCtrlForm::ChangeSetState()
{
    btnSet->setEnabled(std::any_of(std::begin(kWritable), std::end(kWritable),
                                   [this](int object) { return CheckOf(object)->isChecked(); }));
}

void TSafeguardCtrlForm::SetChecks(bool checked)
{
    // Each box whose state changes emits toggled, so Set's enabled state follows without a
    // separate call.
    for (int object : kWritable) CheckOf(object)->setChecked(checked);
}

bool TSafeguardCtrlForm::CheckThresholds()
{
    const std::optional<long long> rising = NumberIn(edtRising);
    const std::optional<long long> falling = NumberIn(edtFalling);
    // Only a checked field is range-checked: rising "15" is refused when ckRising is checked and
    // let through when not.
    if (ckRising->isChecked() && !(rising && *rising >= 20 && *rising <= 100)) {
        RefuseInput(this, QStringLiteral("Rising Threshold should between 20-100"), edtRising);
        return false;
    }
    if (ckFalling->isChecked() && !(falling && *falling >= 20 && *falling <= 100)) {
        RefuseInput(this, QStringLiteral("Falling Threshold should between 20-100"), edtFalling);
        return false;
    }
    // Both fields count, checked or not: an unchecked one holds what the switch keeps. A field
    // without a number (nothing read yet) is left to the switch to judge.
    if (rising && falling && *falling >= *rising) {
        RefuseInput(this, QStringLiteral("he rising threshold must be larger than the falling threshold."), edtRising);
        return false;
    }
    return true;
}

std::vector<int> TSafeguardCtrlForm::WriteOrder() const
{
    // An edit or remembered read without a number makes fallingFirst false, so rising goes first.
    const std::optional<long long> newFalling = NumberIn(edtFalling);
    const std::optional<long long> oldFalling = CheckedNumberIn(fallingAsRead_, -1000000, 1000000);
    // Example: the switch holds rising 80 and falling 50, and the user sets 40 and 30. Rising
    // first would give 40 under 50, while falling first gives 30 under 80, then 40 over 30.
    const bool fallingFirst = ckRising->isChecked() && ckFalling->isChecked() && newFalling && oldFalling &&
                              *newFalling < *oldFalling;
    std::vector<int> order;
    for (int object : fallingFirst ? std::vector<int>{Falling, Rising, Mode, Alarm}
                                   : std::vector<int>{Rising, Falling, Mode, Alarm})
        if (CheckOf(object)->isChecked()) order.push_back(object);
    return order;
}

void TSafeguardCtrlForm::btnSetClick()
{
    if (!CheckThresholds() || binding_->Busy()) return;
    // After all the steps the sequence reads the whole binding again.
    WriteSequence sequence{.steps = {}, .reread = binding_, .nothingChosen = {}};
    for (int object : WriteOrder()) {
        WriteStep step{.binding = binding_, .excluded = {}};
        // Excluding the other three writable objects leaves each SET with one object.
        for (int other : kWritable)
            if (other != object) step.excluded.push_back(other);
        sequence.steps.push_back(step);
    }
    // The request is enabled once for the whole sequence, before the first step runs.
    binding_->Request().Enabled = true;
    RunWriteSequence(sequence);
    // What the read after the writes found (after a failed read, what was last written).
    fallingAsRead_ = binding_->Vars().Get(Falling).Value;
}
