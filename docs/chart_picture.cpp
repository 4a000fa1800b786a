// Draws the manual's picture of a counter chart (docs/manual/counter-chart.png) with the module's
// own chart window, off the screen, fed with a minute of a pause-frame storm on one port: the
// received pause frames wrap past 2^32 on the way, and one poll fails.
//
//   QT_QPA_PLATFORM=offscreen ksw-chart-picture docs/manual/counter-chart.png

#include <QApplication>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>

#include "binding/counter_chart.h"
#include "snmp/session.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ksw-chart-picture FILE.png\n");
        return 2;
    }
    // The window polls as it opens; nobody answers at the discard port while the picture is taken.
    QTemporaryDir sessionDir;
    CreateSession(sessionDir.path());
    DefaultProfile().Device = {QStringLiteral("127.0.0.1"), 9};
    QxSNMPRequest source;
    QWidget page;
    const std::vector<ChartCounter> counters{
        {QStringLiteral("In Pause Frames"), QStringLiteral("1.3.6.1.2.1.10.7.10.1.3.5"), VarType::Counter},
        {QStringLiteral("Out Pause Frames"), QStringLiteral("1.3.6.1.2.1.10.7.10.1.4.5"), VarType::Counter},
    };
    auto* window = new QxCounterChartWindow(&page, QStringLiteral("Pause Frames: 10.90.90.90 - 5"), counters, source);
    window->resize(680, 420);
    window->show();
    QxCounterChart* chart = window->Chart();
    chart->Clear();
    const QDateTime start(QDate(2026, 12, 14), QTime(10, 0, 0));
    uint64_t in = 4294950000u;  // wraps during the storm
    uint64_t out = 120000;
    for (int poll = 0; poll <= 30; ++poll) {
        const QDateTime at = start.addMSecs(poll * 2000 + (poll % 3) * 40);
        if (poll == 19) {
            chart->AddFailure(QStringLiteral("(SNMPClass) SNMP request timed out!"), at);
            continue;
        }
        chart->AddSample(360000u + poll * 200, {in & 0xFFFFFFFFu, out}, at);
        const double storm = poll < 8 ? 40 : poll < 22 ? 900 + 300 * std::sin(poll) : 120;
        in += static_cast<uint64_t>(storm * 2);
        out += static_cast<uint64_t>(storm / 9 * 2);
    }
    QApplication::processEvents();
    if (!window->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "ksw-chart-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
