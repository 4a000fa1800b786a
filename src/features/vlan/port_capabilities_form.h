#pragma once
// VLAN > 802.1P > Port Capability: each port's 802.1D capabilities, read-only. Refresh reads
// again once the last read has ended.

#include "pages/kit/data_complete.h"
#include "pages/kit/feature_page.h"

class TPortCapabilities8021dForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TPortCapabilities8021dForm(const PageHost& host);

private slots:
    void BT_GetClick();

protected:
    void FirstRead() override;

private:

    QxSNMPRequest2Edits* table_ = nullptr;
    // This page's own: another page's read must not hold this one back or let it run early.
    DataCompleteFlag complete_;
};
