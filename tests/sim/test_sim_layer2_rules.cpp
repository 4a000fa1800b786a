// The layer-2 groups and settings as the simulated switch keeps them, through net-snmp's tools:
// trunk groups made disabled and held to their membership rules, the ports that carry a group's
// traffic, the mirror target kept out of its sources and of enabled trunks, the web and telnet
// ports that exist only while their service runs, and each rule switched off with --rule.

#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

const QString kTrunk = "1.3.6.1.4.1.58126.11.101.2.2.9.3.1";
const QString kMirror = "1.3.6.1.4.1.58126.11.101.2.2.10";
const QString kWebState = "1.3.6.1.4.1.58126.11.101.2.2.1.2.17.1.0";
const QString kWebPort = "1.3.6.1.4.1.58126.11.101.2.2.1.2.17.2.0";
const QString kTelnetState = "1.3.6.1.4.1.58126.11.101.2.2.1.2.14.1.0";
const QString kTelnetPort = "1.3.6.1.4.1.58126.11.101.2.2.1.2.14.2.0";
const QString kIfOperStatus = "1.3.6.1.2.1.2.2.1.8";
constexpr int kMaster = 3, kMembers = 4, kType = 6, kState = 7, kActive = 8;

QString trunk(int column, int group)
{
    return QString("%1.%2.%3").arg(kTrunk).arg(column).arg(group);
}

QString mirror(int object)
{
    return QString("%1.%2.0").arg(kMirror).arg(object);
}

// A group as the trunk page adds it: master, members (hex), static, and a state.
QStringList group(int index, int master, const QString& members, int state = 4)
{
    return {trunk(kMaster, index), "i", QString::number(master), trunk(kMembers, index), "x", members,
            trunk(kType, index),   "i", "2",                     trunk(kState, index),   "i", QString::number(state)};
}

ToolRun set(const SimProcess& sim, const QStringList& varbinds)
{
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), sim.peer()) + varbinds);
}

QMap<QString, QString> get(const SimProcess& sim, const QStringList& oids)
{
    return snmpValues(runSnmpTool("snmpget", snmpArgs(v2c("mirepo"), sim.peer()) + oids).out);
}

QString getOne(const SimProcess& sim, const QString& oid)
{
    return get(sim, {oid}).value(oid);
}

QString hex(const QString& value)
{
    return QString::fromLatin1(hexOctets(value).toHex().toUpper());
}

}  // namespace

class TestSimLayer2Rules : public QObject {
    Q_OBJECT

private slots:
    void createdGroupWaitsDisabled_data();
    void createdGroupWaitsDisabled();
    void trunkMembership_data();
    void trunkMembership();
    void activePortsFollowMembersAndLinks();
    void mirrorTarget_data();
    void mirrorTarget();
    void servicePortsOnlyWhileEnabled_data();
    void servicePortsOnlyWhileEnabled();
    void servicePortSettlesOnTheClock();
};

void TestSimLayer2Rules::createdGroupWaitsDisabled_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("stateAfterCreate");
    QTest::newRow("rule on") << QStringList{} << "2";
    QTest::newRow("rule off") << QStringList{"--rule", "trunk-created-disabled=off"} << "1";
}

void TestSimLayer2Rules::createdGroupWaitsDisabled()
{
    QFETCH(QStringList, options);
    QFETCH(QString, stateAfterCreate);
    SimProcess sim(options);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QVERIFY(set(sim, group(1, 1, "C0000000")).ok());
    QCOMPARE(getOne(sim, trunk(kState, 1)), stateAfterCreate);
    QVERIFY(set(sim, {trunk(kState, 1), "i", "1"}).ok());  // enable
    QCOMPARE(getOne(sim, trunk(kState, 1)), QString("1"));
    QVERIFY(set(sim, {trunk(kState, 1), "i", "6"}).ok());  // destroy
    QVERIFY(get(sim, {trunk(kState, 1)}).value(trunk(kState, 1)).contains("No Such Instance"));
}

