// The VLAN tables kept as a switch keeps them, seen through net-snmp's tools: the current VLANs
// follow the static ones (also after a restart from the state file), a PVID names a VLAN that
// exists, the guest VLAN's delete action clears it, and the per-port bridge tables hold the
// model's ports.

#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

const QString kStatic = "1.3.6.1.2.1.17.7.1.4.3.1";
const QString kCurrent = "1.3.6.1.2.1.17.7.1.4.2.1";
const QString kNumDeletes = "1.3.6.1.2.1.17.7.1.4.1.0";
const QString kNumVlans = "1.3.6.1.2.1.17.7.1.1.4.0";
const QString kPvid = "1.3.6.1.2.1.17.7.1.4.5.1.1";
const QString kGuest = "1.3.6.1.4.1.58126.12.30.1";
constexpr int kClockStart = 100;  // simulated seconds: creation times are 10000 ticks

QString cell(const QString& entry, int column, const QString& index)
{
    return QString("%1.%2.%3").arg(entry, QString::number(column), index);
}

QString vlan(int column, int id)
{
    return cell(kStatic, column, QString::number(id));
}

ToolRun set(const SimProcess& sim, const QStringList& varbinds)
{
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), sim.peer()) + varbinds);
}

QMap<QString, QString> get(const SimProcess& sim, const QStringList& oids)
{
    return snmpValues(runSnmpTool("snmpget", QStringList{"-Ot"} + snmpArgs(v2c("mirepo"), sim.peer()) + oids).out);
}

QMap<QString, QString> walk(const SimProcess& sim, const QString& root)
{
    return snmpValues(runSnmpTool("snmpwalk", QStringList{"-Ot"} + snmpArgs(v2c("mirepo"), sim.peer()) << root).out);
}

// The last index arc of every row of a column.
QList<int> rowsOf(const SimProcess& sim, const QString& column)
{
    QList<int> rows;
    const auto values = walk(sim, column);
    for (auto it = values.begin(); it != values.end(); ++it) rows << it.key().section('.', -1).toInt();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> range(int from, int to)
{
    QList<int> list;
    for (int k = from; k <= to; ++k) list << k;
    return list;
}

}  // namespace

class TestSimVlans : public QObject {
    Q_OBJECT

private slots:
    void currentFollowsStatic();
    void currentRestoredFromState();
    void pvidNamesAVlan_data();
    void pvidNamesAVlan();
    void pvidFallsBackWhenItsVlanGoes();
    void guestVlanDelete_data();
    void guestVlanDelete();
    void portTablesHoldTheModelsPorts_data();
    void portTablesHoldTheModelsPorts();
};

// Each step's set, then the VLANs the current table lists (time mark 0) and the deletes counted.
void TestSimVlans::currentFollowsStatic()
{
    struct Step {
        const char* what;
        QStringList varbinds;
        QList<int> current;
        int deletes;
    };
    const QList<Step> steps = {
        {"VLAN 10 created active", {vlan(5, 10), "i", "4", vlan(2, 10), "x", "C0000000", vlan(4, 10), "x", "40000000"},
         {1, 10}, 0},
        {"VLAN 20 created waiting", {vlan(5, 20), "i", "5"}, {1, 10}, 0},
        {"VLAN 20 activated", {vlan(5, 20), "i", "1"}, {1, 10, 20}, 0},
        {"VLAN 20 taken out of service", {vlan(5, 20), "i", "2"}, {1, 10}, 1},
        {"VLAN 10 destroyed", {vlan(5, 10), "i", "6"}, {1}, 2},
        {"VLAN 1 cannot go", {vlan(5, 1), "i", "6"}, {1}, 2},
    };
    SimProcess sim({"--clock-rate", "0", "--clock-start", QString::number(kClockStart)});
    SimProcess ruleOff({"--clock-rate", "0", "--rule", "vlan-current=off"});
    QVERIFY2(sim.running() && ruleOff.running(), qPrintable(sim.error() + ruleOff.error()));
    for (const Step& step : steps) {
        set(sim, step.varbinds);
        set(ruleOff, step.varbinds);
        QCOMPARE(rowsOf(sim, kCurrent + ".6"), step.current);
        const auto counts = get(sim, {kNumDeletes, kNumVlans});
        QCOMPARE(counts.value(kNumDeletes).toInt(), step.deletes);
        QCOMPARE(counts.value(kNumVlans).toInt(), step.current.size());
        QCOMPARE(rowsOf(ruleOff, kCurrent + ".6"), QList<int>{1});
        if (step.current.contains(10)) {
            // The current lists are the static ones, as they change.
            const auto row = get(sim, {cell(kCurrent, 4, "0.10"), cell(kCurrent, 5, "0.10"), cell(kCurrent, 6, "0.10"),
                                       cell(kCurrent, 7, "0.10")});
            QCOMPARE(hexOctets(row.value(cell(kCurrent, 4, "0.10"))), QByteArray::fromHex("C0000000"));
            QCOMPARE(hexOctets(row.value(cell(kCurrent, 5, "0.10"))), QByteArray::fromHex("40000000"));
            QCOMPARE(row.value(cell(kCurrent, 6, "0.10")), QString("2"));  // permanent
            QCOMPARE(row.value(cell(kCurrent, 7, "0.10")), QString::number(kClockStart * 100));
        }
    }
}

