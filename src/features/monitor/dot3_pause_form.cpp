#include "features/monitor/dot3_pause_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/monitor.h"
#include "pages/binding_scopes.h"
#include "pages/page_guard.h"

namespace {

constexpr int kAdminMode = 1;

}  // namespace

Tdot3PauseForm::Tdot3PauseForm(const PageHost& host)
    : TCounterMonitorForm(host, ksw::catalogue::kDot3PauseTable, ksw::catalogue::kDot3PausePoll,
                          {QStringLiteral("In Pause Frame"), QStringLiteral("Out Pause Frame")}, {640, 480})
{
    setWindowTitle(QStringLiteral("dot3PauseForm"));
    cbxAdminMode = new QComboBox(this);
    cbxAdminMode->setObjectName(QStringLiteral("cbxAdminMode"));
    OwnArea()->addWidget(new QLabel(QStringLiteral("Admin Mode"), this), 0, 0);
    OwnArea()->addWidget(cbxAdminMode, 0, 1);
    monitor_->BindComboBox(kAdminMode, cbxAdminMode);
    cbxAdminMode->setCurrentIndex(-1);  // nothing shown before the agent's value

    btnSet = new QPushButton(QStringLiteral("Set"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    btnSet->setEnabled(false);  // until the table is read
    btnStop = new QPushButton(QStringLiteral("Stop"), this);
    btnStop->setObjectName(QStringLiteral("btnStop"));
    AddButton(btnSet);
    AddButton(btnStop);
    connect(btnSet, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
    connect(btnStop, &QPushButton::clicked, this, Guarded([this] { btnStopClick(); }));
}

void Tdot3PauseForm::ResetOwnControls()
{
    cbxAdminMode->setCurrentIndex(-1);
    btnSet->setEnabled(false);
}

void Tdot3PauseForm::TableReadEnded()
{
    btnSet->setEnabled(true);
}

void Tdot3PauseForm::RowPicked()
{
    btnSet->setEnabled(true);
}

// The admin mode of the selected interface, written at once; the table is read again afterwards.
void Tdot3PauseForm::btnSetClick()
{
    if (ListView1->SelectedRow() < 0) return;
    if (!complete_.ReadyToWrite(this, {monitor_})) return;
    complete_.Clear();
    monitor_->Request().Enabled = true;
    bool written = false;
    GuardedStatus(monitor_, [&] {
        try {
            ScopedBindingMode sync(monitor_, QxSNMPRequest2Controls::ModeSync);
            monitor_->Set(false, true);
            written = true;
        } catch (...) {
            complete_.Set();
            ResetDisplay();
            throw;
        }
    }, QxSNMPRequest2Controls::OperationSet);
    if (!written) return;
    ResetDisplay();
    GuardedStatus(monitor_, [this] { StartTableRead(); });
}

void Tdot3PauseForm::btnStopClick()
{
    StopBindings({monitor_});
}
