#pragma once
// "Diagnostics Information": for each host of the MAC-based 802.1X authentication, how often its
// authenticator and backend state machines passed each state.

#include "features/monitor/counter_table_form.h"

class TDiagnosticsInformationForm : public TCounterTableForm {
    Q_OBJECT
public:
    explicit TDiagnosticsInformationForm(const PageHost& host);
};
