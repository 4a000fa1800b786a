// Charts of a row's counters against ksw-sim: "Chart counters" in a list's context menu on rows
// with counters only, the rates the chart draws against the pause frames ksw-sim counts (across
// a wrap), failed polls as gaps, pause and close stopping the polls, and the saved files.
#include <QtTest>
#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QValueAxis>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "binding/counter_chart.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/exception_reporter.h"
#include "snmp/session.h"
#include "snmp_tools.h"

namespace {

const QxSNMPVarDesc kPauseTable[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", VarType::Integer, AccessRead},
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", VarType::Counter, AccessRead},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", VarType::Counter, AccessRead},
    {nullptr},
};
const QxSNMPVarDesc kPortTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "Port", VarType::Integer, AccessIndex | AccessRead},
    {"1.3.6.1.2.1.2.2.1.2", "Description", VarType::DisplayString, AccessRead},
    {"1.3.6.1.2.1.2.2.1.5", "Speed", VarType::Gauge, AccessRead},
    {nullptr},
};
const QString kInPause = QStringLiteral("1.3.6.1.2.1.10.7.10.1.3");
const QString kOutPause = QStringLiteral("1.3.6.1.2.1.10.7.10.1.4");
const QString kUpTime = QStringLiteral("1.3.6.1.2.1.1.3.0");
// Simulated seconds per real second: the counters move quickly without long waits.
constexpr int kClockRate = 100;
// Port 2's received pause frames start this far below 2^32, so that they wrap within seconds.
constexpr quint64 kBelowWrap = 400;

// A page with a list view bound to a table, read once.
struct Page {
    explicit Page(const QxSNMPVarDesc* table)
    {
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("Pause"));
        view = new QxListView(window.get());
        binding = new QxSNMPRequest2Edits(window.get());
        binding->SetVarList(QxSNMPVarList(table, VarListKind::Table, 1));
        binding->SetListView(view);
        window->resize(600, 400);
        window->show();
    }
    bool Read()
    {
        binding->Get();
        return binding->WaitWhileBusy(15000) && view->RowCount() > 0;
    }
    // The context menu of a row, as a right click opens it.
    QMenu* MenuOf(int row)
    {
        view->ShowHeldRows();
        const QPoint cell = view->visualRect(view->model()->index(view->PlaceOfRow(row), 0)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell, view->viewport()->mapToGlobal(cell));
        QApplication::sendEvent(view->viewport(), &event);
        QMenu* menu = view->findChildren<QMenu*>().value(view->findChildren<QMenu*>().size() - 1);
        return menu;
    }
    QAction* ChartAction(QMenu* menu)
    {
        for (QAction* action : menu->actions())
            if (action->text() == QLatin1String("Chart counters")) return action;
        return nullptr;
    }
    // "Chart counters" clicked on a row: the chart window it opened.
    QxCounterChartWindow* OpenChart(int row)
    {
        QMenu* menu = MenuOf(row);
        if (!menu || !ChartAction(menu)) return nullptr;
        if (!QTest::qWaitFor([&] { return menu->isVisible(); })) return nullptr;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ChartAction(menu)).center());
        return window->findChild<QxCounterChartWindow*>();
    }
    std::unique_ptr<QWidget> window;
    QxListView* view;
    QxSNMPRequest2Edits* binding;
};

// ksw-sim's answers to the GETs of `oid` since the mark: when it sent them (the first answer to
// each request), and the counter's value.
std::vector<std::pair<double, quint64>> AnswersTo(const SimAgent& sim, const QString& oid, int mark)
{
    static const QRegularExpression get(QStringLiteral(R"( recv .* GET reqid=(\d+) (.*)$)"));
    static const QRegularExpression answer(QStringLiteral(R"(^(\S+) send .* RESPONSE reqid=(\d+) .*)"));
    const QRegularExpression counter(QRegularExpression::escape(oid) + QStringLiteral(R"(=COUNTER32:(\d+))"));
    QSet<QString> asked;
    std::vector<std::pair<double, quint64>> answers;
    for (const QString& line : sim.LogLines(mark)) {
        if (const auto match = get.match(line); match.hasMatch() && match.captured(2).contains(oid + u'=')) {
            asked.insert(match.captured(1));
            continue;
        }
        const auto match = answer.match(line);
        const auto value = counter.match(line);
        if (!match.hasMatch() || !value.hasMatch() || !asked.remove(match.captured(2))) continue;
        const QDateTime sent = QDateTime::fromString(match.captured(1), Qt::ISODateWithMs);
        answers.emplace_back(static_cast<double>(sent.toMSecsSinceEpoch()) / 1000, value.captured(1).toULongLong());
    }
    return answers;
}

