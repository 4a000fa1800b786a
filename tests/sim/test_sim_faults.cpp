// The fault options, observed through net-snmp's tools: dropped requests (deterministic under
// --seed), delayed answers, tooBig above N varbinds, and under an OID prefix genErr, noSuchName,
// exception values, a wrong SMI type, a short or empty octet string, errors to sets that
// apply nothing, columns that wrap, instances answered with themselves, and SNMPv3 requests
// answered by notInTimeWindow reports only.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

// Runs net-snmp command-line tools against simulated agents started through SimProcess with fault
// options, and checks what the tools print and which error reason they report. Two agents are
// shared by the whole class: one started in initTestCase with every per-prefix fault, and one that
// refuses requests above three varbinds; tests that need other options start their own SimProcess.
// Each tool run comes back as a ToolRun, whose ok, timedOut and reason accessors, together with
// snmpValues and hexOctets, turn the output into values to compare. Tests that set values read
// them back with a get, and they expect the shared agent to still hold 1 in the columns they
// touch.
const QString kSysDescr = "1.3.6.1.2.1.1.1.0";
const QString kSysUpTime = "1.3.6.1.2.1.1.3.0";
const QString kSysContact = "1.3.6.1.2.1.1.4.0";
const QString kSysName = "1.3.6.1.2.1.1.5.0";
const QString kSysLocation = "1.3.6.1.2.1.1.6.0";
const QString kLeds = "1.3.6.1.4.1.58126.11.101.2.2.1.1.4.0";

// Which of `count` single requests were answered, in order.
QString answeredPattern(const SimProcess& sim, int count)
{
    // Builds one character per request, sent one at a time: 'a' if answered, 'd' if it timed out.
    // With a 0.2 s timeout and no retries, each character reflects exactly one datagram, so a
    // dropped request is never sent again.
    QString pattern;
    for (int i = 0; i < count; ++i) {
        const ToolRun run = runSnmpTool("snmpget", QStringList{"-On", "-t", "0.2", "-r", "0"} + v2c("mirepo")
                                                       << sim.peer() << kSysName);
        // '?' marks a run that neither succeeded nor timed out, such as an error status, so any
        // pattern comparison against it fails.
        pattern += run.ok() ? 'a' : run.timedOut() ? 'd' : '?';
    }
    return pattern;
}

}  // namespace

class TestSimFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dropsAreDeterministic();
    void delayedAnswers();
    void tooBigAboveN_data();
    void tooBigAboveN();
    void prefixFaults_data();
    void prefixFaults();
    void faultStopsAWalk();
    void exceptionsInAWalk_data();
    void exceptionsInAWalk();
    void setFaults_data();
    void setFaults();
    void setRefusedHalfWayAppliesNothing();
    void walksThatDoNotAdvance_data();
    void walksThatDoNotAdvance();
    void endlessTimeWindowReports();

private:
    // Agent with every per-prefix fault, shared by prefixFaults, faultStopsAWalk,
    // exceptionsInAWalk, setFaults and setRefusedHalfWayAppliesNothing.
    SimProcess prefixes_;
    // Agent shared by tooBigAboveN, started with a limit of three varbinds.
    SimProcess tooBig_;
};

