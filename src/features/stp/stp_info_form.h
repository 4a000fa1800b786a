#pragma once
// "STP Control": the bridge's spanning-tree settings. The version decides what is written: an
// MSTP bridge keeps its hello times per port, so its hello time is neither shown nor sent. The
// timers are checked against each other before anything is sent, and a change of version on a
// bridge running spanning tree shows a progress window while the switch rebuilds the tree.

#include <QString>
#include <optional>

#include "pages/kit/feature_page.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class TSTP_Info : public TFeaturePage {
    Q_OBJECT
public:
    explicit TSTP_Info(const PageHost& host);

public slots:
    void BT_GetClick();
    void BT_SetClick();
    void Combo_STPVersionChange();

protected:
    void FirstRead() override;

private:
    // Empties and disables the hello time for "mstp"; otherwise shows the agent's hello time, or
    // "200" while none has been read.
    void ApplyHelloTimeRule(const QString& version);
    void ReadSettings();
    void ReadSummary();
    void ReadVersion();
    // A status message of the page's own (not a request's line).
    void ShowPanelText(const QString& text);
    bool Write(QxSNMPRequest2Edits* binding);

    QxSNMPRequest2Edits* settings_;
    QxSNMPRequest2Edits* summary_;
    QxSNMPRequest2Edits* version_;
    QxSNMPRequest2Edits* algorithm_;

    // What the page knows the agent holds: the hello time last read or written, whether the
    // settings without hello time were read, and the version last read or written (at first the
    // one the main window shows).
    std::optional<QString> agentHelloTime_;
    bool summaryRead_ = false;
    QString agentVersion_;

    QComboBox* Combo_STPVersion;
    QLineEdit* ET_AgingTime;
    QLineEdit* ET_HelloTime;
    QLineEdit* ET_ForwardDelay;
    QLineEdit* ET_Priority;  // max hops
    QLineEdit* ED_TxHoldCount;
    QComboBox* Combo_BPDU;
    QPushButton* BT_Get;
    QPushButton* BT_Set;
    QStatusBar* StatusBar1;
    QLabel* statusPanel_;  // the status bar's first panel: every binding's message target
};
