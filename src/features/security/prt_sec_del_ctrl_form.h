#pragma once
// Layer 2 Management > Port Management > Port Security Management > Port Security Delete: asks
// the switch to delete one address that port security learnt, by VLAN name, port and MAC
// address. The port is typed within unit 1; the switch numbers ports across a stack, 32 to a
// unit, and the hidden unit edit shows the unit of the port the switch holds.

#include "pages/kit/feature_page.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class TPrtSecDelCtrlForm : public TFeaturePage {
    Q_OBJECT
public:
    explicit TPrtSecDelCtrlForm(const PageHost& host);

    // Unit and port of a stack-wide port index (0: neither).
    struct UnitPort {
        int unit;
        int port;
    };
    static UnitPort UnitPortOf(int portIndex);

protected:
    void FirstRead() override { btnRefreshClick(); }

private:
    void btnRefreshClick();
    void btnSetClick();
    void ShowUnitAndPort();
    // The port typed, checked against unit 1's ports; -1 after a refusal.
    int CheckedPort();

    QxSNMPRequest2Edits* binding_;
    QLineEdit* edtVlan;
    QLineEdit* PortEdit;
    QLineEdit* edtMac;
    QLineEdit* UnitEdit;
};