// The chart polls once a minute only: the test polls it.
void LongestInterval(QxCounterChartWindow* chart)
{
    chart->Interval()->setFocus();
    QTest::keyClick(chart->Interval(), Qt::Key_End);
    QCOMPARE(chart->Interval()->currentText(), QStringLiteral("1m"));
    QTRY_VERIFY(!chart->Busy());
}

// One poll of the test's, `pauseMs` after the chart is idle (answers within one millisecond span no
// time to give a rate over); true once it is taken.
bool PollOnce(QxCounterChartWindow* chart, int pauseMs = 20)
{
    if (!QTest::qWaitFor([&] { return !chart->Busy(); }, 15000)) return false;
    QTest::qWait(pauseMs);
    QSignalSpy updated(chart->Chart(), &QxCounterChart::Updated);
    chart->PollNow();
    return !updated.isEmpty() || updated.wait(15000);
}

// GETs that ask for one of the OIDs since the mark.
int PollsOf(const SimAgent& sim, const QString& oid, int mark)
{
    int polls = 0;
    for (const QString& get : sim.Received(QStringLiteral("GET"), mark))
        if (get.contains(oid)) ++polls;
    return polls;
}

}  // namespace

class TestCounterChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void onlyRowsWithCounters();
    void rateOfPauseFramesAcrossAWrap();
    void failedPollIsAGap();
    void pauseAndCloseStopThePolls();
    void closedWhilePollInFlight();
    void savesPngAndCsv();
    void axesHoldEveryPoint();

private:
    SimAgent sim_;
    QTemporaryDir dir_;
    QStringList boxes_;
    QStringList reported_;
};

void TestCounterChart::initTestCase()
{
    QVERIFY2(sim_.Start(), qPrintable(sim_.Error()));
    CreateSession(dir_.path());
    SetMessageBoxHook([this](const MessageBoxRequest& request) {
        boxes_ << request.text;
        return true;
    });
    SetExceptionReporter([this](const QString& message) { reported_ << message; });
}

void TestCounterChart::init()
{
    DefaultProfile() = sim_.Profile(1);
    boxes_.clear();
    reported_.clear();
}

// A row with counters offers its chart, with one line per counter column; a table whose only
// number is a gauge (the port speeds) does not.
void TestCounterChart::onlyRowsWithCounters()
{
    Page ports(kPortTable);
    QVERIFY(ports.Read());
    QMenu* menu = ports.MenuOf(0);
    QVERIFY(menu);
    QVERIFY(!ports.ChartAction(menu));
    menu->close();

    Page page(kPauseTable);
    QVERIFY(page.Read());
    QxCounterChartWindow* chart = page.OpenChart(1);
    QVERIFY(chart);
    QTRY_VERIFY(chart->isVisible());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Pause - 2"));
    QVERIFY(!chart->isModal());
    const auto series = chart->Chart()->View()->chart()->series();
    QStringList names;
    for (auto* s : series) names << s->name();
    QCOMPARE(names, (QStringList{"In Pause Frames", "Out Pause Frames"}));
    // The poll: the row's counters and sysUpTime in one GET.
    QTRY_VERIFY(!chart->Chart()->Points(0).empty());
    QVERIFY(sim_.Received(QStringLiteral("GET")).filter(kInPause + QStringLiteral(".2")).first().contains(kOutPause + QStringLiteral(".2")));
    QVERIFY(sim_.Received(QStringLiteral("GET")).filter(kInPause + QStringLiteral(".2")).first().contains(kUpTime));
}

