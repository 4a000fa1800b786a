// The two EtherLike-MIB monitors against ksw-sim: a row clicked reads that row's counters (the
// raw 32-bit value, wrapped or not), the interval chosen reads them again (a fast timer stands in
// for the seconds of the real choices), and a poll that fails or finds no row stops the monitor;
// Refresh during the table read does nothing; "Set" writes the admin mode of the row picked and
// nothing else, and refuses while the table is read.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "binding/counter_chart.h"
#include "features/monitor/dot3_control_form.h"
#include "features/monitor/dot3_pause_form.h"
#include "monitor_fixture.h"

using namespace monitortest;

namespace {

const QString kFunctionsSupported = QStringLiteral("1.3.6.1.2.1.10.7.9.1.1");
const QString kUnknownOpcodes = QStringLiteral("1.3.6.1.2.1.10.7.9.1.2");
const QString kPauseAdmin = QStringLiteral("1.3.6.1.2.1.10.7.10.1.1");
const QString kInPause = QStringLiteral("1.3.6.1.2.1.10.7.10.1.3");
const QString kOutPause = QStringLiteral("1.3.6.1.2.1.10.7.10.1.4");
const QString kProbeReset = QStringLiteral("1.3.6.1.2.1.16.19.5.0");
constexpr quint64 kPreset = 4294967000;  // In Pause Frames start 296 frames before the wrap
constexpr int kPorts = 16;
constexpr int kFastTickMs = 40;

// Counters stand still (the clock does), those of an hour since power-on; In Pause Frames have
// wrapped on every port that passed more than 296 x 4096 frames in that hour.
QStringList StillSwitch(const QStringList& more = {})
{
    return QStringList{"--clock-rate", "0", "--clock-start", "3600", "--counter-preset",
                       QStringLiteral("%1=%2").arg(kInPause).arg(kPreset)} +
           more;
}

QString At(const QString& column, int port)
{
    return column + u'.' + QString::number(port);
}

QString Value(const QTreeWidget* values, int row)
{
    return values->topLevelItem(row)->text(1);
}

// The GETs of the poll after a log mark: one entry per read.
QStringList PollsOf(const SimAgent& sim, int mark, const QString& column)
{
    return sim.Received(QStringLiteral("GET"), mark).filter(column);
}

// The table walks begun: the get-nexts or get-bulks that ask for the first column itself.
int WalksOf(const SimAgent& sim, const QString& firstColumn)
{
    static const QRegularExpression bulkHeader(QStringLiteral("^non-repeaters=\\d+ max-repetitions=\\d+ "));
    int walks = 0;
    for (QString varbinds : sim.Received(QStringLiteral("GETNEXT")) + sim.Received(QStringLiteral("GETBULK")))
        walks += varbinds.remove(bulkHeader).startsWith(firstColumn + QStringLiteral("=NULL")) ? 1 : 0;
    return walks;
}

// The monitor's table read to its end.
template <typename Page>
bool WaitForTable(const OpenPage<Page>& page)
{
    auto* list = page.template Find<QxListView>("ListView1");
    return QTest::qWaitFor([&] { return list->RowCount() == kPorts && !page->Bindings().front()->Busy(); }, 10000);
}

}  // namespace

class TestCounterMonitors : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rowClickedShowsRawCounters_data();
    void rowClickedShowsRawCounters();
    void intervalReadsAgainUntilStopped();
    void chartDrawsTheReads();
    void failedOrEmptyPollStops_data();
    void failedOrEmptyPollStops();
    void refreshDuringTheReadDoesNothing();
    void setWritesTheAdminMode_data();
    void setWritesTheAdminMode();

private:
    QTemporaryDir sessionDir_;
    SimAgent sim_;
};

void TestCounterMonitors::initTestCase()
{
    CreateSession(sessionDir_.path());
    QVERIFY2(sim_.Start(StillSwitch()), qPrintable(sim_.Error()));
    DefaultProfile() = sim_.Profile(1);
}

void TestCounterMonitors::rowClickedShowsRawCounters_data()
{
    QTest::addColumn<bool>("pausePage");
    QTest::addColumn<int>("port");
    QTest::newRow("control, port 1") << false << 1;
    QTest::newRow("control, port 16") << false << 16;
    QTest::newRow("pause, port 3") << true << 3;
    QTest::newRow("pause, port 12") << true << 12;
}

