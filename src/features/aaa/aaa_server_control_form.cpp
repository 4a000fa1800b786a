#include "features/aaa/aaa_server_control_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/aaa.h"
#include "features/form_widgets.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/refuse_input.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"

using namespace ksw::catalogue;

namespace {
constexpr int kGroup = 0;
constexpr int kAddress = 1;
constexpr int kProtocol = 2;
constexpr int kOperation = 3;
}  // namespace

TAAASrvCtrlForm::TAAASrvCtrlForm(const PageHost& host) : TFeaturePage(host, {420, 200})
{
    setWindowTitle(QStringLiteral("Server Control Form"));
    table_ = AddBinding(kServerControlTable.data(), VarListKind::TableU, 3);

    auto* fields = new QGridLayout;
    groupEdit_ = NamedEdit(this, "edtSrvGrpName");
    addressEdit_ = NamedEdit(this, "edtSrvIP");
    protocolCombo_ = NamedComboBox(this, "cbxAuthPtcl");
    operationCombo_ = NamedComboBox(this, "cbxOper");
    AddCaptioned(fields, 0, 0, QStringLiteral("Server Group Name"), groupEdit_);
    AddCaptioned(fields, 1, 0, QStringLiteral("Server IP Address"), addressEdit_);
    AddCaptioned(fields, 2, 0, QStringLiteral("Server Authentication Protocol"), protocolCombo_);
    AddCaptioned(fields, 3, 0, QStringLiteral("Operate"), operationCombo_);
    table_->BindEdits(kGroup, QStringLiteral("%s{l15}"), {groupEdit_});
    table_->BindEdits(kAddress, QStringLiteral("%s{l16}"), {addressEdit_});
    table_->BindComboBox(kProtocol, protocolCombo_);
    table_->BindComboBox(kOperation, operationCombo_);
    protocolCombo_->setCurrentIndex(-1);
    operationCombo_->setCurrentIndex(-1);

    auto* setButton = NamedButton(this, "btnSet", QStringLiteral("Set"));
    auto* closeButton = NamedButton(this, "btnClose", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(setButton);
    buttons->addWidget(closeButton);

    hiddenList_ = NamedListView(this, "lvOper");
    table_->SetListView(hiddenList_, false);
    hiddenList_->hide();
    statusBar_ = NamedStatusBar(this, "stbResult");
    table_->SetStatusTarget(statusBar_);

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addLayout(buttons);
    page->addStretch();
    page->addWidget(statusBar_);

    connect(setButton, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void TAAASrvCtrlForm::FirstRead()
{
    GuardedStatus(table_, [this] { table_->Get(); });
}

void TAAASrvCtrlForm::btnSetClick()
{
    if (!CheckFocusedField({table_})) return;
    if (groupEdit_->text().isEmpty()) return RefuseInput(this, QStringLiteral("Please input Server Group Name."), groupEdit_);
    if (addressEdit_->text().isEmpty())
        return RefuseInput(this, QStringLiteral("Please input Server IP Address."), addressEdit_);
    if (!CheckedIpv4(addressEdit_->text()))
        return RefuseInput(this, QStringLiteral("Server IP Address is not valid."), addressEdit_);
    if (protocolCombo_->currentIndex() < 0)
        return RefuseInput(this, QStringLiteral("Please choose Server Authentication Protocol."), protocolCombo_);
    if (operationCombo_->currentIndex() < 0) return RefuseInput(this, QStringLiteral("Please choose Operate."), operationCombo_);
    // What was typed, never a row of the list.
    hiddenList_->ClearSelection();
    table_->Request().Enabled = true;
    RunWriteSequence({.steps = {{table_, {}}}, .reread = nullptr, .nothingChosen = {}});
}