void TestSimLayer2Rules::trunkMembership_data()
{
    QTest::addColumn<QStringList>("varbinds");
    QTest::addColumn<bool>("taken");
    // Group 1 holds ports 1 and 2 in every row.
    QTest::newRow("eight members") << group(2, 3, "3FC00000") << true;
    QTest::newRow("nine members") << group(2, 3, "3FE00000") << false;
    QTest::newRow("one member") << group(2, 3, "20000000") << false;
    QTest::newRow("master not a member") << group(2, 5, "30000000") << false;
    QTest::newRow("a port of another group") << group(2, 3, "60000000") << false;
    QTest::newRow("index beyond five groups") << group(6, 3, "30000000") << false;
    QTest::newRow("created to be filled in later") << QStringList{trunk(kState, 2), "i", "5"} << true;
    QTest::newRow("a group's own ports written again") << group(1, 2, "C0000000", 1) << true;
}

void TestSimLayer2Rules::trunkMembership()
{
    QFETCH(QStringList, varbinds);
    QFETCH(bool, taken);
    SimProcess sim({"--rule", "trunk-created-disabled=off"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QVERIFY(set(sim, group(1, 1, "C0000000")).ok());

    const ToolRun run = set(sim, varbinds);
    QCOMPARE(run.ok(), taken);
    if (!taken) {
        QVERIFY2(run.err.contains("inconsistentValue") || run.err.contains("noCreation"), qPrintable(run.err));
        QVERIFY(getOne(sim, trunk(kState, 2)).contains("No Such Instance"));
        QCOMPARE(hex(getOne(sim, trunk(kMembers, 1))), QString("C0000000"));
    }

    SimProcess rulesOff({"--rule", "trunk-members=off"});
    QVERIFY2(rulesOff.running(), qPrintable(rulesOff.error()));
    QVERIFY(set(rulesOff, group(1, 1, "C0000000")).ok());
    // Without the rule, only what no switch could hold is refused.
    QCOMPARE(set(rulesOff, varbinds).ok(), !varbinds.first().endsWith(".6"));
}

void TestSimLayer2Rules::activePortsFollowMembersAndLinks()
{
    // The clock stands still, so links keep their state through the test.
    SimProcess sim({"--clock-rate", "0", "--clock-start", "3600"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const auto oper = snmpValues(runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) << kIfOperStatus).out);
    // Ports 1 to 8 as members, and those of them whose link is up.
    unsigned up = 0;
    for (int port = 1; port <= 8; ++port)
        if (oper.value(kIfOperStatus + "." + QString::number(port)) == "1") up |= 0x80u >> (port - 1);
    QVERIFY2(up != 0 && up != 0xff, "ports 1 to 8 are all up or all down at this time");
    const QString carried = QString("%1").arg(up, 2, 16, QChar('0')).toUpper() + "000000";

    QVERIFY(set(sim, group(1, 1, "FF000000")).ok());
    QCOMPARE(hex(getOne(sim, trunk(kActive, 1))), QString("00000000"));  // disabled: nothing carried
    QVERIFY(set(sim, {trunk(kState, 1), "i", "1"}).ok());
    QCOMPARE(hex(getOne(sim, trunk(kActive, 1))), carried);
}

void TestSimLayer2Rules::mirrorTarget_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("varbinds");
    QTest::addColumn<bool>("taken");
    const QStringList on;
    const QStringList off{"--rule", "mirror-target=off"};
    // Ports 1 and 2 form an enabled group, ports 3 and 4 a disabled one.
    const QStringList ingress6{mirror(2), "x", "04000000"};
    const QStringList egress6{mirror(3), "x", "04000000"};
    QTest::newRow("target apart from its sources") << on << QStringList{mirror(1), "i", "5"} + ingress6 << true;
    QTest::newRow("target among ingress sources") << on << QStringList{mirror(1), "i", "6"} + ingress6 << false;
    QTest::newRow("target among egress sources") << on << QStringList{mirror(1), "i", "6"} + egress6 << false;
    QTest::newRow("target in an enabled trunk") << on << QStringList{mirror(1), "i", "2"} << false;
    QTest::newRow("target in a disabled trunk") << on << QStringList{mirror(1), "i", "4"} << true;
    QTest::newRow("no target") << on << QStringList{mirror(1), "i", "0"} + ingress6 << true;
    QTest::newRow("rule off: target among sources") << off << QStringList{mirror(1), "i", "6"} + ingress6 << true;
    QTest::newRow("rule off: target in an enabled trunk") << off << QStringList{mirror(1), "i", "2"} << true;
}

void TestSimLayer2Rules::mirrorTarget()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, varbinds);
    QFETCH(bool, taken);
    SimProcess sim(options);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QVERIFY(set(sim, group(1, 1, "C0000000")).ok());
    QVERIFY(set(sim, {trunk(kState, 1), "i", "1"}).ok());
    QVERIFY(set(sim, group(2, 3, "30000000")).ok());

    const ToolRun run = set(sim, varbinds);
    QCOMPARE(run.ok(), taken);
    QCOMPARE(getOne(sim, mirror(1)), taken ? varbinds.at(2) : QString("0"));
    if (!taken) QVERIFY2(run.err.contains("inconsistentValue"), qPrintable(run.err));
}