// The rates drawn are the rates ksw-sim counted between its answers to the chart's polls, as its
// log has them (the values and when it sent them), across the 32-bit wrap of the received frames.
void TestCounterChart::rateOfPauseFramesAcrossAWrap()
{
    SimAgent sim;
    const QString preset = QStringLiteral("%1.2=%2").arg(kInPause).arg((quint64{1} << 32) - kBelowWrap);
    QVERIFY2(sim.Start({QStringLiteral("--clock-rate"), QString::number(kClockRate), QStringLiteral("--counter-preset"), preset}),
             qPrintable(sim.Error()));
    DefaultProfile() = sim.Profile(1);
    Page page(kPauseTable);
    QVERIFY(page.Read());
    const int mark = sim.SettledMark();
    QxCounterChartWindow* chart = page.OpenChart(1);
    QVERIFY(chart);
    LongestInterval(chart);
    const QString oid = kInPause + QStringLiteral(".2");
    // Until two polls past the wrap.
    for (int poll = 0; poll < 40; ++poll) {
        const auto answers = AnswersTo(sim, oid, mark);
        if (answers.size() > 3 && answers[answers.size() - 3].second < answers[answers.size() - 4].second) break;
        QVERIFY(PollOnce(chart, 300));
    }
    QTRY_VERIFY(!chart->Busy());

    const auto answers = AnswersTo(sim, oid, mark);
    const std::vector<RatePoint> points = chart->Chart()->Points(0);
    QCOMPARE(points.size(), answers.size());
    QVERIFY(!points.front().Value);  // the first poll only starts the line
    bool wrapped = false;
    for (size_t i = 1; i < points.size(); ++i) {
        QVERIFY(points[i].Value);
        const quint64 frames = (answers[i].second - answers[i - 1].second) & 0xFFFFFFFFu;
        wrapped = wrapped || answers[i].second < answers[i - 1].second;
        // The chart times the answers as they arrive, ksw-sim as it sends them: a poll's time
        // may be off by the answer's way and the event loop's turn, up to a tenth of a second.
        const double seconds = answers[i].first - answers[i - 1].first;
        const double low = frames / (seconds + 0.1);
        const double high = frames / std::max(seconds - 0.1, 0.05);
        QVERIFY2(*points[i].Value >= low && *points[i].Value <= high,
                 qPrintable(QStringLiteral("%1 per second, ksw-sim %2 in %3 s").arg(*points[i].Value).arg(frames).arg(seconds)));
    }
    QVERIFY2(wrapped, "the counter should have wrapped meanwhile");
    QVERIFY(chart->Chart()->StatusText().startsWith(QStringLiteral("Last poll")));
}

// An agent that stops answering: the poll's failure is a gap with its message, not a zero, and
// the line goes on once it answers again.
void TestCounterChart::failedPollIsAGap()
{
    SimAgent gone;
    QVERIFY2(gone.Start(), qPrintable(gone.Error()));
    DefaultProfile() = gone.Profile(1);
    DefaultProfile().Timeout = 30;
    Page page(kPauseTable);
    QVERIFY(page.Read());
    QxCounterChartWindow* chart = page.OpenChart(0);
    QVERIFY(chart);
    LongestInterval(chart);
    QVERIFY(PollOnce(chart));
    QVERIFY2(chart->Chart()->Points(0).back().Value,
             qPrintable(chart->Chart()->StatusText() + QString::number(chart->Chart()->Points(0).size())));
    const quint16 port = gone.Port();
    QVERIFY(gone.Stop());
    QVERIFY(PollOnce(chart));
    QVERIFY(!chart->Chart()->Points(0).back().Value);
    QVERIFY(!chart->Chart()->Points(1).back().Value);
    QVERIFY2(!chart->Chart()->StatusText().startsWith(QStringLiteral("Last poll")), qPrintable(chart->Chart()->StatusText()));
    QVERIFY(boxes_.isEmpty());
    QVERIFY(gone.Start({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port)}));
    for (int poll = 0; poll < 6 && !chart->Chart()->Points(0).back().Value; ++poll) {
        QVERIFY(PollOnce(chart));
    }
    const std::vector<RatePoint> points = chart->Chart()->Points(0);
    QVERIFY2(points.back().Value, qPrintable(chart->Chart()->StatusText() + QString::number(points.size())));
    QVERIFY(!points[points.size() - 2].Value);  // the first answer after the gap starts a segment
}

// Paused, a chart does not poll; resumed, it polls again; closed, it never polls again.
void TestCounterChart::pauseAndCloseStopThePolls()
{
    Page page(kPauseTable);
    QVERIFY(page.Read());
    QPointer<QxCounterChartWindow> chart = page.OpenChart(2);
    QVERIFY(chart);
    const QString oid = kInPause + QStringLiteral(".3");
    QTRY_VERIFY(!chart->Chart()->Points(0).empty());
    auto* pause = chart->findChild<QPushButton*>(QStringLiteral("btnPause"));
    QVERIFY(pause);
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(pause->text(), QStringLiteral("Resume"));
    int mark = sim_.SettledMark();
    QTest::qWait(QxCounterChartWindow::kIntervalsMs[0] + 500);
    QCOMPARE(PollsOf(sim_, oid, mark), 0);
    QTest::mouseClick(pause, Qt::LeftButton);
    QCOMPARE(pause->text(), QStringLiteral("Pause"));
    QTRY_VERIFY(PollsOf(sim_, oid, mark) >= 1);

    chart->close();
    QTRY_VERIFY(chart.isNull());
    mark = sim_.SettledMark();
    QTest::qWait(QxCounterChartWindow::kIntervalsMs[0] + 500);
    QCOMPARE(PollsOf(sim_, oid, mark), 0);
}

