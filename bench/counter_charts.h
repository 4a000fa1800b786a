#pragma once
// Open counter charts left alone: ten charts of the ports' pause frames, each polling at the
// shortest interval on the screen, and the CPU the process uses meanwhile.

#include "snmp/profile.h"

struct CounterChartsResult {
    bool ok = false;
    QString error;
    int charts = 0;
    double seconds = 0;     // measured, after the charts have settled
    double cpuPercent = 0;  // of one core, user and system
    int polls = 0;          // answers and failures taken while measured
    int failures = 0;
};

CounterChartsResult MeasureCounterCharts(const QxSNMPProfile& profile, int charts, int seconds);
