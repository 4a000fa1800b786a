// What the monitor and information pages read, through net-snmp's tools: the EtherLike-MIB
// counters counted from each port's frames (PAUSE only while it is on, from a preset start when
// asked, wrapping at 32 bits), the pause modes, the 802.1X host tables on the PAE port table's
// rows, and the probe restart that zeroes every counter.

#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

const QString kHcInFrames = "1.3.6.1.2.1.17.4.5.1.1";
const QString kHcOutFrames = "1.3.6.1.2.1.17.4.5.1.2";
const QString kIfInOctets = "1.3.6.1.2.1.2.2.1.10";
const QString kIfOperStatus = "1.3.6.1.2.1.2.2.1.8";
const QString kFunctionsSupported = "1.3.6.1.2.1.10.7.9.1.1";
const QString kUnknownOpcodes = "1.3.6.1.2.1.10.7.9.1.2";
const QString kPauseAdmin = "1.3.6.1.2.1.10.7.10.1.1";
const QString kPauseOper = "1.3.6.1.2.1.10.7.10.1.2";
const QString kInPause = "1.3.6.1.2.1.10.7.10.1.3";
const QString kOutPause = "1.3.6.1.2.1.10.7.10.1.4";
const QString kPaeState = "1.3.6.1.4.1.58126.12.3.6.1.1.3";
const QString kEapolFramesRx = "1.3.6.1.4.1.58126.12.3.6.2.1.1";
const QString kEapolVersion = "1.3.6.1.4.1.58126.12.3.6.2.1.11";
const QString kEntersConnecting = "1.3.6.1.4.1.58126.12.3.6.3.1.1";
const QString kSessionFramesRx = "1.3.6.1.4.1.58126.12.3.6.4.1.3";
const QString kProbeReset = "1.3.6.1.2.1.16.19.5.0";
const QString kPortCounterClear = "1.3.6.1.4.1.58126.11.101.2.2.3.6.1.2";
constexpr int kPorts = 16;
constexpr quint64 kWrap = quint64{1} << 32;
// Simulated seconds since power-on: every port has passed frames. The clock stands still in
// these tests, so counters change only by what a test does.
const QStringList kStill = {"--clock-rate", "0", "--clock-start", "3600"};

QString at(const QString& column, int port)
{
    return column + "." + QString::number(port);
}

QStringList perPort(const QString& column)
{
    QStringList oids;
    for (int port = 1; port <= kPorts; ++port) oids << at(column, port);
    return oids;
}

QMap<QString, QString> get(const SimProcess& sim, const QStringList& oids)
{
    return snmpValues(runSnmpTool("snmpget", snmpArgs(v2c("mirepo"), sim.peer()) + oids).out);
}

QMap<QString, QString> walk(const SimProcess& sim, const QString& root)
{
    return snmpValues(runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) << root).out);
}

ToolRun set(const SimProcess& sim, const QStringList& varbinds)
{
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), sim.peer()) + varbinds);
}

// The instance suffixes of a column, in walk order.
// Counter instances and the value they start from.
using Starts = QMap<QString, quint64>;

QStringList rowsOf(const SimProcess& sim, const QString& column)
{
    QStringList rows;
    for (const QString& oid : walk(sim, column).keys()) rows << oid.mid(column.size() + 1);
    return rows;
}

}  // namespace

class TestSimMonitoring : public QObject {
    Q_OBJECT

private slots:
    void countersFollowTheFrames_data();
    void countersFollowTheFrames();
    void pauseFramesOnlyWhilePauseIsOn();
    void pauseModes();
    void hostTablesHoldThePaeRows();
    void restartZeroesCounters_data();
    void restartZeroesCounters();
    void portClearZeroesItsCounters();
    void badPreset_data();
    void badPreset();
};

// One PAUSE frame per 4096 frames each way while PAUSE is on, one unknown opcode per 2^20 frames
// received, all counted from power-on up to the start, from a preset start where one is given.
void TestSimMonitoring::countersFollowTheFrames_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Starts>("starts");  // counter instances that do not start at 0; "none": nothing counted

    Starts inPauseNearEnd;
    for (int port = 1; port <= kPorts; ++port) inPauseNearEnd[at(kInPause, port)] = 4294967000;
    inPauseNearEnd[at(kInPause, 5)] = 7;  // the longest prefix wins
    inPauseNearEnd[at(kUnknownOpcodes, 2)] = 4294967295;

    QTest::newRow("from the frames") << QStringList{} << Starts{};
    QTest::newRow("counting rule off") << QStringList{"--rule", "pause-frames=off"} << Starts{{"none", 0}};
    QTest::newRow("preset near the end")
        << QStringList{"--counter-preset", kInPause + "=4294967000", "--counter-preset", at(kInPause, 5) + "=7",
                       "--counter-preset", at(kUnknownOpcodes, 2) + "=4294967295"}
        << inPauseNearEnd;
}

