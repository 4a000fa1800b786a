#pragma once
// VLAN > 802.1P > Basic Configure: the bridge's 802.1D capabilities and whether traffic classes
// are enabled, read-only; each object is read by a binding of its own.

#include "pages/kit/feature_page.h"

class TPBridgeConfigForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TPBridgeConfigForm(const PageHost& host);

private slots:
    void BT_GetClick();

protected:
    void FirstRead() override { BT_GetClick(); }

private:
    QxSNMPRequest2Edits* capabilities_ = nullptr;
    QxSNMPRequest2Edits* trafficClasses_ = nullptr;
};
