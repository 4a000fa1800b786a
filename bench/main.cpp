// ksw-bench: the module's side of the benchmarks that bench/run runs against ksw-sim. Each
// call measures one thing once and prints one line of "name=value" figures; the script runs
// it several times and takes the medians.
//
//   ksw-bench walk    --agent ADDR:PORT --version v1|v2c|v3 [--watch-event-loop] [--hidden] [--bulk N] [--in-flight N]
//   ksw-bench latency --agent ADDR:PORT --version v1|v2c|v3 [--gets N]
//   ksw-bench tables  --agent ADDR:PORT --version v1|v2c|v3
//   ksw-bench charts  --agent ADDR:PORT --version v1|v2c|v3 [--charts N] [--seconds S]

#include <QApplication>
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

#include "answer_latency.h"
#include "bench_profile.h"
#include "counter_charts.h"
#include "platform/message_box.h"
#include "snmp/errors.h"
#include "snmp/session.h"
#include "stats.h"
#include "table_tools.h"
#include "table_walk.h"

namespace {

// Prints the message to standard error with the program's prefix and returns 1, so a caller can
// return its result straight from main or a Run function.
int Fail(const QString& message)
{
    std::fprintf(stderr, "ksw-bench: %s\n", qPrintable(message));
    return 1;
}

bool ParseAgent(const QString& text, QString& address, quint16& port)
{
    const qsizetype colon = text.lastIndexOf(u':');
    bool ok = false;
    const uint number = colon > 0 ? text.mid(colon + 1).toUInt(&ok) : 0;
    if (!ok || number == 0 || number > 65535) return false;
    address = text.left(colon);
    port = static_cast<quint16>(number);
    return true;
}

// Walks the forwarding table once and prints one line: version, seconds and rows, the longest
// stall and when it ended when watched, then peak memory and the Qt platform.
int RunWalk(const QxSNMPProfile& profile, const QString& version, const QCommandLineParser& parser)
{
    TableWalkOptions options;
    options.showPage = !parser.isSet(QStringLiteral("hidden"));
    options.watchEventLoop = parser.isSet(QStringLiteral("watch-event-loop"));
    const TableWalkResult result = WalkForwardingTable(profile, options);
    if (!result.ok) return Fail(QStringLiteral("walk %1: %2").arg(version, result.error));
    std::printf("walk version=%s seconds=%.4f rows=%d", qPrintable(version), result.seconds, result.rows);
    if (options.watchEventLoop)
        std::printf(" stall_ms=%.2f stall_end_ms=%.1f", result.longestStallMs, result.longestStallEndMs);
    // The most the process held at once, the walk's rows and the page with them included.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // Treats ru_maxrss as kilobytes, as Linux reports it, and divides by 1024 for megabytes; e.g.
    // 204800 prints 200.0.
    std::printf(" peak_rss_mb=%.1f", static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::printf(" platform=%s\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}

int RunLatency(const QxSNMPProfile& profile, const QString& version, const QCommandLineParser& parser)
{
    bool ok = false;
    // --gets defaults to 200, so this fails only on a given value that is not a positive whole
    // number.
    const int gets = parser.value(QStringLiteral("gets")).toInt(&ok);
    if (!ok || gets < 1) return Fail(QStringLiteral("--gets: a positive number expected"));
    const AnswerLatencyResult result = MeasureAnswerLatency(profile, gets);
    if (!result.ok) return Fail(QStringLiteral("latency %1: %2").arg(version, result.error));
    // The 1.0 quantile is printed as the maximum; only the median of the round-trip times is
    // reported.
    std::printf("latency version=%s gets=%d median_ms=%.3f p95_ms=%.3f max_ms=%.3f round_trip_median_ms=%.3f\n",
                qPrintable(version), gets, Quantile(result.latencyMs, 0.5), Quantile(result.latencyMs, 0.95),
                Quantile(result.latencyMs, 1.0), Quantile(result.roundTripMs, 0.5));
    return 0;
}

int RunTables(const QxSNMPProfile& profile, const QString& version)
{
    // Needs no options of its own; the line carries the row count, the slowest sort and keystroke,
    // both export times and both walk stalls.
    const TableToolsResult result = MeasureTableTools(profile);
    if (!result.ok) return Fail(QStringLiteral("tables %1: %2").arg(version, result.error));
    std::printf("tables version=%s rows=%d sort_ms=%.2f filter_key_ms=%.2f export_csv_ms=%.1f export_json_ms=%.1f"
                " sorted_walk_stall_ms=%.2f filtered_walk_stall_ms=%.2f\n",
                qPrintable(version), result.rows, result.sortMs, result.filterKeyMs, result.exportCsvMs,
                result.exportJsonMs, result.sortedWalkStallMs, result.filteredWalkStallMs);
    return 0;
}

int RunCharts(const QxSNMPProfile& profile, const QString& version, const QCommandLineParser& parser)
{
    bool ok = false;
    // --charts and --seconds default to 10 and 20, so these checks fail only on a given value that
    // is zero, negative or not a number.
    const int charts = parser.value(QStringLiteral("charts")).toInt(&ok);
    if (!ok || charts < 1) return Fail(QStringLiteral("--charts: a positive number expected"));
    const int seconds = parser.value(QStringLiteral("seconds")).toInt(&ok);
    if (!ok || seconds < 1) return Fail(QStringLiteral("--seconds: a positive number expected"));
    const CounterChartsResult result = MeasureCounterCharts(profile, charts, seconds);
    if (!result.ok) return Fail(QStringLiteral("charts %1: %2").arg(version, result.error));
    std::printf("charts version=%s charts=%d seconds=%.2f cpu_percent=%.3f polls=%d failures=%d platform=%s\n",
                qPrintable(version), result.charts, result.seconds, result.cpuPercent, result.polls, result.failures,
                qPrintable(QGuiApplication::platformName()));
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A widget application, because the walk, table and chart measures open windows.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmarks of the module against ksw-sim (see bench/run)."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("measure"), QStringLiteral("walk, latency, tables or charts"));
    parser.addOption({QStringLiteral("agent"), QStringLiteral("ksw-sim's address"), QStringLiteral("ADDR:PORT")});
    // Without --version the profile is built for v2c.
    parser.addOption({QStringLiteral("version"), QStringLiteral("v1, v2c or v3 (authPriv)"), QStringLiteral("V"),
                      QStringLiteral("v2c")});
    parser.addOption({QStringLiteral("watch-event-loop"), QStringLiteral("walk: note the longest stall")});
    parser.addOption({QStringLiteral("hidden"), QStringLiteral("walk: read without showing the page (headless)")});
    // --bulk and --in-flight have no default and change the profile only when given.
    parser.addOption({QStringLiteral("bulk"), QStringLiteral("walk: the most rows a GETBULK asks for; 0 walks with get-next"),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("in-flight"), QStringLiteral("walk: GETBULKs kept in flight at most"),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("gets"), QStringLiteral("latency: number of gets"), QStringLiteral("N"),
                      QStringLiteral("200")});
    parser.addOption({QStringLiteral("charts"), QStringLiteral("charts: counter charts open"), QStringLiteral("N"),
                      QStringLiteral("10")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("charts: seconds measured"), QStringLiteral("S"),
                      QStringLiteral("20")});
    // QCommandLineParser::process answers --help itself and exits on an unknown option.
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    // Exactly one measure word is accepted; this is checked before the agent is parsed.
    if (positional.size() != 1) return Fail(QStringLiteral("one measure expected: walk, latency, tables or charts"));
    QString address;
    quint16 port = 0;
    if (!ParseAgent(parser.value(QStringLiteral("agent")), address, port))
        return Fail(QStringLiteral("--agent ADDR:PORT expected"));
    const QString version = parser.value(QStringLiteral("version"));
    QxSNMPProfile profile;
    // A false result from SimProfile is reported as a bad version, since the address and port have
    // already been checked.
    if (!SimProfile(version, address, port, profile)) return Fail(QStringLiteral("--version: v1, v2c or v3 expected"));
    if (parser.isSet(QStringLiteral("bulk"))) {
        bool ok = false;
        profile.BulkMaxRepetitions = parser.value(QStringLiteral("bulk")).toInt(&ok);
        // Zero is accepted here: the option's help says 0 walks with get-next instead of GETBULK.
        if (!ok || profile.BulkMaxRepetitions < 0) return Fail(QStringLiteral("--bulk: 0 or more expected"));
    }
    if (parser.isSet(QStringLiteral("in-flight"))) {
        bool ok = false;
        profile.RequestsInFlight = parser.value(QStringLiteral("in-flight")).toInt(&ok);
        // At least one request must be allowed in flight.
        if (!ok || profile.RequestsInFlight < 1) return Fail(QStringLiteral("--in-flight: 1 or more expected"));
    }

    // Nobody is there to close a message box: its text goes to standard error instead, and the
    // walk ends with the error it reported.
    SetMessageBoxHook([](const MessageBoxRequest& request) {
        std::fprintf(stderr, "ksw-bench: message box: %s\n", qPrintable(request.text));
        return true;
    });

    // The session's directory exists only for this run, because QTemporaryDir removes it when main
    // returns.
    QTemporaryDir bootCounterDir;
    try {
        // Created inside the try, so an AppException from session setup is reported the same way
        // as one from a measure.
        CreateSession(bootCounterDir.path());
        // Measure words are compared in turn; an unmatched word falls through to the
        // unknown-measure failure after the try.
        if (positional.front() == QLatin1String("walk")) return RunWalk(profile, version, parser);
        if (positional.front() == QLatin1String("latency")) return RunLatency(profile, version, parser);
        if (positional.front() == QLatin1String("tables")) return RunTables(profile, version);
        if (positional.front() == QLatin1String("charts")) return RunCharts(profile, version, parser);
    } catch (const AppException& e) {
        // Prints the exception's message followed by its code in parentheses, and exits with
        // status 1.
        return Fail(QStringLiteral("%1 (%2)").arg(e.message()).arg(e.code()));
    }
    return Fail(QStringLiteral("unknown measure %1").arg(positional.front()));
}