void TestSimMonitoring::countersFollowTheFrames()
{
    QFETCH(QStringList, options);
    QFETCH(Starts, starts);
    const bool ruleOff = starts.contains("none");
    SimProcess sim(options + kStill);
    QVERIFY2(sim.running(), qPrintable(sim.error()));

    const auto frames = get(sim, perPort(kHcInFrames) + perPort(kHcOutFrames));
    const auto counters = get(sim, perPort(kUnknownOpcodes) + perPort(kInPause) + perPort(kOutPause));
    bool wrapped = false;
    for (int port = 1; port <= kPorts; ++port) {
        const quint64 in = frames.value(at(kHcInFrames, port)).toULongLong();
        const quint64 out = frames.value(at(kHcOutFrames, port)).toULongLong();
        QVERIFY(in > 0 && out > 0);
        const QList<std::pair<QString, quint64>> expected = {
            {at(kUnknownOpcodes, port), ruleOff ? 0 : in >> 20},
            {at(kInPause, port), ruleOff ? 0 : in / 4096},
            {at(kOutPause, port), ruleOff ? 0 : out / 4096},
        };
        for (const auto& [oid, counted] : expected) {
            const quint64 start = starts.value(oid, 0);
            QCOMPARE(counters.value(oid), QString::number((start + counted) % kWrap));
            wrapped = wrapped || start + counted >= kWrap;
        }
    }
    QCOMPARE(wrapped, !starts.isEmpty() && !ruleOff);
}