void TestSimFaults::initTestCase()
{
    // Each --fault pairs an OID prefix with a fault, and the longest matching prefix decides. For
    // example, 1.3.6.1.2.1.31.1.1.1.1.1 matches both the .31 genErr entry and the .31.1.1.1.1
    // noSuchName entry, and gets noSuchName. Entries down to single instances, such as
    // ...2.2.1.7.2, leave neighbouring rows like 7.1 untouched for the other tests.
    QVERIFY2(prefixes_.start({"--fault", "1.3.6.1.2.1.1.5=genErr", "--fault", "1.3.6.1.2.1.1.6=noSuchName", "--fault",
                              "1.3.6.1.2.1.1.4=wrongType", "--fault", "1.3.6.1.2.1.2.2.1.1=wrongType", "--fault",
                              "1.3.6.1.4.1.58126.11.101.2.2.1.1.4=short:10", "--fault", "1.3.6.1.2.1.1.1=short", "--fault",
                              "1.3.6.1.2.1.31=genErr", "--fault", "1.3.6.1.2.1.31.1.1.1.1=noSuchName", "--fault",
                              "1.3.6.1.2.1.1.3=genErr", "--fault", "1.3.6.1.2.1.2.2.1.2.2=noSuchObject", "--fault",
                              "1.3.6.1.2.1.2.2.1.3.2=noSuchInstance", "--fault", "1.3.6.1.2.1.2.2.1.6.2=endOfMibView",
                              "--fault", "1.3.6.1.2.1.2.2.1.6.3=empty", "--fault", "1.3.6.1.2.1.2.2.1.7.2=wrongValue",
                              "--fault", "1.3.6.1.2.1.2.2.1.7.3=notWritable", "--fault",
                              "1.3.6.1.2.1.2.2.1.7.4=authorizationError", "--fault", "1.3.6.1.2.1.2.2.1.7.5=tooBig"}),
             qPrintable(prefixes_.error()));
    // With a limit of 3, a request carrying 3 varbinds is served and one carrying 4 or more gets
    // tooBig.
    QVERIFY2(tooBig_.start({"--too-big", "3"}), qPrintable(tooBig_.error()));
}

