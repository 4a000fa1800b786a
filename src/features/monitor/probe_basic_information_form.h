#pragma once
// "Probe Basic Information": the RMON groups the switch's probe implements ("Capabilities", its
// BITS decoded to the groups' names), its software revision, and "Reset Control", which "Set"
// writes: warmBoot or coldBoot restarts the probe. Messages go to the status bar.

#include <QByteArray>
#include <QString>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStatusBar;

// The probe's capabilities as the names of the RMON groups whose bits are set, in bit order,
// separated by "," ("etherStats,historyControl,..."); a bit without a name shows as "bitN".
QString ProbeCapabilityNames(const QByteArray& bits);

class TProbeBasicInformationForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TProbeBasicInformationForm(const PageHost& host);

protected:
    void FirstRead() override;

private:
    void Read();
    void btnGetClick();
    void btnSetClick();

    QxSNMPRequest2Edits* scalars_;
    QLabel* stCap;
    QLabel* stSoftware;
    QComboBox* cbxReset;
    QPushButton* btnGet;
    QPushButton* btnSet;
    QStatusBar* StatusBar1;
};
