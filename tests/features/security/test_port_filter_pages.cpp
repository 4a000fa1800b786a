// The DHCP permit and port-security delete pages against ksw-sim, through their buttons: a permit
// added at the server's address and the client's MAC address and deleted by its status alone,
// the checks of each page in their order, the port the switch holds shown as unit and port, and
// the deletion sent as the four objects in order.

#include <QtTest>

#include "features/security/filter_dhcp_permit_form.h"
#include "features/security/prt_sec_del_ctrl_form.h"
#include "security_page_fixture.h"

using namespace sectest;

namespace {

// Drives the DHCP permit page and the port-security delete page against a simulated switch by
// typing into their fields, ticking port boxes and clicking buttons. It then checks the SETs the
// simulator received, the messages the page raised and what the fields show afterwards. Each test
// starts its own SecuritySim, which can be preloaded with state lines, and opens the page through
// it. All tests share one session that initTestCase creates once. kPermit and kDelete are the
// object prefixes the expected varbinds are built from. A permit row is indexed by the server's
// IPv4 address followed by the six MAC octets in decimal.
const QString kPermit = QStringLiteral("1.3.6.1.4.1.58126.12.37.1.1.1");
const QString kDelete = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.7.2");
// ksw-sim's permit at start: server 10.90.90.1, client 00-11-22-33-44-55, ports 1 to 8.
const QString kLabPermit = QStringLiteral("10.90.90.1.0.17.34.51.68.85");

}  // namespace

class TestPortFilterPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void permitAdd();
    void permitAddChecks_data();
    void permitAddChecks();
    void permitDeleteSendsTheStatusAlone();
    void portShownAsUnitAndPort_data();
    void portShownAsUnitAndPort();
    void deleteChecks_data();
    void deleteChecks();
    void deleteSendsTheFourObjects();
    void switchRefusesAnUnknownVlan();

private:
    // Held for the whole run so that the session initTestCase creates in its path stays on disk
    // for every test; QTemporaryDir removes the directory when the test object is destroyed.
    QTemporaryDir sessionDir_;
};

void TestPortFilterPages::initTestCase()
{
    // QtTest runs this once before the first test function, so every test below uses this single
    // session.
    CreateSession(sessionDir_.path());
}

void TestPortFilterPages::permitAdd()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TFilterDHCPPermitForm>("StatusBar1");
    QVERIFY(page);
    Type(page.get(), "edtIpAddr", "10.0.0.1");
    // Twelve hex digits with no separators is the form the page accepts; permitAddChecks shows
    // that dashes between groups are refused.
    Type(page.get(), "edtMacAddr", "00112233AABB");
    // Port 2 alone, so the expected port list is 40000000: 0x40 in the first octet marks the
    // second port.
    TickPorts(page.get(), {2});
    Click(page.get(), "btnAdd");

    const QString row = QStringLiteral("10.0.0.1.0.17.34.51.170.187");
    // One SET carries the port list (.3) and then the status (.4) of the new row, in that order.
    QCOMPARE(sim.Sets(), QStringList{kPermit + ".3." + row + "=HEX:40000000 " + kPermit + ".4." + row + "=INTEGER:4"});
    // The new row is listed together with the simulator's starting permit. The form is then
    // cleared: no port is ticked and the MAC field can be edited again.
    QCOMPARE(FirstColumn(page.get()), (QStringList{"10.0.0.1", "10.90.90.1"}));
    QCOMPARE(TickedPorts(page.get()), QList<int>{});
    QVERIFY(Find<QLineEdit>(page.get(), "edtMacAddr")->isEnabled());
}

void TestPortFilterPages::permitAddChecks_data()
{
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("message");
    const QString noPort = QStringLiteral("Please select a certain portlist to configure!");
    // The port check comes first, so an empty selection is reported even though the address and
    // the MAC are also bad.
    QTest::newRow("no port before the address") << QList<int>{} << "10.0.0" << "0011" << noPort;
    // The page has 16 port boxes, so ticking 17 selects nothing and gives the same message.
    QTest::newRow("a box past the 16 ports") << QList<int>{17} << "10.0.0.1" << "00112233AABB" << noPort;
    // With a port ticked, the address is checked before the MAC, so the bad MAC in this row is
    // never reported.
    QTest::newRow("bad server address") << QList<int>{16} << "10.0.0" << "0011" << "Please input a valid IP";
    // Dashes between the groups make the MAC invalid even though all twelve digits are right.
    QTest::newRow("bad client MAC") << QList<int>{1} << "10.0.0.1" << "0011-2233-AABB" << "Invalid MAC address";
}