void TestSimFaults::dropsAreDeterministic()
{
    // Dropping 100 percent means no request is answered, so two requests give "dd".
    SimProcess all({"--drop", "100"});
    QVERIFY(all.running());
    QCOMPARE(answeredPattern(all, 2), QString("dd"));

    QTemporaryDir dir;
    // Two agents share seed 9 and one uses seed 10; only the first writes a request log, for the
    // count below.
    SimProcess first({"--drop", "50", "--seed", "9", "--log", dir.path() + "/log"});
    SimProcess second({"--drop", "50", "--seed", "9"});
    SimProcess otherSeed({"--drop", "50", "--seed", "10"});
    const QString pattern = answeredPattern(first, 12);
    // With a 50 percent drop rate, 12 requests must include both outcomes. Otherwise, comparing
    // the seeds would prove nothing.
    QVERIFY2(pattern.contains('a') && pattern.contains('d'), qPrintable(pattern));
    QCOMPARE(answeredPattern(second, 12), pattern);
    // A different seed is expected to give a different pattern of drops over the same 12 requests.
    QVERIFY(answeredPattern(otherSeed, 12) != pattern);
    // The log is read only after this agent has stopped.
    QVERIFY(first.stop());
    QFile log(dir.path() + "/log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    // Each dropped request logs one line containing " drop reqid=", so the count of those lines
    // equals the number of 'd' characters.
    QCOMPARE(QString::fromUtf8(log.readAll()).count(" drop reqid="), pattern.count('d'));
}

void TestSimFaults::delayedAnswers()
{
    // Every answer is held back 600 ms.
    SimProcess sim({"--delay", "600"});
    // A 3 s timeout with no retries is comfortably longer than the 600 ms delay.
    const QStringList patient = {"-On", "-Oq", "-t", "3", "-r", "0"};
    // Two requests overlap: each gets its own answer, both late.
    QProcess first;
    // The v3 request is started without waiting, and the v2c request below runs to completion
    // while it is still pending, so the agent holds two delayed requests at once.
    startSnmpTool(first, "snmpget", patient + v3("admin", "authPriv", "SHA", "adminauth123", "DES", "adminpriv123")
                                        << sim.peer() << kSysName);
    const ToolRun second = runSnmpTool("snmpget", patient + v2c("mirepo") << sim.peer() << kSysLocation);
    const ToolRun firstRun = finishSnmpTool(first);
    QVERIFY2(firstRun.ok() && second.ok(), qPrintable(firstRun.err + second.err));
    // Each client must get back only the OID it asked for, not the other client's answer.
    QCOMPARE(snmpValues(firstRun.out).keys(), QList<QString>{kSysName});
    QCOMPARE(snmpValues(second.out).keys(), QList<QString>{kSysLocation});
    // At least 600 ms must pass before the answer, which shows the delay was applied.
    QVERIFY2(second.elapsedMs >= 600, qPrintable(QString::number(second.elapsedMs)));
    // Shorter than the delay, the client gives up.
    const ToolRun impatient = runSnmpTool("snmpget", QStringList{"-On", "-t", "0.2", "-r", "0"} + v2c("mirepo")
                                                         << sim.peer() << kSysName);
    QVERIFY(impatient.timedOut());
}

void TestSimFaults::tooBigAboveN_data()
{
    QTest::addColumn<QStringList>("security");
    QTest::addColumn<int>("varbinds");
    QTest::addColumn<bool>("tooBig");
    QTest::newRow("v2c at the limit") << v2c("mirepo") << 3 << false;
    QTest::newRow("v2c above") << v2c("mirepo") << 4 << true;
    QTest::newRow("v1 above") << v1("mirepo") << 4 << true;
    QTest::newRow("v3 above") << v3("admin", "authPriv", "SHA", "adminauth123", "DES", "adminpriv123") << 5 << true;
}

void TestSimFaults::tooBigAboveN()
{
    QFETCH(QStringList, security);
    QFETCH(int, varbinds);
    QFETCH(bool, tooBig);
    QStringList oids;
    // Asks for the first N objects of the system group. For example, 4 varbinds give
    // 1.3.6.1.2.1.1.1.0 through 1.3.6.1.2.1.1.4.0.
    for (int i = 1; i <= varbinds; ++i) oids << QString("1.3.6.1.2.1.1.%1.0").arg(i);
    const ToolRun run = runSnmpTool("snmpget", snmpArgs(security, tooBig_.peer()) + oids);
    // The v3 row sends 5 varbinds, which is also above the limit of 3.
    if (tooBig) {
        QCOMPARE(run.reason(), QString("tooBig"));
    } else {
        QVERIFY2(run.ok(), qPrintable(run.err));
        // At the limit, every varbind is answered.
        QCOMPARE(snmpValues(run.out).size(), varbinds);
    }
}

void TestSimFaults::prefixFaults_data()
{
    QTest::addColumn<QString>("oid");
    QTest::addColumn<QString>("expected");  // an error status, or a check of the value
    QTest::newRow("genErr") << kSysName << "genError";
    QTest::newRow("noSuchName") << kSysLocation << "noSuchName";
    QTest::newRow("string served as INTEGER") << kSysContact << "INTEGER: 0";
    // The INTEGER column is served as an octet string, and -Ox prints it as hex.
    QTest::newRow("INTEGER served as string") << "1.3.6.1.2.1.2.2.1.1.3" << "Hex-STRING: 77 72 6F 6E 67 20 74 79 70 65";
    QTest::newRow("LED object cut to 10 octets") << kLeds << "octets 10";
    QTest::newRow("sysDescr cut to half") << kSysDescr << "octets 16";
    QTest::newRow("longest prefix wins") << "1.3.6.1.2.1.31.1.1.1.1.1" << "noSuchName";
    QTest::newRow("shorter prefix") << "1.3.6.1.2.1.31.1.1.1.6.1" << "genError";
    QTest::newRow("outside every prefix") << "1.3.6.1.2.1.2.2.1.7.1" << "INTEGER: 1";
    QTest::newRow("noSuchObject") << "1.3.6.1.2.1.2.2.1.2.2" << "No Such Object available";
    QTest::newRow("noSuchInstance") << "1.3.6.1.2.1.2.2.1.3.2" << "No Such Instance currently exists";
    QTest::newRow("endOfMibView") << "1.3.6.1.2.1.2.2.1.6.2" << "No more variables left";
    QTest::newRow("empty octet string") << "1.3.6.1.2.1.2.2.1.6.3" << "octets 0";
    // 7.2 carries only a set fault (wrongValue), so a get still returns the stored 1.
    QTest::newRow("a set fault leaves gets alone") << "1.3.6.1.2.1.2.2.1.7.2" << "INTEGER: 1";
}

void TestSimFaults::prefixFaults()
{
    QFETCH(QString, oid);
    QFETCH(QString, expected);
    // -Ox prints octet strings in hex, so octet counts can be read directly from the output.
    const ToolRun run = runSnmpTool("snmpget", QStringList{"-On", "-Ox", "-t", "1", "-r", "0"} + v2c("mirepo")
                                                   << prefixes_.peer() << oid);
    // The expected column takes three forms: "octets N" counts the printed octets, a lowercase
    // word is an error status, and anything else must appear in the output.
    if (expected.startsWith("octets ")) {
        QVERIFY2(run.ok(), qPrintable(run.err));
        const QString value = run.out.section(QRegularExpression(" = (Hex-)?STRING: "), 1);
        // mid(7) skips the seven characters of "octets ", leaving N.
        QCOMPARE(hexOctets(value).size(), expected.mid(7).toInt());
    } else if (expected.front().isLower()) {
        QCOMPARE(run.reason(), expected);
    } else {
        QVERIFY2(run.out.simplified().contains(expected), qPrintable(run.out));
    }
}

void TestSimFaults::faultStopsAWalk()
{
    // sysUpTime.0 answers genErr: a walk of the system group stops there.
    const ToolRun walk = runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), prefixes_.peer()) << "1.3.6.1.2.1.1");
    // The walk asks for sysUpTime.0, which falls under the genErr prefix 1.3.6.1.2.1.1.3.
    QCOMPARE(walk.reason(), QString("genError"));
    // Only the two objects before sysUpTime.0 are printed.
    QCOMPARE(snmpValues(walk.out).keys(), (QList<QString>{kSysDescr, "1.3.6.1.2.1.1.2.0"}));
    // Sets under a genErr prefix fail too.
    const ToolRun set = runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), prefixes_.peer()) << kSysName << "s" << "x");
    QCOMPARE(set.reason(), QString("genError"));
}

