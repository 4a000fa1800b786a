/*
 * Opens the requested number of counter chart windows and measures the process's CPU use while
 * they run undisturbed. Each window polls two counters of one port through one shared request.
 * Each chart's Updated signal increments a shared poll count, and it also counts a failure when
 * the chart's status text does not start with "Last poll". A three-second warm-up runs first and
 * its counts are zeroed, so only the measured span is reported.
 */
#include "counter_charts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <sys/resource.h>

#include "binding/counter_chart.h"
#include "snmp/request.h"

namespace {

double CpuSeconds()
{
    rusage usage {};
    // Sums user and system time, each as seconds plus microseconds; e.g. 1 s 500000 µs user and 0
    // s 250000 µs system gives 1.75.
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Lets the charts run for a while.
void RunFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

CounterChartsResult MeasureCounterCharts(const QxSNMPProfile& profile, int charts, int seconds)
{
    CounterChartsResult result;
    // The profile becomes the default before the shared request and the windows are built.
    DefaultProfile() = profile;
    QxSNMPRequest source;  // the agent and security the charts poll with
    QWidget owner;
    std::vector<QxCounterChartWindow*> windows;
    for (int port = 1; port <= charts; ++port) {
        const QString at = QStringLiteral(".%1").arg(port);
        const std::vector<ChartCounter> counters{
            {QStringLiteral("In Pause Frames"), QStringLiteral("1.3.6.1.2.1.10.7.10.1.3") + at, VarType::Counter},
            {QStringLiteral("Out Pause Frames"), QStringLiteral("1.3.6.1.2.1.10.7.10.1.4") + at, VarType::Counter},
        };
        auto* window = new QxCounterChartWindow(&owner, QStringLiteral("Port %1").arg(port), counters, source);
        window->show();
        // The windows are children of owner, which lives until the function returns, so these
        // connections stay live through both RunFor calls.
        QObject::connect(window->Chart(), &QxCounterChart::Updated, window, [&result, window] {
            ++result.polls;
            if (!window->Chart()->StatusText().startsWith(QStringLiteral("Last poll"))) ++result.failures;
        });
        windows.push_back(window);
    }
    // The windows' first paint and first polls are not what stays.
    RunFor(3000);
    // Zeroed after the warm-up so polls and failures count only what happens in the measured span.
    result.polls = 0;
    result.failures = 0;
    const double cpuBefore = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    RunFor(seconds * 1000);
    result.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    // Percent of one core: e.g. 2 s of CPU over a 20 s span gives 10.
    result.cpuPercent = 100 * (CpuSeconds() - cpuBefore) / result.seconds;
    result.charts = charts;
    // A run in which no chart updated during the measured span counts as failed.
    result.ok = result.polls > 0;
    if (!result.ok) result.error = QStringLiteral("no poll was answered");
    return result;
}
