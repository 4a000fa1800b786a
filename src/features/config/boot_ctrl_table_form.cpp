/*
 * Builds the DHCP relay control page: a list of the relay table read through one binding, and the
 * TNewBootpCtrlForm dialog that writes new rows through that same binding. The hidden ComboBox1
 * holds the state object: Delete selects "invalid" for the selected row, and Set selects "valid"
 * for the dialog's name and address. complete_ tracks the read, so Refresh, writes and closing
 * wait for it. Each successful write is followed by Reread, which starts a fresh read and turns
 * Delete off until a row is selected again.
 */
#include "features/config/boot_ctrl_table_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/config.h"
#include "pages/binding_scopes.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_face.h"
#include "pages/kit/list_page_state.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

namespace {

using namespace ksw::catalogue;

// The longest interface name InputsValid accepts.
constexpr int kInterfaceNameLength = 12;

// findText gives -1 for an absent item, and setCurrentIndex(-1) then leaves the box with no item
// selected.
void Select(QComboBox* combo, const char* text)
{
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(text)));
}

}  // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(const PageHost& host) : TFeaturePage(host, {480, 320})
{
    setWindowTitle(QStringLiteral("BOOTCtrlTableForm"));
    ListPageFace face(this,
                      {{"RefreshBtn", "Refresh"}, {"DeleteBtn", "Delete"}, {"AddBtn", "Add"}, {"btnStop", "Stop"},
                       {"CloseBtn", "Close"}},
                      ListPageFace::WithoutCounter);
    ListView1 = face.List;
    DeleteBtn = face.Button("DeleteBtn");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // Never shown: the box only carries the state value that a write sends.
    ComboBox1->hide();

    binding_ = AddBinding(kDhcpRelayControlTable, VarListKind::Table, 2);
    binding_->SetStatusTarget(face.Memo);
    // The dialog gets the page's own binding, so its edits and the list share one request.
    dialog_ = new TNewBootpCtrlForm(this, binding_);
    binding_->BindComboBox(RelayControl::State, ComboBox1);
    binding_->SetListView(ListView1);
    complete_.Track(binding_);
    DeleteBtn->setEnabled(false);

    // Delete follows the selection: it is on only while a row is selected.
    new ListPageState(this, ListView1, [this] { DeleteBtn->setEnabled(ListView1->SelectedRow() >= 0); });
    connect(face.Button("RefreshBtn"), &QPushButton::clicked, this, Guarded([this] { RefreshBtnClick(); }));
    connect(DeleteBtn, &QPushButton::clicked, this, Guarded([this] { DeleteBtnClick(); }));
    connect(face.Button("AddBtn"), &QPushButton::clicked, this, Guarded([this] { AddBtnClick(); }));
    connect(face.Button("btnStop"), &QPushButton::clicked, this, Guarded([this] { btnStopClick(); }));
    connect(face.Button("CloseBtn"), &QPushButton::clicked, this, &QDialog::close);
}

void TBOOTCtrlTableForm::FirstRead()
{
    Reread();
}

void TBOOTCtrlTableForm::Reread()
{
    DeleteBtn->setEnabled(false);
    complete_.StartRead(binding_);
}

void TBOOTCtrlTableForm::RefreshBtnClick()
{
    // A refresh while the read is incomplete or the binding is busy is ignored, not queued.
    if (!complete_.Complete() || binding_->Busy()) return;
    Reread();
}

void TBOOTCtrlTableForm::btnStopClick()
{
    StopBindings({binding_});
}

bool TBOOTCtrlTableForm::CanClose()
{
    // The page refuses to close until the read is complete, and tells the user why.
    if (complete_.Complete()) return true;
    ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
    return false;
}

void TBOOTCtrlTableForm::DeleteBtnClick()
{
    if (ListView1->SelectedRow() < 0) return;
    if (!complete_.ReadyToWrite(this, {binding_})) return;
    Select(ComboBox1, "invalid");
    // written turns true only after Set returns, so a Set that throws leaves it false and skips
    // the reread.
    bool written = false;
    {
        // Synchronous mode for this block only, so the write has finished before Reread starts.
        ScopedBindingMode synchronous(binding_, QxSNMPRequest2Controls::ModeSync);
        binding_->Request().Enabled = true;
        GuardedStatus(binding_, [&] {
            // The row as it was read, its state now invalid.
            CollectBindingValues(*binding_);
            binding_->Set(false, false);
            written = true;
        }, QxSNMPRequest2Controls::OperationSet);
    }
    if (written) Reread();
    // Delete goes off even when the write failed, until a row is selected again.
    DeleteBtn->setEnabled(false);
}

