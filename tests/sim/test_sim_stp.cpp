// Spanning tree on the simulated switch, through net-snmp's tools: the bridge timers' ranges and
// 802.1D relations (refused as a whole set, each rule switched off with --rule), a port's
// operational values that follow its admin values a moment of simulated time later, the
// topology change of switching spanning tree on, and the MSTP instances with their CIST.

#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

const QString kGroup = "1.3.6.1.4.1.58126.12.15.1";
const QString kAlgorithm = "1.3.6.1.4.1.58126.11.101.2.2.1.2.1.0";
const QString kMstpPort = "1.3.6.1.4.1.58126.12.15.2.4.1";
const QString kInstance = "1.3.6.1.4.1.58126.12.15.2.3.1";
const QString kMstPortStatus = "1.3.6.1.4.1.58126.12.15.2.5.1.6";
const QString kIfOperStatus = "1.3.6.1.2.1.2.2.1.8";

QString stp(int column)
{
    return QString("%1.%2.0").arg(kGroup).arg(column);
}
const QString kMaxAge = stp(3);
const QString kHello = stp(4);
const QString kForwardDelay = stp(5);
const QString kMaxHops = stp(6);
const QString kTxHoldCount = stp(7);

QString cell(const QString& entry, int column, const QString& index)
{
    return QString("%1.%2.%3").arg(entry).arg(column).arg(index);
}

ToolRun set(const SimProcess& sim, const QStringList& varbinds)
{
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), sim.peer()) + varbinds);
}

QMap<QString, QString> get(const SimProcess& sim, const QStringList& oids)
{
    return snmpValues(runSnmpTool("snmpget", QStringList{"-Ot"} + snmpArgs(v2c("mirepo"), sim.peer()) + oids).out);
}

// The values of the objects, in the order asked for.
QStringList values(const SimProcess& sim, const QStringList& oids)
{
    const auto read = get(sim, oids);
    QStringList list;
    for (const QString& oid : oids) list << read.value(oid);
    return list;
}

QMap<QString, QString> walk(const SimProcess& sim, const QString& root)
{
    return snmpValues(runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) << root).out);
}

}  // namespace

class TestSimStp : public QObject {
    Q_OBJECT

private slots:
    void bridgeTimers_data();
    void bridgeTimers();
    void portSettlesOnTheSimulatedClock_data();
    void portSettlesOnTheSimulatedClock();
    void enablingIsATopologyChange();
    void instances();
};

void TestSimStp::bridgeTimers_data()
{
    QTest::addColumn<QStringList>("varbinds");
    QTest::addColumn<QString>("refusal");    // with every rule on; "" for success
    QTest::addColumn<bool>("ruleDecides");  // with stp-timers off the set succeeds
    // The defaults: max age 2000, hello 200, forward delay 1500.
    QTest::newRow("max age at its bound") << QStringList{kForwardDelay, "i", "1000", kMaxAge, "i", "1800"} << ""
                                          << false;
    QTest::newRow("max age above 2 x (forward delay - 100)")
        << QStringList{kForwardDelay, "i", "1000", kMaxAge, "i", "1801"} << "inconsistentValue" << true;
    QTest::newRow("forward delay lowered under the max age") << QStringList{kForwardDelay, "i", "1000"}
                                                             << "inconsistentValue" << true;
    QTest::newRow("max age raised alone") << QStringList{kMaxAge, "i", "2900"} << "inconsistentValue" << true;
    QTest::newRow("smallest timers") << QStringList{kMaxAge, "i", "600", kForwardDelay, "i", "400", kHello, "i", "100"}
                                     << "" << false;
    QTest::newRow("hello time out of range") << QStringList{kHello, "i", "201"} << "wrongValue" << false;
    QTest::newRow("max hops out of range") << QStringList{kMaxHops, "i", "41"} << "wrongValue" << false;
    QTest::newRow("max hops lowest") << QStringList{kMaxHops, "i", "6"} << "" << false;
    QTest::newRow("TX hold count out of range") << QStringList{kTxHoldCount, "i", "11"} << "wrongValue" << false;
}

void TestSimStp::bridgeTimers()
{
    QFETCH(QStringList, varbinds);
    QFETCH(QString, refusal);
    QFETCH(bool, ruleDecides);
    for (const bool ruleOn : {true, false}) {
        SimProcess sim(ruleOn ? QStringList{} : QStringList{"--rule", "stp-timers=off"});
        QVERIFY2(sim.running(), qPrintable(sim.error()));
        const auto before = walk(sim, kGroup);
        const QString expected = ruleOn || !ruleDecides ? refusal : QString();
        const ToolRun run = set(sim, varbinds);
        QVERIFY2(expected.isEmpty() ? run.ok() : run.reason() == expected, qPrintable(run.err));
        const auto after = walk(sim, kGroup);
        if (!expected.isEmpty()) {
            QCOMPARE(after, before);  // nothing of the set applied
        } else {
            for (qsizetype i = 0; i + 2 < varbinds.size(); i += 3) QCOMPARE(after.value(varbinds[i]), varbinds[i + 2]);
        }
    }
}

