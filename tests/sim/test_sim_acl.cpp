// Access profiles and rules in ksw-sim, through net-snmp's tools: what the switch refuses (a rule
// without its profile, a profile ID taken by another kind, indexes and octet lengths out of
// range), the entries a profile has left as rules come and go, a profile leaving with its rules,
// and the columns a rule shows from its profile.

#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

// Drives a running ksw-sim through net-snmp's snmpset and snmpwalk to check its access-profile and
// rule tables. A refused set must leave every value under the ACL subtree as it was. Accepted sets
// must succeed on a fresh simulator, and rule columns must follow later changes to their profile.
// Entry OIDs all hang off one subtree root, and at() appends a column and an instance index to an
// entry. The shared sim_ starts once and serves every refusals row, so each row relies on the rows
// before it having changed nothing; slots that change state start their own SimProcess.
const QString kAcl = "1.3.6.1.4.1.58126.12.9";
// Profile entries sit under .2 and rule entries under .3, one sub-number per kind; the CPU
// filter's profiles and rules use .4 and .5 the same way.
const QString kEthernetMask = kAcl + ".2.1.1";
const QString kIpMask = kAcl + ".2.2.1";
const QString kEthernetRule = kAcl + ".3.1.1";
const QString kIpRule = kAcl + ".3.2.1";
const QString kIpv6Mask = kAcl + ".2.4.1";
const QString kIpv6Rule = kAcl + ".3.4.1";
const QString kContentMask = kAcl + ".2.8.1";
const QString kContentRule = kAcl + ".3.7.1";
const QString kCpuEthernetMask = kAcl + ".4.1.1";
const QString kCpuIpMask = kAcl + ".4.2.1";
const QString kCpuIpv6Mask = kAcl + ".4.4.1";
const QString kCpuEthernetRule = kAcl + ".5.1.1";
const QString kCpuIpRule = kAcl + ".5.2.1";
const QString kCpuContentRule = kAcl + ".5.3.1";
const QString kCpuIpv6Rule = kAcl + ".5.4.1";

// Builds entry.column.index, e.g. at(kIpRule, 22, "7.1") gives kAcl + ".3.2.1.22.7.1"; a rule's
// index is its profile ID then its access ID, a profile's index its ID alone.
QString at(const QString& entry, int column, const QString& index)
{
    return QString("%1.%2.%3").arg(entry).arg(column).arg(index);
}

// Varbinds are snmpset triples (OID, type letter, value) sent with the write community; the
// ToolRun carries success and the error status the agent answered with.
ToolRun set(const SimProcess& sim, const QStringList& varbinds)
{
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), sim.peer()) + varbinds);
}

// Maps each OID the walk returns to its value text, so two walks compare equal only when every
// instance and value under root match.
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
    void accepted_data();
    void accepted();
    void rulesShowTheirProfilesColumns();

private:
    // Started once in initTestCase with default arguments; every refusals row must be refused, so
    // each row sees the same starting tables.
    SimProcess sim_;
};

void TestSimAcl::initTestCase()
{
    QVERIFY2(sim_.start(), qPrintable(sim_.error()));
}

