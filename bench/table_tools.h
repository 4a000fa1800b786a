#pragma once
// The table tools of a list view on the forwarding table, filled by a walk: sorting by each
// column, a keystroke in the filter field, exporting all rows, and walks into a sorted and into
// a filtered view (their longest stall).

#include "snmp/profile.h"

struct TableToolsResult {
    bool ok = false;
    QString error;
    int rows = 0;
    double sortMs = 0;            // the slowest column, either way, with the repaint
    double filterKeyMs = 0;       // the slowest keystroke, with the repaint
    double exportCsvMs = 0;
    double exportJsonMs = 0;
    double sortedWalkStallMs = 0;
    double filteredWalkStallMs = 0;
};

TableToolsResult MeasureTableTools(const QxSNMPProfile& profile);