void TestSimStp::portSettlesOnTheSimulatedClock_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("settles");
    // Ten simulated seconds per real one: the port settles in 0.2 s of real time.
    QTest::newRow("clock running") << QStringList{"--clock-rate", "10"} << true;
    QTest::newRow("clock stopped") << QStringList{"--clock-rate", "0"} << false;
    QTest::newRow("rule off") << QStringList{"--clock-rate", "10", "--rule", "stp-settle=off"} << false;
}

void TestSimStp::portSettlesOnTheSimulatedClock()
{
    QFETCH(QStringList, options);
    QFETCH(bool, settles);
    SimProcess sim(options);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QString port = "5";
    // Admin hello 150, edge true, P2P false, a migration check; oper hello 3, edge 8, P2P 10.
    QVERIFY(set(sim, {cell(kMstpPort, 2, port), "i", "150", cell(kMstpPort, 7, port), "i", "1",
                      cell(kMstpPort, 9, port), "i", "1", cell(kMstpPort, 6, port), "i", "1"})
                .ok());
    const QStringList oper = {cell(kMstpPort, 3, port), cell(kMstpPort, 8, port), cell(kMstpPort, 10, port),
                              cell(kMstpPort, 6, port)};
    auto operValues = [&] { return values(sim, oper); };
    const QStringList settled = {"150", "1", "1", "2"};
    const QStringList before = {"200", "2", "0", "1"};
    if (settles) {
        QTRY_COMPARE_WITH_TIMEOUT(operValues(), settled, 5000);
    } else {
        QTest::qWait(500);
        QCOMPARE(operValues(), before);
    }
    // Another port keeps its own.
    QCOMPARE(get(sim, {cell(kMstpPort, 3, "6")}).value(cell(kMstpPort, 3, "6")), QString("200"));
}

void TestSimStp::enablingIsATopologyChange()
{
    // Forward delay 4 s, twenty simulated seconds per real one: ports forward 0.4 s after the change.
    SimProcess sim({"--clock-rate", "20"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QVERIFY(set(sim, {kForwardDelay, "i", "400", kMaxAge, "i", "600"}).ok());
    const QString changes = cell(kInstance, 22, "0");
    auto states = [&] {
        QSet<QString> seen;
        for (const QString& state : walk(sim, kMstPortStatus).values()) seen << state;
        return seen;
    };
    QCOMPARE(states(), QSet<QString>{"7"});  // no-stp-enabled
    QCOMPARE(get(sim, {changes}).value(changes), QString("0"));

    QVERIFY(set(sim, {kAlgorithm, "i", "3"}).ok());
    QCOMPARE(get(sim, {changes}).value(changes), QString("1"));
    // Ports whose link is up forward once the bridge has settled; the others stay disabled.
    QTRY_VERIFY_WITH_TIMEOUT(states().contains("5") && !states().contains("3") && !states().contains("4"), 5000);
    QVERIFY(set(sim, {kAlgorithm, "i", "3"}).ok());  // no change, no topology change
    QCOMPARE(get(sim, {changes}).value(changes), QString("1"));

    // A version change starts it over.
    SimProcess held({"--clock-rate", "0"});
    QVERIFY(set(held, {kAlgorithm, "i", "3"}).ok());
    QVERIFY(set(held, {stp(2), "i", "2"}).ok());
    QCOMPARE(get(held, {changes}).value(changes), QString("2"));
    const auto up = walk(held, kIfOperStatus);
    const auto heldStates = walk(held, kMstPortStatus);
    for (auto it = up.begin(); it != up.end(); ++it) {
        const QString port = it.key().section('.', -1);
        QCOMPARE(heldStates.value(kMstPortStatus + "." + port + ".0"),
                 it.value() == "1" ? QString("3") : QString("2"));  // discarding, or disabled without a link
    }
}

void TestSimStp::instances()
{
    SimProcess sim({"--clock-rate", "0"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QString type = cell(kInstance, 10, "0");
    const QString status = cell(kInstance, 24, "0");
    QCOMPARE(values(sim, {type, status}), (QStringList{"0", "1"}));  // the CIST, active
    QCOMPARE(set(sim, {status, "i", "6"}).reason(), QString("inconsistentValue"));

    QVERIFY(set(sim, {cell(kInstance, 24, "3"), "i", "4", cell(kInstance, 12, "3"), "i", "4096"}).ok());
    QCOMPARE(values(sim, {cell(kInstance, 10, "3"), cell(kInstance, 12, "3")}), (QStringList{"1", "4096"}));
    QCOMPARE(set(sim, {cell(kInstance, 24, "65"), "i", "4"}).reason(), QString("noCreation"));
    QVERIFY(set(sim, {cell(kInstance, 24, "3"), "i", "6"}).ok());
    QVERIFY(!walk(sim, cell(kInstance, 10, "")).contains(cell(kInstance, 10, "3")));
}

QTEST_MAIN(TestSimStp)
#include "test_sim_stp.moc"
