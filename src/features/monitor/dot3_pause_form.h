#pragma once
// "dot3 Pause Table": the PAUSE mode of each Ethernet-like interface as configured ("Admin
// Mode", which "Set" writes for the selected interface) and as in use ("Oper Mode"), and the
// PAUSE frames the selected interface received and sent, read again at the interval chosen.
// "Stop" ends a table read that is still running.

#include "features/monitor/counter_monitor_form.h"

class QComboBox;
class QPushButton;

class Tdot3PauseForm : public TCounterMonitorForm {
    Q_OBJECT
public:
    explicit Tdot3PauseForm(const PageHost& host);

protected:
    void ResetOwnControls() override;
    void TableReadEnded() override;
    void RowPicked() override;

private:
    void btnSetClick();
    void btnStopClick();

    QComboBox* cbxAdminMode;
    QPushButton* btnSet;
    QPushButton* btnStop;
};
