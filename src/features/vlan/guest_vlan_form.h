#pragma once
// Security Management > 802.1X > Guest VLAN: the guest VLAN's name and ports. Set writes the
// ports, and the name only when it differs from the one read last (or none was read); Delete
// asks the switch to clear the guest VLAN. Each ends with a read; the status bar shows the
// outcome.

#include <functional>

#include "pages/kit/feature_page.h"

class QLineEdit;
class QStatusBar;

class TGuestVlanForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TGuestVlanForm(const PageHost& host);

private slots:
    void BT_GetClick();
    void SetBtnClick();
    void DelBtnClick();

protected:
    void FirstRead() override { BT_GetClick(); }

private:
    // Writes through the binding, then reads; a refusal is shown after the read's line, since
    // the status bar holds one line.
    void WriteThenRead(QxSNMPRequest2Edits* binding, const std::function<void()>& write);

    QxSNMPRequest2Edits* main_ = nullptr;
    QxSNMPRequest2Edits* lastName_ = nullptr;  // the name as last read; no control shows it
    QxSNMPRequest2Edits* delete_ = nullptr;
    QLineEdit* name_ = nullptr;
};
