#include "features/system/log_save_control_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding/request2edits.h"
#include "catalogue/pages/system.h"
#include "features/form_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

namespace {
constexpr int kMethod = 0;
constexpr int kInterval = 1;
constexpr int kTimeIntervalItem = 0;
}  // namespace

TLogSaveControlForm::TLogSaveControlForm(const PageHost& host) : TFeaturePage(host, {360, 150})
{
    setWindowTitle(QStringLiteral("Log Save Control"));
    logSave_ = AddBinding(kLogSaveControl.data(), VarListKind::ScalarGroup, 0);
    logSave_->Mode = QxSNMPRequest2Controls::ModeSync;

    methodCombo_ = NamedComboBox(this, "cbxLogSaveMethod");
    intervalEdit_ = NamedEdit(this, "EdLogSavetimeInterval");
    logSave_->BindComboBox(kMethod, methodCombo_);
    logSave_->BindEdits(kInterval, QStringLiteral("%i{n0x65535l5a}"), {intervalEdit_});
    methodCombo_->setCurrentIndex(-1);
    auto* fields = new QGridLayout;
    AddCaptioned(fields, 0, 0, QStringLiteral("Log Save Method"), methodCombo_);
    AddCaptioned(fields, 1, 0, QStringLiteral("Log SaveTime Interval"), intervalEdit_);

    auto* refreshButton = NamedButton(this, "btnRefresh", QStringLiteral("Refresh"));
    auto* setButton = NamedButton(this, "btnSet", QStringLiteral("Set"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(refreshButton);
    buttons->addWidget(setButton);
    statusBar_ = NamedStatusBar(this, "StatusBar1");
    logSave_->SetStatusTarget(statusBar_);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addLayout(buttons);
    page->addStretch();
    page->addWidget(statusBar_);

    connect(refreshButton, &QPushButton::clicked, this, Guarded([this] { btnRefreshClick(); }));
    connect(setButton, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
    connect(methodCombo_, &QComboBox::currentIndexChanged, this, Guarded([this] { cbxLogSaveMethodChange(); }));
    cbxLogSaveMethodChange();
}

void TLogSaveControlForm::FirstRead()
{
    btnRefreshClick();
}

// The interval matters only to the time-interval method.
void TLogSaveControlForm::cbxLogSaveMethodChange()
{
    intervalEdit_->setEnabled(methodCombo_->currentIndex() == kTimeIntervalItem);
}

void TLogSaveControlForm::btnRefreshClick()
{
    if (logSave_->Busy()) return;
    GuardedStatus(logSave_, [this] {
        logSave_->Request().Enabled = true;
        logSave_->Get();
    });
    cbxLogSaveMethodChange();
}

void TLogSaveControlForm::btnSetClick()
{
    if (logSave_->Busy() || !CheckFocusedField({logSave_})) return;
    if (methodCombo_->currentIndex() < 0)
        return RefuseInput(this, QStringLiteral("You should choose Log Save Method."), methodCombo_);
    std::vector<int> excluded;
    if (methodCombo_->currentIndex() != kTimeIntervalItem) excluded.push_back(kInterval);
    logSave_->Request().Enabled = true;
    RunWriteSequence({.steps = {{logSave_, excluded}}, .reread = logSave_, .nothingChosen = {}});
    cbxLogSaveMethodChange();
}
