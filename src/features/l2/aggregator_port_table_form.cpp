#include "features/l2/aggregator_port_table_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/pages/l2.h"
#include "features/form_widgets.h"
#include "features/l2/page_frame.h"
#include "pages/binding_scopes.h"
#include "pages/kit/focused_field_check.h"
#include "pages/kit/input_checks.h"
#include "pages/kit/list_page_state.h"
#include "pages/kit/named_widget.h"
#include "pages/page_guard.h"
#include "platform/message_box.h"

using namespace ksw::catalogue;

namespace {

constexpr int kBitsPerState = 8;
// The state tabs in order: actor admin, actor oper, partner admin, partner oper.
constexpr int kActorAdminTab = 0;
constexpr int kPartnerAdminTab = 2;
const QString kStateBits = QStringLiteral("0,1,2,3,4,5,6,7");

// The LACP state bits in order; the partner's tab spells the fourth one its own way.
QStringList StateCaptions(const QString& synchronization)
{
    return {QStringLiteral("lacpActivity"), QStringLiteral("lacpTimeout"), QStringLiteral("aggregation"),
            synchronization,                QStringLiteral("collecting"),  QStringLiteral("distributing"),
            QStringLiteral("defaulted"),    QStringLiteral("expired")};
}

}  // namespace

TAggregatorPortTableForm::TAggregatorPortTableForm(const PageHost& host) : TFeaturePage(host, {640, 520})
{
    GetBtn = NamedButton(this, "GetBtn", "Refresh");
    btnEdit = NamedButton(this, "btnEdit", "Edit");
    btnStop = NamedButton(this, "btnStop", "Stop");
    btnClose = NamedButton(this, "btnClose", "Close");
    ListView1 = NewNamed<QxListView>(this, "ListView1");
    Memo1 = NewNamed<QPlainTextEdit>(this, "Memo1");
    Memo1->setReadOnly(true);

    edtActorKey = NewNamed<QLineEdit>(this, "edtActorKey");
    edtPartnerID = NewNamed<QLineEdit>(this, "edtPartnerID");
    edtPartnerKey = NewNamed<QLineEdit>(this, "edtPartnerKey");

    auto* states = new QTabWidget(this);
    const std::pair<const char*, QString> tabs[] = {
        {"Actor Admin State", QStringLiteral("synchronization")},
        {"Actor Oper State", QStringLiteral("synchronization")},
        {"Partner Admin State", QStringLiteral("synchronisation")},
        {"Partner Oper State", QStringLiteral("synchronisation")},
    };
    for (const auto& [caption, synchronization] : tabs) {
        auto* sheet = new QWidget;
        auto* grid = new QGridLayout(sheet);
        const QStringList captions = StateCaptions(synchronization);
        for (int bit = 0; bit < kBitsPerState; ++bit) {
            auto* box = new QCheckBox(captions[bit], sheet);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(stateBoxes_.size() + 1));
            grid->addWidget(box, bit / 4, bit % 4);
            stateBoxes_ << box;
        }
        const int index = states->addTab(sheet, QString::fromLatin1(caption));
        // The operational states are read-only and their tabs stay hidden.
        if (QString::fromLatin1(caption).endsWith(QLatin1String("Oper State"))) states->setTabVisible(index, false);
    }

    auto* editors = new QGridLayout;
    editors->addWidget(new QLabel(QStringLiteral("Actor Admin Key"), this), 0, 0);
    editors->addWidget(edtActorKey, 0, 1);
    editors->addWidget(new QLabel(QStringLiteral("Partner Admin System ID"), this), 1, 0);
    editors->addWidget(edtPartnerID, 1, 1);
    editors->addWidget(new QLabel(QStringLiteral("Partner Admin Key"), this), 2, 0);
    editors->addWidget(edtPartnerKey, 2, 1);
    auto* content = new QVBoxLayout;
    content->addWidget(ListView1, 1);
    content->addLayout(editors);
    content->addWidget(states);
    ArrangePage(this, content, {GetBtn, btnEdit, btnStop, btnClose}, Memo1, SamplesCount(this, ListView1));
    Memo1->setMaximumHeight(Memo1->fontMetrics().height() * 5);

    ports_ = AddBinding(kAggregatorPortTable, VarListKind::Table, 1);
    ports_->SetStatusTarget(Memo1);
    ports_->SetListView(ListView1);
    ports_->BindEdits(lacp::kActorAdminKey, QStringLiteral("%i{n0x65535l5}"), {edtActorKey});
    ports_->BindEdits(lacp::kPartnerAdminSystemId, QStringLiteral("%s{l12}"), {edtPartnerID});
    ports_->BindEdits(lacp::kPartnerAdminKey, QStringLiteral("%i{n0x65535l5}"), {edtPartnerKey});
    ports_->BindBitList(lacp::kActorAdminState, kStateBits, stateBoxes_.mid(kActorAdminTab * kBitsPerState, kBitsPerState));
    ports_->BindBitList(lacp::kPartnerAdminState, kStateBits,
                        stateBoxes_.mid(kPartnerAdminTab * kBitsPerState, kBitsPerState));
    ports_->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError&) { EnableEditors(); };
    complete_.Track(ports_);

    connect(GetBtn, &QPushButton::clicked, this, Guarded([this] { GetBtnClick(); }));
    connect(btnEdit, &QPushButton::clicked, this, Guarded([this] { btnEditClick(); }));
    connect(btnStop, &QPushButton::clicked, this, Guarded([this] { btnStopClick(); }));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    new ListPageState(this, ListView1, [this] { ListView1Click(); });
    btnEdit->setEnabled(false);
}

