#include "features/monitor/probe_basic_information_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStringList>

#include "binding/request2edits.h"
#include "catalogue/pages/monitor.h"
#include "pages/binding_scopes.h"
#include "pages/page_guard.h"

namespace {

constexpr int kCapabilities = 0;
constexpr int kSoftwareRevision = 1;
constexpr int kResetControl = 2;

// probeCapabilities (RMON2-MIB): one bit per RMON group, bit 0 the first octet's top bit.
constexpr const char* kGroups[] = {
    "etherStats", "historyControl", "etherHistory", "alarm", "hosts", "hostTopN", "matrix", "filter", "capture",
    "event", "tokenRingMLStats", "tokenRingPStats", "tokenRingPHistory", "ringStation", "ringStationOrder",
    "ringStationConfig", "sourceRouting", "protocolDirectory", "protocolDistribution", "addressMapping", "nlHost",
    "nlMatrix", "alHost", "alMatrix", "usrHistory", "probeConfig",
};

}  // namespace

QString ProbeCapabilityNames(const QByteArray& bits)
{
    QStringList names;
    for (int bit = 0; bit < bits.size() * 8; ++bit) {
        if (!(static_cast<unsigned char>(bits[bit / 8]) & (0x80 >> (bit % 8)))) continue;
        names << (bit < static_cast<int>(std::size(kGroups)) ? QString::fromLatin1(kGroups[bit])
                                                             : QStringLiteral("bit%1").arg(bit));
    }
    return names.join(QLatin1Char(','));
}

TProbeBasicInformationForm::TProbeBasicInformationForm(const PageHost& host) : TFeaturePage(host, {640, 200})
{
    setWindowTitle(QStringLiteral("Probe Basic Information"));
    stCap = new QLabel(this);
    stCap->setObjectName(QStringLiteral("stCap"));
    stCap->setWordWrap(true);
    stSoftware = new QLabel(this);
    stSoftware->setObjectName(QStringLiteral("stSoftware"));
    cbxReset = new QComboBox(this);
    cbxReset->setObjectName(QStringLiteral("cbxReset"));
    btnGet = new QPushButton(QStringLiteral("Refresh"), this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnSet = new QPushButton(QStringLiteral("Set"), this);
    btnSet->setObjectName(QStringLiteral("btnSet"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Capabilities"), this), 0, 0, Qt::AlignTop);
    layout->addWidget(stCap, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Software Revision"), this), 1, 0);
    layout->addWidget(stSoftware, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Reset Control"), this), 2, 0);
    layout->addWidget(cbxReset, 2, 1);
    layout->addWidget(btnGet, 0, 2);
    layout->addWidget(btnSet, 1, 2);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(1, 1);
    layout->addWidget(StatusBar1, 4, 0, 1, 3);

    scalars_ = AddBinding(ksw::catalogue::kProbeBasicInformation.data(), VarListKind::ScalarGroup, 0);
    scalars_->Mode = QxSNMPRequest2Controls::ModeSync;
    scalars_->BindControl(kSoftwareRevision, stSoftware);
    scalars_->BindComboBox(kResetControl, cbxReset);
    cbxReset->setCurrentIndex(-1);  // nothing shown before the agent's value
    scalars_->SetStatusTarget(StatusBar1);
    connect(btnGet, &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(btnSet, &QPushButton::clicked, this, Guarded([this] { btnSetClick(); }));
}

void TProbeBasicInformationForm::FirstRead()
{
    Read();
}

// The capabilities come from the octets the agent sent, not from their text.
void TProbeBasicInformationForm::Read()
{
    stCap->clear();
    scalars_->Get();
    const QxSNMPVar& capabilities = scalars_->Vars().Get(kCapabilities);
    if (capabilities.Received) stCap->setText(ProbeCapabilityNames(capabilities.Received->Octets));
}

void TProbeBasicInformationForm::btnGetClick()
{
    GuardedStatus(scalars_, [this] { Read(); });
}

void TProbeBasicInformationForm::btnSetClick()
{
    if (!ReadyToWrite(scalars_)) return;
    GuardedStatus(scalars_, [this] { scalars_->Set(false, true); }, QxSNMPRequest2Controls::OperationSet);
}