// With PAUSE off on the odd ports, their PAUSE counters stand still while their frames go on;
// the even ports go on counting.
void TestSimMonitoring::pauseFramesOnlyWhilePauseIsOn()
{
    SimProcess sim({"--clock-rate", "200", "--clock-start", "3600"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QStringList off;
    for (int port = 1; port <= kPorts; port += 2) off << at(kPauseAdmin, port) << "i" << "1";
    QVERIFY(set(sim, off).ok());
    const auto before = get(sim, perPort(kHcInFrames) + perPort(kInPause));
    QTest::qWait(600);  // two simulated minutes
    const auto frames = get(sim, perPort(kHcInFrames));
    // PAUSE frames are counted once a simulated second: ten more, and every frame above is in.
    QTest::qWait(50);
    const auto pause = get(sim, perPort(kInPause));
    QSet<int> counted;
    for (int port = 1; port <= kPorts; ++port) {
        const quint64 passed =
            frames.value(at(kHcInFrames, port)).toULongLong() - before.value(at(kHcInFrames, port)).toULongLong();
        if (passed < 2 * 4096) continue;  // too few frames for a PAUSE frame to be sure
        counted << port % 2;
        const bool grew = pause.value(at(kInPause, port)) != before.value(at(kInPause, port));
        QVERIFY2(grew == (port % 2 == 0), qPrintable(QString("port %1").arg(port)));
    }
    QCOMPARE(counted, (QSet<int>{0, 1}));  // seed 1 passes frames on ports of both kinds
}

// The admin mode takes disabled and enabledXmitAndRcv only; the oper mode is the admin mode on
// a link that is up, and disabled on one that is down.
void TestSimMonitoring::pauseModes()
{
    SimProcess sim(kStill);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const auto oper = get(sim, perPort(kIfOperStatus));
    int up = 0, down = 0;
    for (int port = 1; port <= kPorts; ++port) (oper.value(at(kIfOperStatus, port)) == "1" ? up : down) = port;
    QVERIFY2(up && down, "seed 1 has ports up and down at the start");

    for (const int port : {up, down})
        QCOMPARE(get(sim, {at(kPauseOper, port)}).value(at(kPauseOper, port)), QString(port == up ? "4" : "1"));
    QCOMPARE(set(sim, {at(kPauseAdmin, up), "i", "2"}).reason(), QString("wrongValue"));
    QCOMPARE(set(sim, {at(kPauseAdmin, up), "i", "3"}).reason(), QString("wrongValue"));
    QVERIFY(set(sim, {at(kPauseAdmin, up), "i", "1"}).ok());
    const auto after = get(sim, {at(kPauseAdmin, up), at(kPauseOper, up), at(kFunctionsSupported, up)});
    QCOMPARE(after.value(at(kPauseAdmin, up)), QString("1"));
    QCOMPARE(after.value(at(kPauseOper, up)), QString("1"));
    QCOMPARE(hexOctets(after.value(at(kFunctionsSupported, up))), QByteArray("\x80"));
}

// The per-host EAPOL statistics, the authenticator diagnostics and the sessions have one row
// per host of the PAE port table: one per port.
void TestSimMonitoring::hostTablesHoldThePaeRows()
{
    SimProcess sim(kStill);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QStringList pae = rowsOf(sim, kPaeState);
    QCOMPARE(pae.size(), kPorts);
    for (const QString& column : {kEapolFramesRx, kEntersConnecting, kSessionFramesRx})
        QCOMPARE(rowsOf(sim, column), pae);
    QVERIFY(walk(sim, kEapolFramesRx).value(kEapolFramesRx + "." + pae.first()).toInt() > 0);
}

void TestSimMonitoring::restartZeroesCounters_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("zeroes");
    QTest::newRow("warm boot") << QStringList{} << "2" << true;
    QTest::newRow("cold boot") << QStringList{} << "3" << true;
    QTest::newRow("running") << QStringList{} << "1" << false;
    QTest::newRow("rule off") << QStringList{"--rule", "probe-reset=off"} << "2" << false;
}

// warmBoot and coldBoot zero the ports', the EtherLike-MIB and the 802.1X hosts' counters and
// read back running; the last EAPOL frame's version is no counter and stays.
void TestSimMonitoring::restartZeroesCounters()
{
    QFETCH(QStringList, options);
    QFETCH(QString, written);
    QFETCH(bool, zeroes);
    SimProcess sim(options + kStill);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QString host = rowsOf(sim, kPaeState).value(2);
    const QStringList counters = {at(kIfInOctets, 3),      at(kUnknownOpcodes, 3),        at(kInPause, 3),
                                  at(kOutPause, 3),        kEapolFramesRx + "." + host, kEntersConnecting + "." + host};
    const QString version = kEapolVersion + "." + host;
    const auto before = get(sim, counters + QStringList{version});
    for (const QString& oid : counters) QVERIFY2(before.value(oid, "0") != "0", qPrintable(oid));

    QVERIFY(set(sim, {kProbeReset, "i", written}).ok());
    const auto after = get(sim, counters + QStringList{version, kProbeReset});
    QCOMPARE(after.value(kProbeReset), zeroes ? QString("1") : written);
    for (const QString& oid : counters) QCOMPARE(after.value(oid), zeroes ? QString("0") : before.value(oid));
    QCOMPARE(after.value(version), QString("2"));
}

// Clearing one port's counters clears its EtherLike-MIB counters too, and no other port's.
void TestSimMonitoring::portClearZeroesItsCounters()
{
    SimProcess sim(kStill);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QStringList counters = {at(kInPause, 3), at(kOutPause, 3), at(kUnknownOpcodes, 3), at(kInPause, 4)};
    const auto before = get(sim, counters);
    QVERIFY(set(sim, {at(kPortCounterClear, 3), "i", "2"}).ok());
    const auto after = get(sim, counters);
    for (const QString& oid : counters.mid(0, 3)) QCOMPARE(after.value(oid), QString("0"));
    QCOMPARE(after.value(at(kInPause, 4)), before.value(at(kInPause, 4)));
}

void TestSimMonitoring::badPreset_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a counter ksw-sim counts") << kIfInOctets + "=5" << "no counter to preset there";
    QTest::newRow("above 32 bits") << kInPause + "=4294967296" << "N must be 0 to 4294967295";
    QTest::newRow("negative") << kInPause + "=-1" << "N must be 0 to 4294967295";
    QTest::newRow("no value") << kInPause << "OID=N expected";
    QTest::newRow("bad OID") << "1.3..6=5" << "bad OID";
}

void TestSimMonitoring::badPreset()
{
    QFETCH(QString, preset);
    QFETCH(QString, message);
    const SimRun run = SimProcess::runToEnd({"--counter-preset", preset});
    QVERIFY(run.finished);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains("--counter-preset " + preset + ": " + message), qPrintable(run.err));
}

QTEST_MAIN(TestSimMonitoring)
#include "test_sim_monitoring.moc"