void TestSimLayer2Rules::servicePortsOnlyWhileEnabled_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("disabled");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("defaultPort");
    QTest::addColumn<bool>("ruleOn");
    // The clock stands still, so a service whose state changed stays settling.
    const QStringList held{"--clock-rate", "0"};
    QTest::newRow("web") << held << kWebState << kWebPort << "2" << "1" << "80" << true;
    QTest::newRow("telnet") << held << kTelnetState << kTelnetPort << "2" << "3" << "23" << true;
    QTest::newRow("web, rule off") << held + QStringList{"--rule", "service-port=off"} << kWebState << kWebPort << "2"
                                   << "1" << "80" << false;
}

void TestSimLayer2Rules::servicePortsOnlyWhileEnabled()
{
    QFETCH(QStringList, options);
    QFETCH(QString, state);
    QFETCH(QString, port);
    QFETCH(QString, disabled);
    QFETCH(QString, enabled);
    QFETCH(QString, defaultPort);
    QFETCH(bool, ruleOn);
    SimProcess sim(options);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QCOMPARE(getOne(sim, port), defaultPort);
    QVERIFY(set(sim, {state, "i", enabled}).ok());  // unchanged: no settling
    QCOMPARE(getOne(sim, port), defaultPort);

    QVERIFY(set(sim, {state, "i", disabled}).ok());
    QCOMPARE(getOne(sim, port).contains("No Such Instance"), ruleOn);
    QCOMPARE(set(sim, {port, "i", "8080"}).ok(), !ruleOn);
    // A walk steps over it.
    const auto walked = snmpValues(
        runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) << port.section('.', 0, -3)).out);
    QCOMPARE(walked.contains(port), !ruleOn);
}

void TestSimLayer2Rules::servicePortSettlesOnTheClock()
{
    SimProcess sim;
    QVERIFY2(sim.start(), qPrintable(sim.error()));
    QVERIFY(set(sim, {kWebState, "i", "2"}).ok());
    QVERIFY(set(sim, {kWebState, "i", "1"}).ok());
    QVERIFY(getOne(sim, kWebPort).contains("No Such Instance"));  // the server is starting
    QTRY_COMPARE_WITH_TIMEOUT(getOne(sim, kWebPort), QString("80"), 5000);
    QVERIFY(set(sim, {kWebPort, "i", "8080", kTelnetPort, "i", "2323"}).ok());
    const auto ports = get(sim, {kWebPort, kTelnetPort});
    QCOMPARE(ports.value(kWebPort), QString("8080"));
    QCOMPARE(ports.value(kTelnetPort), QString("2323"));
}

QTEST_GUILESS_MAIN(TestSimLayer2Rules)
#include "test_sim_layer2_rules.moc"
