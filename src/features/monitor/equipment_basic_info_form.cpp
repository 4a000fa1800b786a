#include "features/monitor/equipment_basic_info_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "binding/request2edits.h"
#include "catalogue/pages/monitor.h"
#include "pages/page_guard.h"

namespace {

constexpr int kEquipmentCapacity = 0;
constexpr int kTopology = 1;

}  // namespace

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(const PageHost& host) : TFeaturePage(host, {460, 240})
{
    setWindowTitle(QStringLiteral("Equiment Basic Information"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    cbxTopology = new QComboBox(this);
    cbxTopology->setObjectName(QStringLiteral("cbxTopology"));
    cbxTopology->setEnabled(false);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    BitBtn1 = new QPushButton(QStringLiteral("Refresh"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Nothing here can be written; the button stays hidden.
    bbtnSet = new QPushButton(QStringLiteral("Set"), this);
    bbtnSet->setObjectName(QStringLiteral("bbtnSet"));
    bbtnSet->setEnabled(false);
    bbtnSet->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Equipment Capacity"), this), 0, 0);
    layout->addWidget(Edit1, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Topology"), this), 1, 0);
    layout->addWidget(cbxTopology, 1, 1);
    layout->addWidget(BitBtn1, 0, 2);
    layout->addWidget(bbtnSet, 1, 2);
    layout->addWidget(Memo1, 2, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    scalars_ = AddBinding(ksw::catalogue::kEquipmentBasicInfo.data(), VarListKind::ScalarGroup, 0);
    scalars_->Mode = QxSNMPRequest2Controls::ModeSync;
    scalars_->BindControl(kEquipmentCapacity, Edit1);
    scalars_->BindComboBox(kTopology, cbxTopology);
    cbxTopology->setCurrentIndex(-1);  // nothing shown before the agent's value
    scalars_->SetStatusTarget(Memo1);
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
}

void TEquipmentBasicInfoForm::FirstRead()
{
    scalars_->Get();
}

void TEquipmentBasicInfoForm::BitBtn1Click()
{
    GuardedStatus(scalars_, [this] { scalars_->Get(); });
}