// The values shown are exactly those the agent sends for the row clicked, read with one GET at
// the row's index; a wrapped counter shows its small new value, never a 64-bit sum.
void TestCounterMonitors::rowClickedShowsRawCounters()
{
    QFETCH(bool, pausePage);
    QFETCH(int, port);
    const QStringList counters = pausePage ? QStringList{At(kInPause, port), At(kOutPause, port)}
                                           : QStringList{At(kUnknownOpcodes, port)};
    const auto agent = DirectGet(sim_, counters);
    std::unique_ptr<OpenPage<Tdot3PauseForm>> pause;
    std::unique_ptr<OpenPage<Tdot3ControlForm>> control;
    QWidget* page = nullptr;
    if (pausePage) {
        pause = std::make_unique<OpenPage<Tdot3PauseForm>>();
        QVERIFY(WaitForTable(*pause));
        page = &**pause;
    } else {
        control = std::make_unique<OpenPage<Tdot3ControlForm>>();
        QVERIFY(WaitForTable(*control));
        page = &**control;
        auto* pauseBox = page->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
        QVERIFY(pauseBox->isVisible() && pauseBox->isEnabled());
        for (int box = 2; box <= 8; ++box)
            QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(box))->isHidden());
    }
    auto* list = page->findChild<QxListView*>(QStringLiteral("ListView1"));
    auto* values = page->findChild<QTreeWidget*>(QStringLiteral("ListView2"));

    const int mark = sim_.LogMark();
    ClickRow(list, port - 1);
    QStringList asked;
    for (const QString& oid : counters) asked << oid + QStringLiteral("=NULL");
    QCOMPARE(sim_.Received(QStringLiteral("GET"), mark), QStringList{asked.join(u' ')});
    for (int i = 0; i < counters.size(); ++i) QCOMPARE(Value(values, i), agent.value(counters[i]));
    if (pausePage) {
        QVERIFY(Value(values, 0).toULongLong() < kPreset);  // wrapped after the preset start
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("cbxAdminMode"))->currentText(), QString("enabledXmitAndRcv"));
        QVERIFY(page->findChild<QPushButton*>(QStringLiteral("btnSet"))->isEnabled());
    } else {
        QVERIFY(page->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->isChecked());  // pause supported
    }
}

// Each choice sets its interval; with a row picked, every tick reads the row again and shows
// the latest value; "none", or a click beside the rows, stops the reads and empties the values.
void TestCounterMonitors::intervalReadsAgainUntilStopped()
{
    OwnSwitch own(StillSwitch());
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    SimAgent& sim = own.sim;
    OpenPage<Tdot3PauseForm> page;
    QVERIFY(WaitForTable(page));
    auto* interval = page.Find<QComboBox>("cbxInterval");
    auto* timer = page.Find<QTimer>("Timer1");
    const QList<std::pair<QString, int>> choices = {{"2s", 2000}, {"5s", 5000}, {"10s", 10000}, {"30s", 30000}, {"1m", 60000}};
    for (const auto& [text, ms] : choices) {
        interval->setCurrentText(text);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), ms);
    }
    interval->setCurrentText(QStringLiteral("none"));
    QVERIFY(!timer->isActive());

    ClickRow(page.Find<QxListView>("ListView1"), 2);
    auto* values = page.Find<QTreeWidget>("ListView2");
    QVERIFY(Value(values, 0) != QString("0"));
    interval->setCurrentText(QStringLiteral("2s"));
    timer->setInterval(kFastTickMs);
    int mark = sim.LogMark();
    QTRY_VERIFY_WITH_TIMEOUT(PollsOf(sim, mark, At(kInPause, 3)).size() >= 3, 5000);
    // The switch restarts its counters: the next tick shows them from zero.
    QVERIFY(DirectSet(sim, {kProbeReset, "i", "2"}));
    QTRY_COMPARE_WITH_TIMEOUT(Value(values, 0), QString("0"), 5000);
    QCOMPARE(Value(values, 1), QString("0"));

    QVERIFY(ClickBesideRows(page.Find<QxListView>("ListView1")));
    QVERIFY(!timer->isActive());
    QCOMPARE(interval->currentText(), QString("none"));
    QCOMPARE(Value(values, 0), QString());
    QVERIFY(!page.Find<QPushButton>("btnSet")->isEnabled());
    mark = sim.LogMark();
    QTest::qWait(5 * kFastTickMs);
    QCOMPARE(PollsOf(sim, mark, kInPause), QStringList{});
}

