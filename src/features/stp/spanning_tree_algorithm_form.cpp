#include "features/stp/spanning_tree_algorithm_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "binding/request2edits.h"
#include "catalogue/pages/stp.h"
#include "features/stp/stp_widgets.h"
#include "pages/kit/progress_form.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

namespace {

const QString kDisabled = QStringLiteral("disabled");
const QString kEnabled = QStringLiteral("enabled");

}  // namespace

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(const PageHost& host) : TFeaturePage(host, {300, 110})
{
    auto* label = new QLabel(QStringLiteral("Spanning Tree Algorithm"), this);
    ComboBox1 = NewNamed<QComboBox>(this, "ComboBox1");
    GetButton = NewNamed<QPushButton>(this, "GetButton", QStringLiteral("Refresh"));
    SetButton = NewNamed<QPushButton>(this, "SetButton", QStringLiteral("Set"));
    statusPanel_ = NewStatusBarPanel(this, "StatusBar1", &StatusBar1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(ComboBox1, 0, 1, 1, 2);
    grid->addWidget(GetButton, 1, 1);
    grid->addWidget(SetButton, 1, 2);
    grid->setRowStretch(2, 1);
    grid->addWidget(StatusBar1, 3, 0, 1, 3);

    algorithm_ = AddBinding(ksw::catalogue::kStpAlgorithm.data(), VarListKind::ScalarGroup, 0);
    algorithm_->SetStatusTarget(statusPanel_);
    algorithm_->BindComboBox(0, ComboBox1);
    algorithm_->Completion = [this](QxSNMPRequest2Controls* binding, const QxSNMPError& error) {
        if (binding->Operation == QxSNMPRequest2Controls::OperationSet) {
            if (error.Code != 0) refusal_ = error.Message;
            return;
        }
        if (error.Code == 0 && !refusal_.isEmpty()) binding->ShowStatus(refusal_, QxSNMPRequest2Controls::OperationSet);
        refusal_.clear();
    };

    connect(GetButton, &QPushButton::clicked, this, Guarded([this] { GetButtonClick(); }));
    connect(SetButton, &QPushButton::clicked, this, Guarded([this] { SetButtonClick(); }));
}

void TSpanningTreeAlgorithmForm::FirstRead()
{
    algorithm_->Get();
}

void TSpanningTreeAlgorithmForm::GetButtonClick()
{
    GuardedStatus(algorithm_, [this] { algorithm_->Get(); });
}

void TSpanningTreeAlgorithmForm::SetButtonClick()
{
    const QString choice = ComboBox1->currentText();
    if (choice != kDisabled && choice != kEnabled) return;
    if (!ReadyToWrite(algorithm_)) return;  // a read still runs: its line says so
    if (choice == kDisabled) {
        GuardedStatus(algorithm_, [this] { algorithm_->Set(); }, QxSNMPRequest2Controls::OperationSet);
    } else if (ConfirmOkCancel(this, QStringLiteral("To enable STP may take a long time. Do you want to go on?"))) {
        // The window sends the write as it opens; the answer (an error too) reaches the status bar
        // while it runs.
        TProgressForm progress(
            this, [this] { algorithm_->Set(); },
            [this](const QString& error) {
                refusal_ = error;
                algorithm_->ShowStatus(error, QxSNMPRequest2Controls::OperationSet);
            });
        progress.setWindowTitle(QStringLiteral("Enable STP Progress"));
        progress.SetPrompt(QStringLiteral("Enable STP is doing..."));
        progress.exec();
    }
    // Whatever was chosen, the page shows what the switch now holds.
    GuardedStatus(algorithm_, [this] { algorithm_->Get(); });
}