void TestPortFilterPages::permitAddChecks()
{
    QFETCH(QList<int>, ports);
    QFETCH(QString, ip);
    QFETCH(QString, mac);
    QFETCH(QString, message);
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TFilterDHCPPermitForm>("StatusBar1");
    QVERIFY(page);
    TickPorts(page.get(), ports);
    Type(page.get(), "edtIpAddr", ip);
    Type(page.get(), "edtMacAddr", mac);
    Click(page.get(), "btnAdd");
    // Exactly one message, from the first check that fails, and no SET is sent.
    QCOMPARE(sim.messages, QStringList{message});
    QCOMPARE(sim.Sets(), QStringList{});
}

void TestPortFilterPages::permitDeleteSendsTheStatusAlone()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TFilterDHCPPermitForm>("StatusBar1");
    QVERIFY(page);
    // Selecting the starting permit locks the address and MAC fields, which together form the row
    // index, and ticks the ports the row holds.
    QVERIFY(ClickRow(page.get(), "10.90.90.1"));
    QVERIFY(!Find<QLineEdit>(page.get(), "edtIpAddr")->isEnabled());
    QVERIFY(!Find<QLineEdit>(page.get(), "edtMacAddr")->isEnabled());
    QCOMPARE(TickedPorts(page.get()), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    Click(page.get(), "btnDelete");
    // Only the status column of the selected row is written; neither the address nor the port list
    // is sent.
    QCOMPARE(sim.Sets(), QStringList{kPermit + ".4." + kLabPermit + "=INTEGER:6"});
    // Afterwards the list is empty and both fields can be edited again for a new permit.
    QCOMPARE(FirstColumn(page.get()), QStringList{});
    QVERIFY(Find<QLineEdit>(page.get(), "edtIpAddr")->isEnabled() && Find<QLineEdit>(page.get(), "edtMacAddr")->isEnabled());
}

void TestPortFilterPages::portShownAsUnitAndPort_data()
{
    QTest::addColumn<int>("portIndex");  // what the switch holds
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("port");
    // Zero, the value the simulator holds before anything was deleted, is shown as unit 0 port 0.
    QTest::newRow("none yet") << 0 << "0" << "0";
    QTest::newRow("unit 1, first") << 1 << "1" << "1";
    // With 32 ports to a unit, unit = (index - 1) / 32 + 1 and port = (index - 1) % 32 + 1. For 37
    // this gives 36 / 32 + 1 = 2 and 36 % 32 + 1 = 5.
    QTest::newRow("unit 1, last") << 32 << "1" << "32";
    QTest::newRow("unit 2, first") << 33 << "2" << "1";
    QTest::newRow("unit 2, port 5") << 37 << "2" << "5";
}