// The chart beside the values draws the reads as rates, one line per counter, from the row's
// first read on: counters that stand still at zero per second; the switch clearing them (the
// values go back) a gap, not the spike a wrap would be, and zero again after it.
void TestCounterMonitors::chartDrawsTheReads()
{
    OwnSwitch own(StillSwitch());
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    SimAgent& sim = own.sim;
    OpenPage<Tdot3PauseForm> page;
    QVERIFY(WaitForTable(page));
    auto* chart = page.Find<QxCounterChart>("CounterChart");
    QVERIFY(chart->isVisible());
    const auto* values = page.Find<QTreeWidget>("ListView2");
    ClickRow(page.Find<QxListView>("ListView1"), 2);
    QCOMPARE(chart->Points(0).size(), size_t{1});
    QVERIFY(!chart->Points(0).front().Value);  // one read is no rate yet
    page.Find<QComboBox>("cbxInterval")->setCurrentText(QStringLiteral("2s"));
    page.Find<QTimer>("Timer1")->setInterval(kFastTickMs);
    QTRY_VERIFY_WITH_TIMEOUT(chart->Points(1).size() >= 3, 5000);
    QVERIFY(DirectSet(sim, {kProbeReset, "i", "2"}));
    QTRY_COMPARE_WITH_TIMEOUT(Value(values, 0), QString("0"), 5000);
    const size_t cleared = chart->Points(0).size();
    QTRY_VERIFY_WITH_TIMEOUT(chart->Points(0).size() >= cleared + 2, 5000);  // and reads after it
    QVERIFY(ClickBesideRows(page.Find<QxListView>("ListView1")));
    for (int series = 0; series < 2; ++series) {
        const std::vector<RatePoint> points = chart->Points(series);
        int gaps = 0;
        for (size_t i = 1; i < points.size(); ++i) {
            if (!points[i].Value) {
                ++gaps;
                continue;
            }
            QCOMPARE(*points[i].Value, 0.0);
        }
        QCOMPARE(gaps, 1);  // the read that found the counters cleared
    }
}

void TestCounterMonitors::failedOrEmptyPollStops_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("pickRow");
    QTest::addColumn<QString>("message");  // in the memo's last line
    QTest::newRow("no such row (noSuchInstance)")
        << QStringList{"--fault", kInPause + "=noSuchInstance", "--fault", kOutPause + "=noSuchInstance"} << true
        << "Get data not completed!";
    QTest::newRow("interval before any row") << QStringList{} << false << "Get data not completed!";
    QTest::newRow("the agent refuses (genErr)") << QStringList{"--fault", kInPause + "=genErr"} << true << "Get: ";
}

// A poll that finds no row or fails says so in the memo, stops the timer, puts the interval
// back to "none" and empties the values; no read follows.
void TestCounterMonitors::failedOrEmptyPollStops()
{
    QFETCH(QStringList, options);
    QFETCH(bool, pickRow);
    QFETCH(QString, message);
    OwnSwitch own(StillSwitch(options));
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    SimAgent& sim = own.sim;
    {
        OpenPage<Tdot3PauseForm> page;
        QVERIFY(WaitForTable(page));
        auto* interval = page.Find<QComboBox>("cbxInterval");
        auto* timer = page.Find<QTimer>("Timer1");
        auto* memo = page.Find<QPlainTextEdit>("Memo1");
        interval->setCurrentText(QStringLiteral("5s"));
        timer->setInterval(kFastTickMs);
        const int mark = sim.LogMark();
        if (pickRow) ClickRow(page.Find<QxListView>("ListView1"), 4);
        QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 5000);
        QVERIFY2(LastLine(memo).startsWith(message), qPrintable(memo->toPlainText()));
        QVERIFY(!LastLine(memo).contains(QStringLiteral("Ok!")));
        QCOMPARE(interval->currentText(), QString("none"));
        QCOMPARE(Value(page.Find<QTreeWidget>("ListView2"), 0), QString());
        const qsizetype polls = PollsOf(sim, mark, kInPause).size();
        QCOMPARE(polls, qsizetype{1});
        QTest::qWait(5 * kFastTickMs);
        QCOMPARE(PollsOf(sim, mark, kInPause).size(), polls);
    }
}