void TestSimFaults::exceptionsInAWalk_data()
{
    QTest::addColumn<QStringList>("security");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("expected");  // "OID value" as -On -Oq prints it, or an error status
    // endOfMibView answers the name asked for; the others the next instance's name.
    QTest::newRow("endOfMibView") << v2c("mirepo") << "1.3.6.1.2.1.2.2.1.6.1"
                                  << ".1.3.6.1.2.1.2.2.1.6.1 No more variables left in this MIB View";
    QTest::newRow("noSuchInstance") << v2c("mirepo") << "1.3.6.1.2.1.2.2.1.3.1"
                                    << ".1.3.6.1.2.1.2.2.1.3.2 No Such Instance currently exists";
    QTest::newRow("v3 noSuchObject") << v3("admin", "authPriv", "SHA", "adminauth123", "DES", "adminpriv123")
                                     << "1.3.6.1.2.1.2.2.1.2.1" << ".1.3.6.1.2.1.2.2.1.2.2 No Such Object available";
    // SNMPv1 has no exception values, so the endOfMibView met on the way becomes a noSuchName
    // error.
    QTest::newRow("v1: noSuchName") << v1("mirepo") << "1.3.6.1.2.1.2.2.1.6.1" << "noSuchName";
}

void TestSimFaults::exceptionsInAWalk()
{
    QFETCH(QStringList, security);
    QFETCH(QString, from);
    QFETCH(QString, expected);
    const ToolRun run = runSnmpTool("snmpgetnext", snmpArgs(security, prefixes_.peer()) << from);
    // A lowercase expectation is an error status, with no value to check.
    if (expected.front().isLower()) {
        QCOMPARE(run.reason(), expected);
        return;
    }
    QVERIFY2(run.out.simplified().startsWith(expected), qPrintable(run.out + run.err));
    // The next row is served again.
    const ToolRun after = runSnmpTool("snmpgetnext", snmpArgs(security, prefixes_.peer()) << from.section('.', 0, -2) + ".2");
    QVERIFY2(after.ok() && after.out.contains(from.section('.', 0, -2) + ".3 "), qPrintable(after.out + after.err));
}

