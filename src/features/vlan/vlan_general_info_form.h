#pragma once
// VLAN > 802.1Q > 802.1Q Bridge > Basic Configure: the bridge's VLAN version, limits and count,
// and the GVRP status, the one object Set writes.

#include "pages/kit/feature_page.h"

class TVLanGeneralInfoForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TVLanGeneralInfoForm(const PageHost& host);

private slots:
    void BT_GetClick();
    void BT_SetClick();

protected:
    void FirstRead() override { BT_GetClick(); }

private:
    QxSNMPRequest2Edits* bridge_ = nullptr;
};