void TAggregatorPortTableForm::FirstRead()
{
    complete_.StartRead(ports_);
    ClearEditors();
}

bool TAggregatorPortTableForm::CanClose()
{
    if (complete_.Complete()) return true;
    ShowMessage(this, QString::fromLatin1(kGetDataNotComplete));
    return false;
}

void TAggregatorPortTableForm::ClearEditors()
{
    for (QCheckBox* box : AdminStateBoxes()) box->setChecked(false);
    edtActorKey->clear();
    edtPartnerID->clear();
    edtPartnerKey->clear();
}

QList<QCheckBox*> TAggregatorPortTableForm::AdminStateBoxes() const
{
    return stateBoxes_.mid(kActorAdminTab * kBitsPerState, kBitsPerState) +
           stateBoxes_.mid(kPartnerAdminTab * kBitsPerState, kBitsPerState);
}

void TAggregatorPortTableForm::EnableEditors()
{
    for (QCheckBox* box : AdminStateBoxes()) box->setEnabled(true);
    edtActorKey->setEnabled(true);
    edtPartnerID->setEnabled(true);
    edtPartnerKey->setEnabled(true);
}

void TAggregatorPortTableForm::ListView1Click()
{
    const bool row = ListView1->SelectedRow() >= 0;
    btnEdit->setEnabled(row);
    if (!row) ClearEditors();
}

void TAggregatorPortTableForm::GetBtnClick()
{
    if (!complete_.Complete()) return;
    btnEdit->setEnabled(false);
    complete_.StartRead(ports_);
    ClearEditors();
}

void TAggregatorPortTableForm::btnEditClick()
{
    if (!complete_.ReadyToWrite(this, {ports_})) return;
    if (!CheckFocusedField({ports_})) return;
    if (!CheckedMacIndex(edtPartnerID->text())) {
        ShowMessage(this, QStringLiteral("Invalid MAC address"));
        return;
    }
    ports_->Request().Enabled = true;
    GuardedStatus(ports_, [this] {
        ScopedBindingMode sync(ports_, QxSNMPRequest2Controls::ModeSync);
        ports_->Set(false);
    }, QxSNMPRequest2Controls::OperationSet);
    GetBtnClick();
}

void TAggregatorPortTableForm::btnStopClick()
{
    StopBindings({ports_});
}
