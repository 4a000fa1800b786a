#pragma once
// "PAE Over Land  Frames Statistic Table": for each host of the MAC-based 802.1X authentication,
// the EAPOL frames of each kind received from it and sent to it, and its last frame's version
// and source.

#include "features/monitor/counter_table_form.h"

class TMacStatisticTableForm : public TCounterTableForm {
    Q_OBJECT
public:
    explicit TMacStatisticTableForm(const PageHost& host);
};