// The switch starts with Ethernet profile 1 (rule 1.1) and IP profile 2 (rule 2.1).
void TestSimAcl::refusals_data()
{
    // varbinds are the snmpset triples; reason is the error status name the set must fail with, as
    // ToolRun::reason() reports it.
    QTest::addColumn<QStringList>("varbinds");
    QTest::addColumn<QString>("reason");
    // No profile 9 exists at start, so a rule under it is inconsistent rather than created.
    QTest::newRow("rule of a missing profile") << QStringList{at(kEthernetRule, 15, "9.1"), "i", "4"}
                                               << "inconsistentValue";
    // Profile 1 is an Ethernet profile, so an IP rule cannot hang under it.
    QTest::newRow("rule of a profile of the other kind") << QStringList{at(kIpRule, 22, "1.1"), "i", "4"}
                                                         << "inconsistentValue";
    // Profile ID 1 is already the Ethernet profile's, so an IP profile cannot take it.
    QTest::newRow("profile ID taken by the other kind") << QStringList{at(kIpMask, 19, "1"), "i", "4"}
                                                        << "inconsistentValue";
    QTest::newRow("profile ID 201") << QStringList{at(kEthernetMask, 8, "201"), "i", "4"} << "noCreation";
    QTest::newRow("profile ID 0") << QStringList{at(kIpMask, 19, "0"), "i", "4"} << "noCreation";
    QTest::newRow("access ID 201") << QStringList{at(kEthernetRule, 15, "1.201"), "i", "4"} << "noCreation";
    // The profile is created in the same set, so only the 5-octet MAC mask can cause the
    // wrongLength.
    QTest::newRow("MAC mask of 5 octets")
        << QStringList{at(kEthernetMask, 8, "5"), "i", "4", at(kEthernetMask, 4, "5"), "x", "0011223344"}
        << "wrongLength";
    QTest::newRow("port mask of 3 octets") << QStringList{at(kIpMask, 13, "2"), "x", "FFFF00"} << "wrongLength";
    QTest::newRow("user mask of 3 octets") << QStringList{at(kIpMask, 18, "2"), "x", "FFFFFF"} << "wrongLength";
    QTest::newRow("Ethernet type of 1 octet") << QStringList{at(kEthernetRule, 7, "1.1"), "x", "08"} << "wrongLength";
    QTest::newRow("rule user mask of 5 octets") << QStringList{at(kIpRule, 14, "2.1"), "x", "FFFFFFFF00"}
                                                << "wrongLength";
    QTest::newRow("port list of 3 octets") << QStringList{at(kIpRule, 21, "2.1"), "x", "800000"} << "wrongLength";
    // In PortList bit order the set bit is port 17, past the default model's ports.
    QTest::newRow("a port the switch lacks") << QStringList{at(kIpRule, 21, "2.1"), "x", "00008000"} << "wrongValue";
    QTest::newRow("RX rate 156250") << QStringList{at(kEthernetRule, 17, "1.1"), "i", "156250"} << "wrongValue";
    QTest::newRow("the owner") << QStringList{at(kEthernetMask, 9, "1"), "i", "3"} << "notWritable";
    // Column 22 is the count unusedEntriesFollowRules watches; the switch keeps it and refuses
    // writes.
    QTest::newRow("the entries left") << QStringList{at(kIpMask, 22, "2"), "i", "5"} << "notWritable";
    // IPv6 profile 3 (rule 3.1), packet-content profile 4 (rule 4.1); CPU filter profiles 1
    // Ethernet, 2 IP, 3 packet content, 4 IPv6, each with rule 1.
    QTest::newRow("IPv6 rule of an IP profile") << QStringList{at(kIpv6Rule, 12, "2.5"), "i", "4"}
                                                << "inconsistentValue";
    QTest::newRow("packet-content rule of an IPv6 profile") << QStringList{at(kContentRule, 18, "3.5"), "i", "4"}
                                                            << "inconsistentValue";
    QTest::newRow("IPv6 profile with an Ethernet profile's ID") << QStringList{at(kIpv6Mask, 7, "1"), "i", "4"}
                                                               << "inconsistentValue";
    QTest::newRow("packet-content profile 7") << QStringList{at(kContentMask, 14, "7"), "i", "4"} << "noCreation";
    QTest::newRow("packet-content access ID 129") << QStringList{at(kContentRule, 18, "4.129"), "i", "4"}
                                                  << "noCreation";
    // 30 hex digits are 15 octets, one short of an IPv6 address.
    QTest::newRow("IPv6 mask of 15 octets")
        << QStringList{at(kIpv6Mask, 5, "3"), "x", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"} << "wrongLength";
    // 34 hex digits are 17 octets, one past an IPv6 address.
    QTest::newRow("IPv6 rule address of 17 octets")
        << QStringList{at(kIpv6Rule, 6, "3.1"), "x", "20010DB8000000000000000000000000FF"} << "wrongLength";
    // A 4-octet flow label is taken (see accepted_data); 2 octets are refused.
    QTest::newRow("flow label of 2 octets") << QStringList{at(kIpv6Rule, 4, "3.1"), "x", "0001"} << "wrongLength";
    QTest::newRow("chunk mask of 3 octets") << QStringList{at(kContentMask, 4, "4"), "x", "FFFF00"} << "wrongLength";
    QTest::newRow("chunk number 32") << QStringList{at(kContentMask, 3, "4"), "i", "32"} << "wrongValue";
    QTest::newRow("rule chunk of 5 octets") << QStringList{at(kContentRule, 4, "4.1"), "x", "88CC000000"}
                                            << "wrongLength";
    // A rule shows its profile's chunk numbers (rulesShowTheirProfilesColumns), so it cannot set
    // its own.
    QTest::newRow("a rule's chunk number") << QStringList{at(kContentRule, 3, "4.1"), "i", "5"} << "notWritable";
    QTest::newRow("CPU profile 6") << QStringList{at(kCpuIpv6Mask, 7, "6"), "i", "4"} << "noCreation";
    QTest::newRow("CPU rule of profile 6") << QStringList{at(kCpuEthernetRule, 9, "6.1"), "i", "4"} << "noCreation";
    // CPU profiles 1 to 4 exist at start; 5 is free but has no profile behind it.
    QTest::newRow("CPU rule of a missing profile") << QStringList{at(kCpuEthernetRule, 9, "5.1"), "i", "4"}
                                                   << "inconsistentValue";
    // CPU profile 1 is the Ethernet one, so an IP rule under it is inconsistent.
    QTest::newRow("CPU IP rule of the CPU Ethernet profile") << QStringList{at(kCpuIpRule, 16, "1.2"), "i", "4"}
                                                            << "inconsistentValue";
    QTest::newRow("CPU profile ID taken by another CPU kind") << QStringList{at(kCpuIpv6Mask, 7, "2"), "i", "4"}
                                                              << "inconsistentValue";
    // Like the chunk number, a CPU IP rule's protocol comes from its profile.
    QTest::newRow("CPU rule's protocol") << QStringList{at(kCpuIpRule, 7, "2.1"), "i", "5"} << "notWritable";
    QTest::newRow("CPU payload of 15 octets")
        << QStringList{at(kCpuContentRule, 3, "3.1"), "x", "FE0000000000000000000000000000"} << "wrongLength";
    QTest::newRow("CPU flow label of 2 octets") << QStringList{at(kCpuIpv6Rule, 4, "4.1"), "x", "0001"}
                                                << "wrongLength";
    QTest::newRow("CPU port list of 3 octets") << QStringList{at(kCpuIpv6Rule, 9, "4.1"), "x", "800000"}
                                               << "wrongLength";
    // Value 3 of this column is refused for the CPU filter, while 4 (createAndGo elsewhere) is a
    // row status value.
    QTest::newRow("CPU permit mirror") << QStringList{at(kCpuEthernetRule, 8, "1.1"), "i", "3"} << "wrongValue";
}

// Walks the whole ACL subtree before and after the set; equal maps prove the refused set left
// nothing behind, including a profile created in the same set as a bad column.
void TestSimAcl::refusals()
{
    QFETCH(QStringList, varbinds);
    QFETCH(QString, reason);
    const auto before = walk(sim_, kAcl);
    const ToolRun run = set(sim_, varbinds);
    QCOMPARE(run.reason(), reason);
    QCOMPARE(walk(sim_, kAcl), before);
}

// Its own simulator, so the rule it makes never reaches sim_'s tables.
void TestSimAcl::ruleWithoutProfileWhenTheRuleIsOff()
{
    SimProcess sim({"--rule", "acl-rule-profile=off"});
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    // The same rule under missing profile 9 that refusals rejects is taken once acl-rule-profile
    // is off.
    QVERIFY(set(sim, {at(kEthernetRule, 15, "9.1"), "i", "4"}).ok());
}

// Counts run on a fresh simulator so earlier slots cannot shift them.
void TestSimAcl::unusedEntriesFollowRules()
{
    SimProcess sim{QStringList{}};
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    // Profile 7's entries-left column, the one refusals finds not writable.
    const QString unused = at(kIpMask, 22, "7");
    const auto entriesLeft = [&] { return walk(sim, kIpMask).value(unused); };

    // The profile and its first rule in one set: the rule sees the profile being made.
    QVERIFY(set(sim, {at(kIpMask, 19, "7"), "i", "4", at(kIpRule, 22, "7.1"), "i", "4"}).ok());
    // Profile and rule made in one set: 199 left, one entry taken by rule 7.1.
    QCOMPARE(entriesLeft(), QString("199"));
    QCOMPARE(walk(sim, kIpMask).value(at(kIpMask, 20, "7")), QString("2"));  // owner acl
    // A second rule, with ports 1 and 2 in its port list, takes one more: 198.
    QVERIFY(set(sim, {at(kIpRule, 22, "7.2"), "i", "4", at(kIpRule, 21, "7.2"), "x", "C0000000"}).ok());
    QCOMPARE(entriesLeft(), QString("198"));
    // Destroying rule 7.1 gives its entry back: 199 again.
    QVERIFY(set(sim, {at(kIpRule, 22, "7.1"), "i", "6"}).ok());
    QCOMPARE(entriesLeft(), QString("199"));
    // Another profile's rules count for it alone.
    QCOMPARE(walk(sim, kIpMask).value(at(kIpMask, 22, "2")), QString("199"));

    // Destroying the profile must take rule 7.2 with it, while profile 2's rule 2.1 stays.
    QVERIFY(set(sim, {at(kIpMask, 19, "7"), "i", "6"}).ok());
    const auto rules = walk(sim, kIpRule);
    for (auto it = rules.begin(); it != rules.end(); ++it) QVERIFY2(!it.key().endsWith(".7.2"), qPrintable(it.key()));
    QVERIFY(rules.contains(at(kIpRule, 22, "2.1")));
}

// What the switch takes: the CPU filter's profile IDs are its own, and a CPU rule goes with the
// port list written along with its destroy.
void TestSimAcl::accepted_data()
{
    QTest::addColumn<QStringList>("varbinds");
    QTest::addColumn<QString>("gone");  // an instance the set removes, or none
    // Ethernet profile 5 and CPU IPv6 profile 5 made in one set; compare the refused IPv6 profile
    // with an Ethernet profile's ID.
    QTest::newRow("CPU profile with a forwarded profile's ID")
        << QStringList{at(kEthernetMask, 8, "5"), "i", "4", at(kCpuIpv6Mask, 7, "5"), "i", "4"} << "";
    // 8 hex digits are 4 octets, the length the 2-octet refusal lacks.
    QTest::newRow("8-hex-digit flow label") << QStringList{at(kIpv6Rule, 4, "3.1"), "x", "000FFFFF"} << "";
    QTest::newRow("CPU rule destroyed with its port list")
        << QStringList{at(kCpuEthernetRule, 9, "1.1"), "i", "6", at(kCpuEthernetRule, 10, "1.1"), "x", "FFFF0000"}
        << at(kCpuEthernetRule, 9, "1.1");
}

// A fresh simulator per row keeps rows from seeing one another's changes; an empty gone checks
// success only.
void TestSimAcl::accepted()
{
    QFETCH(QStringList, varbinds);
    QFETCH(QString, gone);
    SimProcess sim{QStringList{}};
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    const ToolRun run = set(sim, varbinds);
    QVERIFY2(run.ok(), qPrintable(run.reason()));
    if (!gone.isEmpty()) QVERIFY(!walk(sim, kAcl).contains(gone));
}

// A packet-content rule shows its profile's chunk numbers, and a CPU IP rule its profile's
// protocol, as the profile has them now.
void TestSimAcl::rulesShowTheirProfilesColumns()
{
    SimProcess sim{QStringList{}};
    QVERIFY2(sim.running(), qPrintable(sim.error()));
    // Walks the whole entry for each value, so every read sees the tables as they are after the
    // last set.
    auto value = [&](const QString& entry, int column, const QString& index) {
        return walk(sim, entry).value(at(entry, column, index));
    };
    // Rule 4.1 starts with profile 4's chunk numbers: 3 in column 3, 0 in column 5.
    QCOMPARE(value(kContentRule, 3, "4.1"), QString("3"));
    QCOMPARE(value(kContentRule, 5, "4.1"), QString("0"));
    QVERIFY(set(sim, {at(kContentMask, 6, "4"), "i", "17"}).ok());  // chunk 2's number
    // The rule's column 5 now reads 17 though only the profile was written.
    QCOMPARE(value(kContentRule, 5, "4.1"), QString("17"));

    QCOMPARE(value(kCpuIpRule, 7, "2.1"), QString("4"));  // tcp
    QVERIFY(set(sim, {at(kCpuIpMask, 7, "2"), "i", "5"}).ok());
    // The CPU IP rule's protocol follows its profile from 4 to 5 in the same way.
    QCOMPARE(value(kCpuIpRule, 7, "2.1"), QString("5"));
}

QTEST_MAIN(TestSimAcl)
#include "test_sim_acl.moc"
