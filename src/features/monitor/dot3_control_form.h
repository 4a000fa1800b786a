#pragma once
// "dot3 Control Table": the MAC control sublayer of each Ethernet-like interface, whether it
// supports PAUSE ("Function Supported", the check box "pause"), and the count of MAC control
// frames with an unknown opcode the selected interface received, read again at the interval
// chosen.

#include <QList>

#include "features/monitor/counter_monitor_form.h"

class QCheckBox;

class Tdot3ControlForm : public TCounterMonitorForm {
    Q_OBJECT
public:
    explicit Tdot3ControlForm(const PageHost& host);

protected:
    void ResetOwnControls() override;
    void TableReadEnded() override;

private:
    // CheckBox1 to CheckBox8, bits 0 to 7 of "Function Supported"; only bit 0 (pause) is defined,
    // so only CheckBox1 shows.
    QList<QCheckBox*> functionBoxes_;
};