void TBOOTCtrlTableForm::AddBtnClick()
{
    if (!complete_.ReadyToWrite(this, {binding_})) return;
    // The selection is cleared first because the dialog's edits sit on the same binding as the
    // list rows.
    ListView1->ClearSelection();
    DeleteBtn->setEnabled(false);
    dialog_->Run(QStringLiteral("New DHCP Control: ") + Host().agentAddress);
}

TNewBootpCtrlForm::TNewBootpCtrlForm(TBOOTCtrlTableForm* page, QxSNMPRequest2Edits* binding)
    : TPageDialog(page), page_(page), binding_(binding)
{
    setObjectName(QStringLiteral("TNewBootpCtrlForm"));
    setWindowTitle(QStringLiteral("New DHCP Ctrl Entry"));
    setModal(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* setButton = new QPushButton(QStringLiteral("Set"), this);
    // The Set button keeps the object name DeleteBtn and is wired to the dialog's DeleteBtnClick.
    setButton->setObjectName(QStringLiteral("DeleteBtn"));
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    closeButton->setObjectName(QStringLiteral("BitBtn1"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Interface Name"), Edit1);
    fields->addRow(QStringLiteral("DHCP Server IP"), Edit2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setButton);
    buttons->addWidget(closeButton);
    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addLayout(buttons);

    binding->SetConstraintOwner(this);
    binding->BindEdits(RelayControl::InterfaceName, QStringLiteral("%s"), {Edit1});
    binding->BindEdits(RelayControl::Server, QStringLiteral("%s"), {Edit2});
    connect(setButton, &QPushButton::clicked, this, Guarded([this] { DeleteBtnClick(); }));
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TNewBootpCtrlForm::Run(const QString& caption)
{
    setWindowTitle(caption);
    for (QLineEdit* edit : {Edit1, Edit2}) {
        edit->clear();
        edit->setEnabled(true);
    }
    exec();
}

// The name and the address become the row's instance: they are checked before anything is
// sent, after the count of the interface's servers (an address that is no address would
// otherwise fail in the encoding, whose error the dialog does not show, or name another row).
bool TNewBootpCtrlForm::InputsValid()
{
    if (!IsValidName(Edit1->text(), kInterfaceNameLength)) {
        ShowMessage(this, QStringLiteral("Please input a valid interface name"));
        Edit1->setFocus();
        return false;
    }
    const std::optional<QByteArray> server = CheckedIpv4(Edit2->text());
    // Refused when it does not parse, when ClassOfIpv4 puts it outside unicast, or when it is
    // 0.0.0.0.
    if (!server || ClassOfIpv4(*server) != Ipv4Class::Unicast || *server == QByteArray(4, '\0')) {
        ShowMessage(this, QStringLiteral("Please input a valid IP"));
        Edit2->setFocus();
        return false;
    }
    return true;
}

void TNewBootpCtrlForm::DeleteBtnClick()
{
    // Order: the focused field's own check, the per-interface count, InputsValid, then
    // ReadyToWrite; any refusal keeps the dialog open.
    if (!CheckFocusedField({binding_})) return;
    const QxListView* list = page_->List();
    int servers = 0;
    // Counts list rows whose first column equals the typed name exactly. With four rows for one
    // name a fifth is refused; with three it goes on.
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Cell(row, 0) == Edit1->text()) ++servers;
    if (servers >= TBOOTCtrlTableForm::kServersPerInterface) {
        ShowMessage(this, QStringLiteral("One interface can support four bootp servers at most."));
        return;
    }
    if (!InputsValid()) return;
    if (!page_->Complete().ReadyToWrite(this, {binding_})) return;
    Select(page_->StateBox(), "valid");
    bool written = false;
    {
        ScopedBindingMode synchronous(binding_, QxSNMPRequest2Controls::ModeSync);
        binding_->Request().Enabled = true;
        // A refusal is shown on the page, as every write's outcome is.
        GuardedStatus(binding_, [&] {
            binding_->Set(false, true);
            written = true;
        }, QxSNMPRequest2Controls::OperationSet);
    }
    // The dialog empties and closes whether or not the write went through; only a successful write
    // rereads the table.
    if (written) page_->Reread();
    Edit1->clear();
    Edit2->clear();
    accept();
}
