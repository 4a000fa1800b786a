// The management services as the simulated switch runs them, through net-snmp's tools: ping and
// traceroute tests running on the simulated clock (reachable and unreachable targets), result
// rows following control rows, configuration actions (the switch silent while it activates
// one), at most four relay servers per interface, and the IPv6 route metric's range.

#include <QElapsedTimer>
#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

const QString kPingCtl = "1.3.6.1.2.1.80.1.2.1";
const QString kPingResults = "1.3.6.1.2.1.80.1.3.1";
const QString kTraceCtl = "1.3.6.1.2.1.81.1.2.1";
const QString kTraceResults = "1.3.6.1.2.1.81.1.3.1";
const QString kTraceHops = "1.3.6.1.2.1.81.1.5.1";
const QString kTest = ".1.97.2.116.49";  // owner "a", test "t1"
const QString kConfig = "1.3.6.1.4.1.58126.12.1.2.8";
const QString kRelayState = "1.3.6.1.4.1.58126.11.101.2.2.8.7.1.3";
const QString kSystem = ".6.83.121.115.116.101.109";
const QString kRoute = "1.3.6.1.4.1.58126.12.26.3.1.1";

QString cell(const QString& entry, int column, const QString& row = kTest)
{
    return entry + "." + QString::number(column) + row;
}

ToolRun set(const SimProcess& sim, const QStringList& varbinds)
{
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), sim.peer()) + varbinds);
}

QMap<QString, QString> get(const SimProcess& sim, const QStringList& oids)
{
    return snmpValues(runSnmpTool("snmpget", snmpArgs(v2c("mirepo"), sim.peer()) + oids).out);
}

QMap<QString, QString> walk(const SimProcess& sim, const QString& root)
{
    return snmpValues(runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) << root).out);
}

// An octet string's text (the tools print octet strings in hex).
QString text(const QString& value)
{
    return QString::fromLatin1(hexOctets(value));
}

// An InetAddress of four octets as a dotted address; other lengths as they are.
QString address(const QString& value)
{
    const QByteArray octets = hexOctets(value);
    if (octets.size() != 4) return QString::fromLatin1(octets.toHex());
    QStringList parts;
    for (char c : octets) parts << QString::number(static_cast<unsigned char>(c));
    return parts.join('.');
}

// Polls `oid` until it reads `value`; the last value read.
QString waitFor(const SimProcess& sim, const QString& oid, const QString& value, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    QString now;
    while (timer.elapsed() < timeoutMs) {
        now = get(sim, {oid}).value(oid);
        if (now == value) break;
        QTest::qWait(50);
    }
    return now;
}

}  // namespace

class TestSimServices : public QObject {
    Q_OBJECT

private slots:
    void pingRunsOnTheClock_data();
    void pingRunsOnTheClock();
    void traceRouteFindsItsHops_data();
    void traceRouteFindsItsHops();
    void resultsFollowTheControlRows();
    void configurationActions();
    void fourServersPerInterface();
    void ipv6RouteMetric_data();
    void ipv6RouteMetric();
};

void TestSimServices::pingRunsOnTheClock_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("responses");
    QTest::addColumn<QString>("resolved");  // results' address type and address
    QTest::newRow("reachable") << QStringList{} << "10.1.1.1" << "4" << "1 10.1.1.1";
    QTest::newRow("unreachable by default") << QStringList{} << "192.0.2.9" << "0" << "1 192.0.2.9";
    QTest::newRow("unreachable as configured") << QStringList{"--unreachable", "10.0.0.0/8"} << "10.1.1.1" << "0"
                                               << "1 10.1.1.1";
    // RFC 4560: a DNS name that does not resolve leaves the results' address empty.
    QTest::newRow("a name: no name server") << QStringList{} << "router" << "0" << "0 ";
}