// The window closes while its poll waits for a slow agent: nothing waits for the answer, and
// nothing is left outstanding.
void TestCounterChart::closedWhilePollInFlight()
{
    SimAgent slow;
    QVERIFY2(slow.Start({QStringLiteral("--delay"), QStringLiteral("500")}), qPrintable(slow.Error()));
    DefaultProfile() = slow.Profile(1);
    Page page(kPauseTable);
    QVERIFY(page.Read());
    const int mark = slow.LogMark();
    QPointer<QxCounterChartWindow> chart = page.OpenChart(0);
    QVERIFY(chart);
    QVERIFY(chart->Busy());  // its first poll, on the way
    chart->close();
    QTRY_VERIFY(chart.isNull());
    QTRY_VERIFY(PollsOf(slow, kInPause + QStringLiteral(".1"), mark) == 1);
    QTRY_COMPARE(QxSnmpSession::Instance().OutstandingCount(), 0);
    QTest::qWait(1000);  // the answer, had it a receiver left
    QVERIFY(reported_.isEmpty());
}

void TestCounterChart::savesPngAndCsv()
{
    Page page(kPauseTable);
    QVERIFY(page.Read());
    QxCounterChartWindow* chart = page.OpenChart(0);
    QVERIFY(chart);
    LongestInterval(chart);
    QVERIFY(PollOnce(chart));
    QTemporaryDir dir;
    QStringList offered;
    SetSaveFileHook([&](const SaveFileRequest& request) {
        offered << request.suggestedPath;
        return dir.filePath(request.suggestedPath);
    });
    QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("btnSaveCsv")), Qt::LeftButton);
    QTest::mouseClick(chart->findChild<QPushButton*>(QStringLiteral("btnSavePng")), Qt::LeftButton);
    SetSaveFileHook({});
    QCOMPARE(offered, (QStringList{"Pause - 1.csv", "Pause - 1.png"}));
    QFile csv(dir.filePath(offered[0]));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.value(0), QStringLiteral("Time,In Pause Frames per second,Out Pause Frames per second"));
    QCOMPARE(static_cast<size_t>(lines.size()), 1 + chart->Chart()->Points(0).size());
    QVERIFY(lines[1].endsWith(QStringLiteral(",,")));  // the first poll has no rate yet
    QVERIFY(QRegularExpression(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3},\d+(\.\d+)?,\d+(\.\d+)?$)")).match(lines.last()).hasMatch());
    QImage png(dir.filePath(offered[1]));
    QVERIFY(!png.isNull());
    QVERIFY(boxes_.isEmpty());
}

QTEST_MAIN(TestCounterChart)
#include "test_counter_chart.moc"

// The axes move only when they must, but every point stays on them: a rate that grows past the
// top, one that falls to a sliver of it, and time past the first window.
void TestCounterChart::axesHoldEveryPoint()
{
    QxCounterChart chart({QStringLiteral("Frames")}, {CounterKind::Counter32});
    auto* values = qobject_cast<QValueAxis*>(chart.View()->chart()->axes(Qt::Vertical).value(0));
    auto* times = qobject_cast<QDateTimeAxis*>(chart.View()->chart()->axes(Qt::Horizontal).value(0));
    QVERIFY(values && times);
    const QDateTime start = QDateTime::fromSecsSinceEpoch(1800000000);
    // Rates per second of 100, 120, 5000, 4000, 10, 12, then 10 for two minutes.
    const std::vector<uint64_t> perSecond{100, 120, 5000, 4000, 10, 12, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    uint64_t count = 0;
    uint32_t upTime = 0;
    chart.AddSample(upTime, {count}, start);
    for (size_t k = 0; k < perSecond.size(); ++k) {
        count += perSecond[k] * 10;
        upTime += 1000;
        chart.AddSample(upTime, {count}, start.addSecs(10 * static_cast<qint64>(k + 1)));
        double top = 0;
        for (const RatePoint& point : chart.Points(0)) {
            if (!point.Value) continue;
            top = std::max(top, *point.Value);
            QVERIFY2(*point.Value >= values->min() && *point.Value <= values->max(),
                     qPrintable(QStringLiteral("%1 outside %2..%3").arg(*point.Value).arg(values->min()).arg(values->max())));
        }
        QVERIFY2(top * 4 >= values->max() - values->min(), qPrintable(QStringLiteral("after %1: %2 of %3").arg(k).arg(top).arg(values->max())));
        QVERIFY(times->min() <= start && times->max() >= start.addSecs(10 * static_cast<qint64>(k + 1)));
    }
}
