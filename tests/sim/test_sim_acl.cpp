// Access profiles and rules in ksw-sim, through net-snmp's tools: what the switch refuses (a rule
// without its profile, a profile ID taken by another kind, indexes and octet lengths out of
// range), the entries a profile has left as rules come and go, and a profile leaving with its
// rules.

#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

const QString kAcl = "1.3.6.1.4.1.58126.12.9";
const QString kEthernetMask = kAcl + ".2.1.1";
const QString kIpMask = kAcl + ".2.2.1";
const QString kEthernetRule = kAcl + ".3.1.1";
const QString kIpRule = kAcl + ".3.2.1";

QString at(const QString& entry, int column, const QString& index)
{
    return QString("%1.%2.%3").arg(entry).arg(column).arg(index);
}

ToolRun set(const SimProcess& sim, const QStringList& varbinds)
{
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), sim.peer()) + varbinds);
}

QMap<QString, QString> walk(const SimProcess& sim, const QString& root)
{
    return snmpValues(runSnmpTool("snmpwalk", snmpArgs(v2c("mirepo"), sim.peer()) << root).out);
}

}  // namespace

class TestSimAcl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void ruleWithoutProfileWhenTheRuleIsOff();
    void unusedEntriesFollowRules();

private:
    SimProcess sim_;
};

void TestSimAcl::initTestCase()
{
    QVERIFY2(sim_.start(), qPrintable(sim_.error()));
}

// The switch starts with Ethernet profile 1 (rule 1.1) and IP profile 2 (rule 2.1).
void TestSimAcl::refusals_data()
{
    QTest::addColumn<QStringList>("varbinds");
    QTest::addColumn<QString>("reason");
    QTest::newRow("rule of a missing profile") << QStringList{at(kEthernetRule, 15, "9.1"), "i", "4"}
                                               << "inconsistentValue";
    QTest::newRow("rule of a profile of the other kind") << QStringList{at(kIpRule, 22, "1.1"), "i", "4"}
                                                         << "inconsistentValue";
    QTest::newRow("profile ID taken by the other kind") << QStringList{at(kIpMask, 19, "1"), "i", "4"}
                                                        << "inconsistentValue";
    QTest::newRow("profile ID 201") << QStringList{at(kEthernetMask, 8, "201"), "i", "4"} << "noCreation";
    QTest::newRow("profile ID 0") << QStringList{at(kIpMask, 19, "0"), "i", "4"} << "noCreation";
    QTest::newRow("access ID 201") << QStringList{at(kEthernetRule, 15, "1.201"), "i", "4"} << "noCreation";
    QTest::newRow("MAC mask of 5 octets")
        << QStringList{at(kEthernetMask, 8, "5"), "i", "4", at(kEthernetMask, 4, "5"), "x", "0011223344"}
        << "wrongLength";
    QTest::newRow("port mask of 3 octets") << QStringList{at(kIpMask, 13, "2"), "x", "FFFF00"} << "wrongLength";
    QTest::newRow("user mask of 3 octets") << QStringList{at(kIpMask, 18, "2"), "x", "FFFFFF"} << "wrongLength";
    QTest::newRow("Ethernet type of 1 octet") << QStringList{at(kEthernetRule, 7, "1.1"), "x", "08"} << "wrongLength";
    QTest::newRow("rule user mask of 5 octets") << QStringList{at(kIpRule, 14, "2.1"), "x", "FFFFFFFF00"}
                                                << "wrongLength";
    QTest::newRow("port list of 3 octets") << QStringList{at(kIpRule, 21, "2.1"), "x", "800000"} << "wrongLength";
    QTest::newRow("a port the switch lacks") << QStringList{at(kIpRule, 21, "2.1"), "x", "00008000"} << "wrongValue";
    QTest::newRow("RX rate 156250") << QStringList{at(kEthernetRule, 17, "1.1"), "i", "156250"} << "wrongValue";
    QTest::newRow("the owner") << QStringList{at(kEthernetMask, 9, "1"), "i", "3"} << "notWritable";
    QTest::newRow("the entries left") << QStringList{at(kIpMask, 22, "2"), "i", "5"} << "notWritable";
}

void TestSimAcl::refusals()
{
    QFETCH(QStringList, varbinds);
    QFETCH(QString, reason);
    const auto before = walk(sim_, kAcl);
    const ToolRun run = set(sim_, varbinds);
    QCOMPARE(run.reason(), reason);
    QCOMPARE(walk(sim_, kAcl), before);
}

void TestSimAcl::ruleWithoutProfileWhenTheRuleIsOff()
{
    SimProcess sim({"--rule", "acl-rule-profile=off"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    QVERIFY(set(sim, {at(kEthernetRule, 15, "9.1"), "i", "4"}).ok());
}

void TestSimAcl::unusedEntriesFollowRules()
{
    SimProcess sim{QStringList{}};
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const QString unused = at(kIpMask, 22, "7");
    const auto entriesLeft = [&] { return walk(sim, kIpMask).value(unused); };

    // The profile and its first rule in one set: the rule sees the profile being made.
    QVERIFY(set(sim, {at(kIpMask, 19, "7"), "i", "4", at(kIpRule, 22, "7.1"), "i", "4"}).ok());
    QCOMPARE(entriesLeft(), QString("199"));
    QCOMPARE(walk(sim, kIpMask).value(at(kIpMask, 20, "7")), QString("2"));  // owner acl
    QVERIFY(set(sim, {at(kIpRule, 22, "7.2"), "i", "4", at(kIpRule, 21, "7.2"), "x", "C0000000"}).ok());
    QCOMPARE(entriesLeft(), QString("198"));
    QVERIFY(set(sim, {at(kIpRule, 22, "7.1"), "i", "6"}).ok());
    QCOMPARE(entriesLeft(), QString("199"));
    // Another profile's rules count for it alone.
    QCOMPARE(walk(sim, kIpMask).value(at(kIpMask, 22, "2")), QString("199"));

    QVERIFY(set(sim, {at(kIpMask, 19, "7"), "i", "6"}).ok());
    const auto rules = walk(sim, kIpRule);
    for (auto it = rules.begin(); it != rules.end(); ++it) QVERIFY2(!it.key().endsWith(".7.2"), qPrintable(it.key()));
    QVERIFY(rules.contains(at(kIpRule, 22, "2.1")));
}

QTEST_MAIN(TestSimAcl)
#include "test_sim_acl.moc"