void TestSimServices::pingRunsOnTheClock()
{
    QFETCH(QStringList, options);
    QFETCH(QString, target);
    QFETCH(QString, responses);
    QFETCH(QString, resolved);
    // Four simulated seconds a second: four probes of a second (or time-outs of a second) run
    // for about a second.
    SimProcess sim(options + QStringList{"--clock-rate", "4"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const ToolRun created = set(sim, {cell(kPingCtl, 4), "s", target, cell(kPingCtl, 6), "u", "1", cell(kPingCtl, 7),
                                      "u", "4", cell(kPingCtl, 8), "i", "1", cell(kPingCtl, 23), "i", "4"});
    QVERIFY2(created.ok(), qPrintable(created.err));
    // Started: running, the address its target stands for shown (RFC 4560,
    // pingResultsIpTargetAddress), not all probes out yet.
    auto results = get(sim, {cell(kPingResults, 1), cell(kPingResults, 2), cell(kPingResults, 3), cell(kPingResults, 8)});
    QCOMPARE(results.value(cell(kPingResults, 1)), QStringLiteral("1"));
    QCOMPARE(results.value(cell(kPingResults, 2)) + " " + address(results.value(cell(kPingResults, 3))), resolved);
    QVERIFY(results.value(cell(kPingResults, 8)).toInt() < 4);

    // Finished: every probe sent, the test completed (RFC 4560, pingResultsOperStatus), its
    // admin status as written.
    QCOMPARE(waitFor(sim, cell(kPingResults, 1), "3"), QStringLiteral("3"));
    QCOMPARE(get(sim, {cell(kPingCtl, 8)}).value(cell(kPingCtl, 8)), QStringLiteral("1"));
    results = walk(sim, kPingResults);
    QCOMPARE(results.value(cell(kPingResults, 8)), QStringLiteral("4"));
    QCOMPARE(results.value(cell(kPingResults, 7)), responses);
    const int lowest = results.value(cell(kPingResults, 4)).toInt();
    const int highest = results.value(cell(kPingResults, 5)).toInt();
    QCOMPARE(lowest > 0, responses != "0");
    QVERIFY(lowest <= results.value(cell(kPingResults, 6)).toInt() && results.value(cell(kPingResults, 6)).toInt() <= highest);
}

void TestSimServices::traceRouteFindsItsHops_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("hops");
    QTest::addColumn<QString>("successes");
    QTest::newRow("reachable") << "10.1.1.1" << QStringList{"10.90.90.254", "10.254.2.1", "10.1.1.1"} << "1";
    // Two routers answer, then five silent hops and the test gives up.
    QTest::newRow("unreachable") << "192.0.2.9" << QStringList{"10.90.90.254", "10.254.2.1", "", "", "", "", ""} << "0";
}

void TestSimServices::traceRouteFindsItsHops()
{
    QFETCH(QString, target);
    QFETCH(QStringList, hops);
    QFETCH(QString, successes);
    SimProcess sim({"--clock-rate", "10"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const ToolRun created = set(sim, {cell(kTraceCtl, 4), "s", target, cell(kTraceCtl, 7), "u", "1", cell(kTraceCtl, 8),
                                      "u", "1", cell(kTraceCtl, 21), "i", "1", cell(kTraceCtl, 27), "i", "4"});
    QVERIFY2(created.ok(), qPrintable(created.err));
    QCOMPARE(waitFor(sim, cell(kTraceResults, 1), "3"), QStringLiteral("3"));

    // RFC 4560, traceRouteHopsIpTgtAddress: each hop's address, of type ipv4(1); a silent hop
    // has none.
    QStringList found;
    const auto addresses = walk(sim, kTraceHops + ".3");
    for (int hop = 1; addresses.contains(cell(kTraceHops, 3, kTest + "." + QString::number(hop))); ++hop)
        found << address(addresses.value(cell(kTraceHops, 3, kTest + "." + QString::number(hop))));
    QCOMPARE(found, hops);
    const auto results = walk(sim, kTraceResults);
    QCOMPARE(results.value(cell(kTraceResults, 2)), QString::number(hops.size()));
    QCOMPARE(results.value(cell(kTraceResults, 6)), QStringLiteral("1"));
    QCOMPARE(results.value(cell(kTraceResults, 7)), successes);
}

void TestSimServices::resultsFollowTheControlRows()
{
    SimProcess sim({"--clock-rate", "10"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    // RFC 4560: a result row is added when a test starts, not when its control row is made.
    QVERIFY(set(sim, {cell(kPingCtl, 4), "s", "10.1.1.1", cell(kPingCtl, 23), "i", "4"}).ok());
    QVERIFY(set(sim, {cell(kTraceCtl, 4), "s", "10.1.1.1", cell(kTraceCtl, 21), "i", "1", cell(kTraceCtl, 27), "i", "4"}).ok());
    QVERIFY(get(sim, {cell(kPingResults, 1)}).value(cell(kPingResults, 1)).startsWith("No Such Instance"));
    QCOMPARE(get(sim, {cell(kPingCtl, 6), cell(kPingCtl, 7)}).values(), (QList<QString>{"3", "1"}));
    QCOMPARE(waitFor(sim, cell(kTraceResults, 1), "3"), QStringLiteral("3"));
    int hops = 0;
    for (const QString& oid : walk(sim, kTraceHops + ".3").keys()) hops += oid.contains(kTest) ? 1 : 0;
    QCOMPARE(hops, 3);

    QVERIFY(set(sim, {cell(kPingCtl, 23), "i", "6"}).ok());
    QVERIFY(set(sim, {cell(kTraceCtl, 27), "i", "6"}).ok());
    for (const QString& table : {kPingResults, kTraceResults, kTraceHops})
        for (const QString& oid : walk(sim, table).keys()) QVERIFY2(!oid.contains(kTest), qPrintable(oid));
}

void TestSimServices::configurationActions()
{
    // Ten simulated seconds a second: the four seconds of loading last 0.4 s.
    SimProcess sim({"--clock-rate", "10"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QString action2 = kConfig + ".4.1.2.2";
    const QString updated2 = kConfig + ".1.1.4.2";
    const QString inUse = kConfig + ".2.0";
    const QString before = get(sim, {updated2}).value(updated2);

    QVERIFY(set(sim, {action2, "i", "1"}).ok());  // active
    // Loading: no answer at all.
    const ToolRun silent = runSnmpTool("snmpget", QStringList{"-t", "0.1", "-r", "0"} +
                                                      snmpArgs(v2c("mirepo"), sim.peer()) << inUse);
    QVERIFY2(silent.err.contains("Timeout"), qPrintable(silent.out + silent.err));
    QCOMPARE(waitFor(sim, inUse, "2"), QStringLiteral("2"));
    const auto after = get(sim, {action2, updated2});
    QCOMPARE(after.value(action2), QStringLiteral("4"));  // none
    QVERIFY2(after.value(updated2) != before, qPrintable(before));

    // Deleted: gone from the information table, and it can no longer be activated.
    QVERIFY(set(sim, {kConfig + ".4.1.2.1", "i", "2"}).ok());
    QVERIFY(!walk(sim, kConfig + ".1.1.2").contains(kConfig + ".1.1.2.1"));
    QVERIFY(set(sim, {kConfig + ".4.1.2.1", "i", "1"}).err.contains("inconsistentValue"));
    // Saved there again, then the boot-up configuration.
    QVERIFY(set(sim, {kConfig + ".4.1.2.1", "i", "3"}).ok());
    QVERIFY(walk(sim, kConfig + ".1.1.2").contains(kConfig + ".1.1.2.1"));
    QVERIFY(set(sim, {kConfig + ".4.1.2.1", "i", "5"}).ok());
    QCOMPARE(get(sim, {kConfig + ".3.0"}).value(kConfig + ".3.0"), QStringLiteral("1"));
}

void TestSimServices::fourServersPerInterface()
{
    SimProcess on({"--clock-rate", "0"});
    SimProcess off({"--clock-rate", "0", "--rule", "relay-servers=off"});
    for (SimProcess* sim : {&on, &off}) {
        QVERIFY2(sim->running(), qPrintable(sim->error()));
        // System has 10.90.90.100: three more make four.
        for (const char* server : {".10.0.0.1", ".10.0.0.2", ".10.0.0.3"})
            QVERIFY(set(*sim, {kRelayState + kSystem + server, "i", "3"}).ok());
        const ToolRun fifth = set(*sim, {kRelayState + kSystem + ".10.0.0.4", "i", "3"});
        QCOMPARE(fifth.err.contains("inconsistentValue"), sim == &on);
        // Another interface has room; an existing server may be written again; invalid removes.
        QVERIFY(set(*sim, {kRelayState + ".2.118.50.10.0.0.4", "i", "3"}).ok());
        QVERIFY(set(*sim, {kRelayState + kSystem + ".10.0.0.1", "i", "3"}).ok());
        QVERIFY(set(*sim, {kRelayState + kSystem + ".10.0.0.1", "i", "2"}).ok());
        QVERIFY(!walk(*sim, kRelayState).contains(kRelayState + kSystem + ".10.0.0.1"));
        QVERIFY(set(*sim, {kRelayState + kSystem + ".10.0.0.5", "i", "3"}).ok());
    }
}

void TestSimServices::ipv6RouteMetric_data()
{
    QTest::addColumn<QStringList>("metric");  // the metric varbind, or none
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("stored");
    QTest::newRow("none: the default") << QStringList{} << "" << "1";
    QTest::newRow("1") << QStringList{"i", "1"} << "" << "1";
    QTest::newRow("65535") << QStringList{"i", "65535"} << "" << "65535";
    QTest::newRow("0") << QStringList{"i", "0"} << "wrongValue" << "";
    QTest::newRow("65536") << QStringList{"i", "65536"} << "wrongValue" << "";
}

void TestSimServices::ipv6RouteMetric()
{
    QFETCH(QStringList, metric);
    QFETCH(QString, error);
    QFETCH(QString, stored);
    SimProcess sim({"--clock-rate", "0"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    // ::/0 on System via fe80::1.
    const QString row = QString(".0").repeated(16) + ".0" + kSystem + ".254.128" + QString(".0").repeated(13) + ".1";
    QStringList varbinds;
    if (!metric.isEmpty()) varbinds << kRoute + ".5" + row << metric;
    varbinds << kRoute + ".8" + row << "i" << "4";
    const ToolRun run = set(sim, varbinds);
    QCOMPARE(run.ok(), error.isEmpty());
    if (!error.isEmpty()) QVERIFY2(run.err.contains(error), qPrintable(run.err));
    const auto routes = walk(sim, kRoute);
    QCOMPARE(routes.value(kRoute + ".5" + row), stored);
    if (!stored.isEmpty()) {
        QCOMPARE(hexOctets(routes.value(kRoute + ".4" + row)), QByteArray::fromHex("fe800000000000000000000000000001"));
        QCOMPARE(text(routes.value(kRoute + ".7" + row)), QStringLiteral("static"));
    }
}

QTEST_MAIN(TestSimServices)
#include "test_sim_services.moc"
