#include "features/config/multiple_config_control_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/config.h"
#include "pages/binding_scopes.h"
#include "pages/kit/list_page_face.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/progress_form.h"
#include "pages/page_guard.h"

namespace {

using namespace ksw::catalogue;

// The switch may take a few seconds to answer around an activation.
constexpr int32_t kTimeoutHundredths = 300;
constexpr qint32 kActivationTicks = 15;

}  // namespace

TMultipleConfigControlForm::TMultipleConfigControlForm(const PageHost& host) : TFeaturePage(host, {480, 300})
{
    setWindowTitle(QStringLiteral("Multiple Config Control"));
    ListPageFace face(this, {{"btnEdit", "Edit"}, {"btnGet", "Refresh"}, {"btnClose", "Close"}},
                      ListPageFace::WithoutCounter);
    ListView1 = face.List;
    btnEdit = face.Button("btnEdit");

    binding_ = AddBinding(kMultipleConfigControl, VarListKind::TableU, 1);
    binding_->Request().Timeout = kTimeoutHundredths;
    binding_->SetStatusTarget(face.Memo);
    dialog_ = new TMultiConfigControlEditForm(this, binding_);
    binding_->SetListView(ListView1);
    btnEdit->setEnabled(false);

    new ListPageState(this, ListView1, [this] { btnEdit->setEnabled(ListView1->SelectedRow() >= 0); });
    connect(ListView1, &QxListView::DoubleClicked, this, Guarded([this] {
                if (ListView1->SelectedRow() >= 0) btnEditClick();
            }));
    connect(btnEdit, &QPushButton::clicked, this, Guarded([this] { btnEditClick(); }));
    connect(face.Button("btnGet"), &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(face.Button("btnClose"), &QPushButton::clicked, this, &QDialog::close);
}

void TMultipleConfigControlForm::FirstRead()
{
    binding_->Get();
}

void TMultipleConfigControlForm::btnGetClick()
{
    if (binding_->Busy()) return;
    btnEdit->setEnabled(false);
    binding_->Request().Enabled = true;
    GuardedStatus(binding_, [this] { binding_->Get(); });
}

void TMultipleConfigControlForm::btnEditClick()
{
    if (ListView1->SelectedRow() < 0) return;
    dialog_->cbxCtrlID->setEnabled(false);
    dialog_->cbxCfgAction->setEnabled(true);
    dialog_->setWindowTitle(QStringLiteral("Multiple Config Control Edit:") + Host().agentAddress);
    dialog_->exec();
}

TMultiConfigControlEditForm::TMultiConfigControlEditForm(QWidget* page, QxSNMPRequest2Edits* binding)
    : TPageDialog(page), binding_(binding)
{
    setObjectName(QStringLiteral("TMultiConfigControlEditForm"));
    setWindowTitle(QStringLiteral("Multiple Config Control Edit"));
    setModal(true);
    cbxCtrlID = new QComboBox(this);
    cbxCtrlID->setObjectName(QStringLiteral("cbxCtrlID"));
    cbxCfgAction = new QComboBox(this);
    cbxCfgAction->setObjectName(QStringLiteral("cbxCfgAction"));
    auto* btnSet = new QPushButton(QStringLiteral("Set"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    auto* btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Config Control ID"), cbxCtrlID);
    fields->addRow(QStringLiteral("Config Action"), cbxCfgAction);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addLayout(buttons);

    binding->BindComboBox(ConfigControl::Id, cbxCtrlID);
    binding->BindComboBox(ConfigControl::Action, cbxCfgAction);
    connect(btnSet, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TMultiConfigControlEditForm::btnSetClick()
{
    if (!ReadyToWrite(binding_)) return;
    const bool activating = cbxCfgAction->currentText() == QLatin1String("active");
    bool written = false;
    {
        ScopedBindingMode synchronous(binding_, QxSNMPRequest2Controls::ModeSync);
        GuardedStatus(binding_, [&] {
            binding_->Set(false, true);
            written = true;
        }, QxSNMPRequest2Controls::OperationSet);
    }
    // The wait is for a configuration the switch is loading: after a refusal there is none.
    if (written && activating) {
        const QPointer<TMultiConfigControlEditForm> self(this);
        // On the heap: it is the page's child and goes with the page.
        const QPointer<TProgressForm2> progress = new TProgressForm2(parentWidget());
        progress->StepLimit = kActivationTicks;
        progress->setWindowTitle(QStringLiteral("Set Config"));
        progress->SetPrompt(QStringLiteral("Active Config is doing..."));
        progress->exec();
        delete progress.data();
        if (!self) return;
    }
    accept();
}