void TestSimFaults::setFaults_data()
{
    QTest::addColumn<QStringList>("security");
    QTest::addColumn<QString>("oid");
    QTest::addColumn<QString>("reason");
    QTest::newRow("wrongValue") << v2c("wrilato") << "1.3.6.1.2.1.2.2.1.7.2" << "wrongValue";
    QTest::newRow("notWritable") << v2c("wrilato") << "1.3.6.1.2.1.2.2.1.7.3" << "notWritable";
    QTest::newRow("authorizationError") << v2c("wrilato") << "1.3.6.1.2.1.2.2.1.7.4" << "authorizationError";
    QTest::newRow("tooBig") << v2c("wrilato") << "1.3.6.1.2.1.2.2.1.7.5" << "tooBig";
    // SNMPv1 sees them as RFC 2576 maps them.
    QTest::newRow("v1 wrongValue") << v1("wrilato") << "1.3.6.1.2.1.2.2.1.7.2" << "badValue";
    // In SNMPv1, notWritable is reported as noSuchName.
    QTest::newRow("v1 notWritable") << v1("wrilato") << "1.3.6.1.2.1.2.2.1.7.3" << "noSuchName";
}

void TestSimFaults::setFaults()
{
    QFETCH(QStringList, security);
    QFETCH(QString, oid);
    QFETCH(QString, reason);
    // Every row in this table is set to INTEGER 2 and is refused by its own fault.
    const ToolRun run = runSnmpTool("snmpset", snmpArgs(security, prefixes_.peer()) << oid << "i" << "2");
    QCOMPARE(run.reason(), reason);
    const ToolRun get = runSnmpTool("snmpget", snmpArgs(v2c("mirepo"), prefixes_.peer()) << oid);
    // The refused set must leave the stored value at 1.
    QCOMPARE(snmpValues(get.out).value(oid), QString("1"));
}

void TestSimFaults::setRefusedHalfWayAppliesNothing()
{
    // The first varbind alone would be taken; the second is refused, so neither is applied.
    const QString first = "1.3.6.1.2.1.2.2.1.7.1";
    const QString second = "1.3.6.1.2.1.2.2.1.7.3";
    const ToolRun run = runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), prefixes_.peer())
                                                   << first << "i" << "2" << second << "i" << "2");
    // The agent's current value for the first varbind stays 1, as setFaults also checks.
    QCOMPARE(run.reason(), QString("notWritable"));
    // The failed object names the second varbind, so the error index points at it, not at the
    // first.
    QVERIFY2(run.err.contains("Failed object: .1.3.6.1.2.1.2.2.1.7.3"), qPrintable(run.err));
    const ToolRun get = runSnmpTool("snmpget", snmpArgs(v2c("mirepo"), prefixes_.peer()) << first);
    QCOMPARE(snmpValues(get.out).value(first), QString("1"));
}

void TestSimFaults::walksThatDoNotAdvance_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("security");
    QTest::addColumn<int>("rows");
    // After the last row, the column's next name wraps back to its start.
    const QStringList wrap{"--wrap", "1.3.6.1.2.1.2.2.1.2"};
    // Get-next from row .3 answers .3 again, so the walk ends after rows 1 to 3.
    const QStringList repeat{"--repeat", "1.3.6.1.2.1.2.2.1.2.3"};
    // The column has 16 rows, the same count the walk of column 3 finds below.
    QTest::newRow("column wraps, get-next") << wrap << "snmpwalk" << v2c("mirepo") << 16;
    QTest::newRow("column wraps, get-bulk") << wrap << "snmpbulkwalk" << v2c("mirepo") << 16;
    QTest::newRow("column wraps, v1") << wrap << "snmpwalk" << v1("mirepo") << 16;
    QTest::newRow("row repeated, get-next") << repeat << "snmpwalk" << v2c("mirepo") << 3;
    QTest::newRow("row repeated, get-bulk") << repeat << "snmpbulkwalk" << v2c("mirepo") << 3;
}

