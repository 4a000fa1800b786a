/*
 * Builds the IPv6 static route page: a list of the route table read through one binding set to
 * synchronous mode, and the TIpv6StaticRouteEditForm dialog whose edits are bound to that same
 * binding. Add and Add Default both run the dialog through RunDialog, which clears the selection
 * first; Delete writes the selected row with its status set to destroy. Each successful write is
 * followed by btnGetClick, which reads the table again. The dialog's Run fixes the status at
 * createAndGo, and in default mode it fills and locks the destination and prefix.
 */
#include "features/config/ipv6_static_route_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/config.h"
#include "pages/kit/excluded_objects.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_face.h"
#include "pages/kit/list_page_state.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

namespace {

using namespace ksw::catalogue;

constexpr int kAddressDigits = 32;
// The destination that Run gives a default route: 32 zero digits, the address ::.
const QString kAllZeros(kAddressDigits, QLatin1Char('0'));

// An absent text makes findText return -1, and setCurrentIndex(-1) leaves no item selected.
void Select(QComboBox* combo, const char* text)
{
    combo->setCurrentIndex(combo->findText(QString::fromLatin1(text)));
}

QLineEdit* NamedEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

TIpv6StaticRouteForm::TIpv6StaticRouteForm(const PageHost& host) : TFeaturePage(host, {620, 340})
{
    setWindowTitle(QStringLiteral("IPV6 Static Route"));
    ListPageFace face(this,
                      {{"btnGet", "Refresh"}, {"btnAdd", "Add"}, {"btnAddDefault", "Add Default"},
                       {"btnDelete", "Delete"}, {"btnClose", "Close"}},
                      ListPageFace::WithCounter);
    ListView1 = face.List;
    btnDelete = face.Button("btnDelete");

    binding_ = AddBinding(kIpv6StaticRouteTable, VarListKind::TableU, 4);
    // Synchronous for every request of the page, so a Set has finished before the reread that
    // follows it.
    binding_->Mode = QxSNMPRequest2Controls::ModeSync;
    binding_->SetStatusTarget(face.Memo);
    // The dialog gets the page's binding: its edits and cbxStatus are the fields that a selected
    // row fills and that Delete sends.
    dialog_ = new TIpv6StaticRouteEditForm(this, binding_);
    binding_->SetListView(ListView1);
    btnDelete->setEnabled(false);

    // Delete is on only while a row is selected.
    new ListPageState(this, ListView1, [this] { btnDelete->setEnabled(ListView1->SelectedRow() >= 0); });
    connect(face.Button("btnGet"), &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(face.Button("btnAdd"), &QPushButton::clicked, this, Guarded([this] { btnAddClick(); }));
    connect(face.Button("btnAddDefault"), &QPushButton::clicked, this, Guarded([this] { btnAddDefaultClick(); }));
    connect(btnDelete, &QPushButton::clicked, this, Guarded([this] { btnDeleteClick(); }));
    connect(face.Button("btnClose"), &QPushButton::clicked, this, &QDialog::close);
}

// The first read goes straight to Get, without the busy test and the GuardedStatus that the
// Refresh path uses.
void TIpv6StaticRouteForm::FirstRead()
{
    binding_->Get();
}

void TIpv6StaticRouteForm::btnGetClick()
{
    // Ignored while the binding is busy. This also serves as the reread after each write, from
    // Delete and from the dialog.
    if (binding_->Busy()) return;
    btnDelete->setEnabled(false);
    GuardedStatus(binding_, [this] { binding_->Get(); });
}

void TIpv6StaticRouteForm::RunDialog(TIpv6StaticRouteEditForm::Mode mode, const QString& caption)
{
    // The dialog's fields are the binding's: a row still selected would be what Delete sends.
    ListView1->ClearSelection();
    btnDelete->setEnabled(false);
    dialog_->Run(mode, caption + Host().agentAddress);
}

void TIpv6StaticRouteForm::btnAddClick()
{
    RunDialog(TIpv6StaticRouteEditForm::Mode::Add, QStringLiteral("IPV6 Static Route(Add): "));
}

void TIpv6StaticRouteForm::btnAddDefaultClick()
{
    RunDialog(TIpv6StaticRouteEditForm::Mode::AddDefault, QStringLiteral("IPV6 Static Route(Add default): "));
}

void TIpv6StaticRouteForm::btnDeleteClick()
{
    // Delete needs a selected row and an idle binding, and names whichever one is missing.
    if (ListView1->SelectedRow() < 0) {
        ShowMessage(this, QStringLiteral("Choose the item first."));
        return;
    }
    if (binding_->Busy()) {
        ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
        return;
    }
    // The selected row (its fields filled when it was selected), its metric and its status, now
    // destroy; the metric goes with the route.
    Select(dialog_->cbxStatus, "destroy");
    bool written = false;
    GuardedStatus(binding_, [&] {
        binding_->Set(false, true);
        written = true;
    }, QxSNMPRequest2Controls::OperationSet);
    // Rereads only after a Set that returned; Delete goes off either way.
    if (written) btnGetClick();
    btnDelete->setEnabled(false);
}

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TIpv6StaticRouteForm* page, QxSNMPRequest2Edits* binding)
    : TPageDialog(page), page_(page), binding_(binding)
{
    setObjectName(QStringLiteral("TIpv6StaticRouteEditForm"));
    setWindowTitle(QStringLiteral("IPv6 Static Route Edit"));
    setModal(true);
    edtDst = NamedEdit(this, "edtDst");
    edtPrefix = NamedEdit(this, "edtPrefix");
    edtInterface = NamedEdit(this, "edtInterface");
    edtNextHop = NamedEdit(this, "edtNextHop");
    edtMetric = NamedEdit(this, "edtMetric");
    edtProtocol = NamedEdit(this, "edtProtocol");
    cbxStatus = new QComboBox(this);
    cbxStatus->setObjectName(QStringLiteral("cbxStatus"));
    auto* btnSet = new QPushButton(QStringLiteral("Set"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    auto* btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Destination"), edtDst);
    fields->addRow(QStringLiteral("Prefix Length"), edtPrefix);
    fields->addRow(QStringLiteral("Next Hop"), edtNextHop);
    fields->addRow(QStringLiteral("Metric"), edtMetric);
    fields->addRow(QStringLiteral("Status"), cbxStatus);
    fields->addRow(QStringLiteral("Interface Name"), edtInterface);
    // Columns the switch keeps to itself here.
    auto* edtWeight = NamedEdit(this, "edtWeight");
    auto* cbxBackup = new QComboBox(this);
    cbxBackup->setObjectName(QStringLiteral("cbxBackup"));
    fields->addRow(QStringLiteral("Weight"), edtWeight);
    fields->addRow(QStringLiteral("Protocol"), edtProtocol);
    fields->addRow(QStringLiteral("Backup State"), cbxBackup);
    // The weight, protocol and backup rows are hidden and disabled; only the protocol edit is
    // bound, and Run keeps it empty and disabled.
    for (QWidget* unseen : std::initializer_list<QWidget*>{edtWeight, edtProtocol, cbxBackup}) {
        fields->setRowVisible(unseen, false);
        unseen->setEnabled(false);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnSet);
    buttons->addWidget(btnClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(fields);
    all->addLayout(buttons);

    binding->SetConstraintOwner(this);
    binding->BindEdits(Ipv6StaticRoute::Destination, QStringLiteral("%s{l32}"), {edtDst});
    binding->BindEdits(Ipv6StaticRoute::PrefixLength, QStringLiteral("%i{n0x128l3}"), {edtPrefix});
    binding->BindEdits(Ipv6StaticRoute::InterfaceName, QStringLiteral("%s{l12}"), {edtInterface});
    binding->BindEdits(Ipv6StaticRoute::NextHop, QStringLiteral("%s{l32}"), {edtNextHop});
    binding->BindEdits(Ipv6StaticRoute::Metric, QStringLiteral("%i{n1x65535l5}"), {edtMetric});
    binding->BindEdits(Ipv6StaticRoute::Protocol, QStringLiteral("%s"), {edtProtocol});
    // cbxStatus carries the row status: createAndGo for the dialog, destroy for the page's Delete.
    binding->BindComboBox(Ipv6StaticRoute::Status, cbxStatus);
    connect(btnSet, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TIpv6StaticRouteEditForm::Run(Mode mode, const QString& caption)
{
    mode_ = mode;
    setWindowTitle(caption);
    // The status is fixed at createAndGo and locked, so the dialog only adds rows.
    Select(cbxStatus, "createAndGo");
    cbxStatus->setEnabled(false);
    for (QLineEdit* edit : {edtInterface, edtNextHop, edtProtocol, edtMetric}) edit->clear();
    for (QLineEdit* edit : {edtInterface, edtNextHop, edtMetric}) edit->setEnabled(true);
    edtProtocol->setEnabled(false);
    // Add leaves the destination and prefix empty and editable; Add Default fills in 32 zeros and
    // 0, the route ::/0, and locks them.
    const bool route = mode == Mode::Add;
    edtDst->setText(route ? QString() : kAllZeros);
    edtPrefix->setText(route ? QString() : QStringLiteral("0"));
    edtDst->setEnabled(route);
    edtPrefix->setEnabled(route);
    exec();
}

// Always returns false, so a check can return it. The focus moves only to an enabled field, which
// skips the locked destination and prefix of a default route.
bool TIpv6StaticRouteEditForm::Refuse(QLineEdit* field, const QString& message)
{
    ShowMessage(this, message);
    if (field->isEnabled()) field->setFocus();
    return false;
}

bool TIpv6StaticRouteEditForm::InputsValid()
{
    const QString invalidAddress = QStringLiteral("Please input a valid IPv6 address");
    // Destination and prefix are checked only in Add mode, since Add Default fills them itself.
    if (mode_ == Mode::Add) {
        if (edtDst->text().isEmpty()) return Refuse(edtDst, QStringLiteral("Please Set Destination Address"));
        if (!CheckedHex(edtDst->text(), kAddressDigits)) return Refuse(edtDst, invalidAddress);
        if (edtPrefix->text().isEmpty()) return Refuse(edtPrefix, QStringLiteral("Please Set Prefix length"));
        if (!CheckedNumberIn(edtPrefix->text(), 0, 128))
            return Refuse(edtPrefix, QStringLiteral("Prefix should between 0-128"));
    }
    if (edtNextHop->text().isEmpty()) return Refuse(edtNextHop, QStringLiteral("Please Set Next Hop Address"));
    if (!CheckedHex(edtNextHop->text(), kAddressDigits)) return Refuse(edtNextHop, invalidAddress);
    // Compared as typed text: with Add Default, a next hop of 32 zeros equals the destination and
    // is refused.
    if (edtNextHop->text() == edtDst->text())
        return Refuse(edtNextHop, QStringLiteral("Duplicate IP address, Please input a valid Next Hop"));
    // The metric's own range, 1 to 65535, in the check as in its message.
    if (!edtMetric->text().isEmpty() && !CheckedNumberIn(edtMetric->text(), 1, 65535))
        return Refuse(edtMetric, QStringLiteral("Metric should between 1-65535"));
    return true;
}

void TIpv6StaticRouteEditForm::btnSetClick()
{
    // Order: the focused field's check, InputsValid, then ReadyToWrite; any refusal keeps the
    // dialog open with what was typed.
    if (!CheckFocusedField({binding_}) || !InputsValid()) return;
    if (!ReadyToWrite(binding_)) return;
    // The QPointer becomes null if the dialog is destroyed during the write, and self is tested
    // before anything else touches the dialog.
    const QPointer<TIpv6StaticRouteEditForm> self(this);
    bool written = false;
    {
        // No metric typed: the switch's default, rather than a 0 outside the metric's range.
        ScopedExcludedObjects skip(binding_, edtMetric->text().isEmpty() ? std::vector<int>{Ipv6StaticRoute::Metric}
                                                                         : std::vector<int>{});
        GuardedStatus(binding_, [&] {
            binding_->Set(false, true);
            written = true;
        }, QxSNMPRequest2Controls::OperationSet);
    }
    if (!self) return;
    // Only a completed write rereads the page; the dialog is accepted either way.
    if (written) page_->btnGetClick();
    accept();
}