void TestSimVlans::currentRestoredFromState()
{
    QTemporaryDir dir;
    const QString state = dir.path() + "/state";
    {
        SimProcess sim({"--state", state});
        QVERIFY2(sim.running(), qPrintable(sim.error()));
        QVERIFY(set(sim, {vlan(5, 30), "i", "4", vlan(2, 30), "x", "20000000"}).ok());
        QVERIFY(set(sim, {vlan(5, 40), "i", "5"}).ok());
    }
    SimProcess sim({"--state", state});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QCOMPARE(rowsOf(sim, kCurrent + ".6"), (QList<int>{1, 30}));
    QCOMPARE(hexOctets(get(sim, {cell(kCurrent, 4, "0.30")}).value(cell(kCurrent, 4, "0.30"))),
             QByteArray::fromHex("20000000"));
    QCOMPARE(get(sim, {kNumVlans}).value(kNumVlans), QString("2"));
}

void TestSimVlans::pvidNamesAVlan_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("varbinds");
    QTest::addColumn<QString>("expected");  // error status, "" for success
    QTest::addColumn<QString>("pvid");      // port 3's PVID afterwards
    const QString port3 = kPvid + ".3";
    QTest::newRow("the default VLAN") << QStringList{} << QStringList{port3, "u", "1"} << "" << "1";
    QTest::newRow("no such VLAN") << QStringList{} << QStringList{port3, "u", "99"} << "inconsistentValue" << "1";
    QTest::newRow("VLAN made by the same set")
        << QStringList{} << QStringList{vlan(5, 99), "i", "4", port3, "u", "99"} << "" << "99";
    QTest::newRow("out of range") << QStringList{} << QStringList{port3, "u", "4095"} << "wrongValue" << "1";
    QTest::newRow("rule off") << QStringList{"--rule", "vlan-pvid=off"} << QStringList{port3, "u", "99"} << ""
                              << "99";
}

void TestSimVlans::pvidNamesAVlan()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, varbinds);
    QFETCH(QString, expected);
    QFETCH(QString, pvid);
    SimProcess sim(options);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const ToolRun run = set(sim, varbinds);
    QVERIFY2(expected.isEmpty() ? run.ok() : run.reason() == expected, qPrintable(run.err));
    QCOMPARE(get(sim, {kPvid + ".3"}).value(kPvid + ".3"), pvid);
}

void TestSimVlans::pvidFallsBackWhenItsVlanGoes()
{
    SimProcess sim{QStringList{}};
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QVERIFY(set(sim, {vlan(5, 10), "i", "4", vlan(5, 20), "i", "4"}).ok());
    QVERIFY(set(sim, {kPvid + ".3", "u", "10", kPvid + ".4", "u", "20", kPvid + ".5", "u", "10"}).ok());
    QVERIFY(set(sim, {vlan(5, 10), "i", "6"}).ok());
    const auto pvids = walk(sim, kPvid);
    for (int port = 1; port <= 16; ++port)
        QCOMPARE(pvids.value(kPvid + "." + QString::number(port)), QString(port == 4 ? "20" : "1"));
}

void TestSimVlans::guestVlanDelete_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("clears");
    QTest::newRow("rule on") << QStringList{} << true;
    QTest::newRow("rule off") << QStringList{"--rule", "guest-vlan-delete=off"} << false;
}

void TestSimVlans::guestVlanDelete()
{
    QFETCH(QStringList, options);
    QFETCH(bool, clears);
    SimProcess sim(options);
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QString name = kGuest + ".1.0";
    const QString ports = kGuest + ".2.0";
    const QString state = kGuest + ".3.0";
    QVERIFY(set(sim, {name, "s", "guests", ports, "x", "30000000"}).ok());
    QVERIFY(set(sim, {state, "i", "2"}).ok());  // start
    const auto after = get(sim, {name, ports, state});
    QCOMPARE(hexOctets(after.value(name)), clears ? QByteArray() : QByteArray("guests"));
    QCOMPARE(hexOctets(after.value(ports)), QByteArray::fromHex(clears ? "00000000" : "30000000"));
    QCOMPARE(after.value(state), clears ? QString("1") : QString("2"));
}

void TestSimVlans::portTablesHoldTheModelsPorts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("ports");
    QTest::newRow("KSW-7116") << "KSW-7116" << 16;
    QTest::newRow("KSW-7110") << "KSW-7110" << 10;
}

void TestSimVlans::portTablesHoldTheModelsPorts()
{
    QFETCH(QString, model);
    QFETCH(int, ports);
    SimProcess sim({"--model", model});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QStringList columns = {
        "1.3.6.1.2.1.17.6.1.1.4.1.1",  // dot1dPortCapabilities
        "1.3.6.1.2.1.17.6.1.3.1.1.1",  // dot1dPortGarpJoinTime
        "1.3.6.1.2.1.17.6.1.2.1.1.1",  // dot1dPortDefaultUserPriority
        kPvid,
    };
    for (const QString& column : columns) QCOMPARE(rowsOf(sim, column), range(1, ports));
}

QTEST_MAIN(TestSimVlans)
#include "test_sim_vlans.moc"