// net-snmp's own walk meets what a manager must guard against: after the column's rows (or at
// the repeated one) a name that is not past the one asked.
void TestSimFaults::walksThatDoNotAdvance()
{
    QFETCH(QStringList, options);
    QFETCH(QString, tool);
    QFETCH(QStringList, security);
    QFETCH(int, rows);
    SimProcess sim;
    QVERIFY2(sim.start(options), qPrintable(sim.error()));
    const ToolRun walk = runSnmpTool(tool, snmpArgs(security, sim.peer()) << "1.3.6.1.2.1.2.2.1.2");
    // net-snmp stops at the first name that does not move past the one it asked for, and reports
    // it this way.
    QVERIFY2(walk.err.contains("OID not increasing"), qPrintable(walk.out + walk.err));
    const QMap<QString, QString> values = snmpValues(walk.out);
    QCOMPARE(values.size(), rows);
    // The last row collected must be the row number itself: .16 when wrapping, and .3 when
    // repeating.
    QVERIFY(values.contains(QStringLiteral("1.3.6.1.2.1.2.2.1.2.%1").arg(rows)));
    // Outside the column, walks go on as usual.
    const ToolRun other = runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) << "1.3.6.1.2.1.2.2.1.3");
    QVERIFY2(other.ok(), qPrintable(other.err));
    QCOMPARE(snmpValues(other.out).size(), 16);
}

// The first authenticated SNMPv3 request is answered with a notInTimeWindow report from a later
// boot, and from then on every one is refused the same way by the agent's security layer (not
// logged): no v3 request is ever answered, by any manager; v2c is served as usual.
void TestSimFaults::endlessTimeWindowReports()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("requests.log"));
    SimProcess sim;
    QVERIFY2(sim.start({"--report", "notInTimeWindow", "--log", log}), qPrintable(sim.error()));
    const QStringList admin = v3("admin", "authPriv", "SHA", "adminauth123", "DES", "adminpriv123");
    // Two separate tool runs, each with one retry, show that a fresh manager is refused as well.
    for (int run = 0; run < 2; ++run) {
        const ToolRun get =
            runSnmpTool("snmpget", QStringList{"-r", "1", "-t", "0.5"} + snmpArgs(admin, sim.peer()) << kSysName, 4000);
        // No value is ever printed, only the tool's complaint on stderr.
        QVERIFY2(get.out.isEmpty(), qPrintable(get.out));
    }
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString lines = QString::fromUtf8(file.readAll());
    // Exactly one report is logged, at authNoPriv, and it carries the usmStatsNotInTimeWindows
    // counter.
    QCOMPARE(lines.count(QRegularExpression(QStringLiteral(" send v3 \\S+ level=authNoPriv REPORT .* 1\\.3\\.6\\.1\\.6\\.3\\.15\\.1\\.1\\.2\\.0="))), 1);
    // No RESPONSE PDU appears in the log at any point.
    QVERIFY2(!lines.contains(QLatin1String("RESPONSE")), qPrintable(lines));
    // The same agent still answers v2c requests.
    const ToolRun v2 = runSnmpTool("snmpget", snmpArgs(v2c("mirepo"), sim.peer()) << kSysName);
    QVERIFY2(v2.ok(), qPrintable(v2.err));
}

QTEST_GUILESS_MAIN(TestSimFaults)
#include "test_sim_faults.moc"