// The table read runs asynchronously; Refresh meanwhile starts no second one, and afterwards
// reads the table again.
void TestCounterMonitors::refreshDuringTheReadDoesNothing()
{
    OwnSwitch slow(StillSwitch({"--delay", "60"}));
    QVERIFY2(slow.Started(), qPrintable(slow.sim.Error()));
    OpenPage<Tdot3ControlForm> page;
    auto* refresh = page.Find<QPushButton>("btnGet");
    QTRY_VERIFY_WITH_TIMEOUT(page->Bindings().front()->Busy(), 5000);
    refresh->click();
    refresh->click();
    QVERIFY(WaitForTable(page));
    QCOMPARE(WalksOf(slow.sim, kFunctionsSupported), 1);
    refresh->click();
    QVERIFY(WaitForTable(page));
    QCOMPARE(WalksOf(slow.sim, kFunctionsSupported), 2);
}

void TestCounterMonitors::setWritesTheAdminMode_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("duringTheRead");
    QTest::addColumn<QString>("adminAfter");  // as the agent then holds it
    QTest::newRow("written") << QStringList{} << false << "1";
    QTest::newRow("refused by the switch") << QStringList{"--fault", kPauseAdmin + "=notWritable"} << false << "4";
    QTest::newRow("while the table is read") << QStringList{"--delay", "60"} << true << "4";
}

// "Set" sends the admin mode of the row picked, alone, and reads the table again; a refusal is
// the memo's last line and leaves the agent as it was; a row picked while the table is still
// read cannot be written ("Get data not complete") and nothing is sent.
void TestCounterMonitors::setWritesTheAdminMode()
{
    QFETCH(QStringList, options);
    QFETCH(bool, duringTheRead);
    QFETCH(QString, adminAfter);
    OwnSwitch own(StillSwitch(options));
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    // One row per exchange, so that the slow switch's walk is still running after its first row.
    if (duringTheRead) DefaultProfile().BulkMaxRepetitions = 0;
    SimAgent& sim = own.sim;
    QStringList messages;
    OpenPage<Tdot3PauseForm> page(&messages);
    auto* list = page.Find<QxListView>("ListView1");
    auto* memo = page.Find<QPlainTextEdit>("Memo1");
    QVERIFY(WaitForTable(page));
    int row = 6;
    if (duringTheRead) {
        page.Find<QPushButton>("btnGet")->click();
        QTRY_VERIFY_WITH_TIMEOUT(list->RowCount() >= 1, 5000);
        QVERIFY(page->Bindings().front()->Busy());
        row = 0;
    }
    ClickRow(list, row);
    const QString admin = At(kPauseAdmin, row + 1);
    page.Find<QComboBox>("cbxAdminMode")->setCurrentText(QStringLiteral("disabled"));
    const int mark = sim.LogMark();
    page.Find<QPushButton>("btnSet")->click();
    if (duringTheRead) {
        QCOMPARE(messages, QStringList{QStringLiteral("Get data not complete")});
        QCOMPARE(sim.Received(QStringLiteral("SET"), mark), QStringList{});
    } else {
        QCOMPARE(messages, QStringList{});
        QCOMPARE(sim.Received(QStringLiteral("SET"), mark), QStringList{admin + "=INTEGER:1"});
        QVERIFY2(LastLine(memo).startsWith(QStringLiteral("Set: ")), qPrintable(memo->toPlainText()));
        QCOMPARE(LastLine(memo).contains(QStringLiteral("Ok!")), adminAfter == "1");
    }
    QVERIFY(WaitForTable(page));
    QCOMPARE(DirectGet(sim, {admin}).value(admin), adminAfter);
    QCOMPARE(list->Cell(row, 1), adminAfter == "1" ? QString("disabled") : QString("enabledXmitAndRcv"));
}

QTEST_MAIN(TestCounterMonitors)
#include "test_counter_monitors.moc"