void TestPortFilterPages::portShownAsUnitAndPort()
{
    QFETCH(int, portIndex);
    QFETCH(QString, unit);
    QFETCH(QString, port);
    SecuritySim sim;
    // The second argument to Start preloads the port object that the page reads when it opens.
    QVERIFY2(sim.Start({}, {kDelete + ".2.0 INTEGER:" + QString::number(portIndex)}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TPrtSecDelCtrlForm>("StatusBar1Panel0");
    QVERIFY(page);
    QCOMPARE(Find<QLineEdit>(page.get(), "UnitEdit")->text(), unit);
    QCOMPARE(Find<QLineEdit>(page.get(), "PortEdit")->text(), port);
}

void TestPortFilterPages::deleteChecks_data()
{
    QTest::addColumn<QString>("vlan");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("portAfter");  // what PortEdit shows after the refusal
    const QString badPort = QStringLiteral("You should input valid port.");
    const QString badMac = QStringLiteral("You should input valid MAC address.");
    // The VLAN is checked first: a missing name is reported while port 5 and the MAC are valid,
    // and the port field keeps what was typed.
    QTest::newRow("no VLAN") << "" << "5" << "001122334455" << "You should input VLAN name." << "5";
    // A port outside 1 to 16, including 0 and a nine-digit number, resets the field to 0 after the
    // message.
    QTest::newRow("port 17") << "default" << "17" << "001122334455" << badPort << "0";
    QTest::newRow("port of nine digits") << "default" << "123456789" << "001122334455" << badPort << "0";
    QTest::newRow("port 0") << "default" << "0" << "001122334455" << badPort << "0";
    // An empty or non-numeric port gets the same message, but the field keeps what was typed.
    QTest::newRow("no port") << "default" << "" << "001122334455" << badPort << "";
    QTest::newRow("port not a number") << "default" << "5a" << "001122334455" << badPort << "5a";
    // The MAC is checked last, once the port is valid: separators or fewer than twelve hex digits
    // are refused.
    QTest::newRow("MAC with separators") << "default" << "5" << "00:11:22:33" << badMac << "5";
    QTest::newRow("MAC of 11 digits") << "default" << "5" << "00112233445" << badMac << "5";
}

void TestPortFilterPages::deleteChecks()
{
    QFETCH(QString, vlan);
    QFETCH(QString, port);
    QFETCH(QString, mac);
    QFETCH(QString, message);
    QFETCH(QString, portAfter);
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TPrtSecDelCtrlForm>("StatusBar1Panel0");
    QVERIFY(page);
    Type(page.get(), "edtVlan", vlan);
    Type(page.get(), "PortEdit", port);
    Type(page.get(), "edtMac", mac);
    Click(page.get(), "btnSet");
    QCOMPARE(sim.messages, QStringList{message});
    QCOMPARE(sim.Sets(), QStringList{});
    QCOMPARE(Find<QLineEdit>(page.get(), "PortEdit")->text(), portAfter);
}

// The port typed is sent as the port of unit 1; nothing is read afterwards.
void TestPortFilterPages::deleteSendsTheFourObjects()
{
    SecuritySim sim;
    // The switch holds index 37, which opens as unit 2 port 5, so seeing unit 1 after Set shows
    // that the unit field was reset.
    QVERIFY2(sim.Start({}, {kDelete + ".2.0 INTEGER:37"}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TPrtSecDelCtrlForm>("StatusBar1Panel0");
    QVERIFY(page);
    Type(page.get(), "edtVlan", "default");
    Type(page.get(), "PortEdit", "5");
    Type(page.get(), "edtMac", "00112233AABB");
    Click(page.get(), "btnSet");
    // One SET with the VLAN name, the port, the MAC as lowercase hex and a final integer 2, in
    // that order.
    QCOMPARE(sim.Sets(), QStringList{kDelete + ".1.0=STRING:\"default\" " + kDelete + ".2.0=INTEGER:5 " + kDelete +
                                     ".3.0=HEX:00112233aabb " + kDelete + ".4.0=INTEGER:2"});
    QCOMPARE(sim.Reads(), 0);
    QCOMPARE(Find<QLineEdit>(page.get(), "UnitEdit")->text(), QStringLiteral("1"));
    QVERIFY2(TextOf(Find(page.get(), "StatusBar1Panel0")).startsWith("Set: Ok!"),
             qPrintable(TextOf(Find(page.get(), "StatusBar1Panel0"))));
}

// The page cannot know the switch's VLANs; the switch says so, and keeps what it had.
void TestPortFilterPages::switchRefusesAnUnknownVlan()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TPrtSecDelCtrlForm>("StatusBar1Panel0");
    QVERIFY(page);
    // Every other field is valid, so the page sends the SET and only the switch can refuse it.
    Type(page.get(), "edtVlan", "lab");
    Type(page.get(), "PortEdit", "5");
    Type(page.get(), "edtMac", "00112233AABB");
    Click(page.get(), "btnSet");
    // Exactly one SET is sent, and the status bar shows a Set result without Ok.
    QCOMPARE(sim.Sets().size(), 1);
    const QString status = TextOf(Find(page.get(), "StatusBar1Panel0"));
    QVERIFY2(status.startsWith("Set: ") && !status.contains("Ok!"), qPrintable(status));
    // Refresh reads back the switch's state, which is still the empty name and port 0 of a fresh
    // start.
    Click(page.get(), "btnRefresh");
    QCOMPARE(Find<QLineEdit>(page.get(), "edtVlan")->text(), QString());
    QCOMPARE(Find<QLineEdit>(page.get(), "PortEdit")->text(), QStringLiteral("0"));
}

QTEST_MAIN(TestPortFilterPages)
#include "test_port_filter_pages.moc"
