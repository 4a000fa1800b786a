// The IP-MAC binding pages against ksw-sim, through their buttons: a binding added, edited and
// deleted with exactly the objects each write carries, the checks that send nothing, a refused
// write that leaves the port boxes and reads nothing; a blocked host released; and the access
// entries the switch keeps for its bindings, which the read-only pages show and never write.

#include <QtTest>

#include "features/acl/ip_mac_binding_acl_pages.h"
#include "features/security/ip_mac_bind_blocked_form.h"
#include "features/security/ip_mac_binding_form.h"
#include "security_page_fixture.h"

using namespace sectest;

namespace {

const QString kBinding = QStringLiteral("1.3.6.1.4.1.58126.12.23.4.1.1");
const QString kBlocked = QStringLiteral("1.3.6.1.4.1.58126.12.23.4.2.1");

// "OID=VALUE" of a binding's column as ksw-sim logs it.
QString B(int column, const QString& ip, const QString& value)
{
    return QStringLiteral("%1.%2.%3=%4").arg(kBinding).arg(column).arg(ip, value);
}

// The printer ksw-sim binds at start: 10.90.90.99, 00-12-34-56-78-9A, ports 1 and 2.
const QString kPrinter = QStringLiteral("10.90.90.99");

bool ReadyWithPorts(const QWidget* page, const QList<int>& ports)
{
    return Find<QLineEdit>(page, "edtIpAddr")->isEnabled() && Find<QLineEdit>(page, "edtIpAddr")->text().isEmpty() &&
           Find<QLineEdit>(page, "edtMacAddr")->text().isEmpty() && !Find<QPushButton>(page, "btnEdit")->isEnabled() &&
           !Find<QPushButton>(page, "btnDelete")->isEnabled() && TickedPorts(page) == ports;
}

}  // namespace

class TestIpMacBindingPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void addWritesTheRowAtTheAddress();
    void addChecks_data();
    void addChecks();
    void editKeepsTheRowStatus();
    void deleteLeavesThePortsOut();
    void refusedWriteKeepsThePorts();
    void blockedDeleteWrites2();
    void blockedDeleteRefused();
    void blockedDeleteRereadFails();
    void accessEntriesOnlyShown_data();
    void accessEntriesOnlyShown();

private:
    QTemporaryDir sessionDir_;
};

void TestIpMacBindingPages::initTestCase()
{
    CreateSession(sessionDir_.path());
}

void TestIpMacBindingPages::addWritesTheRowAtTheAddress()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIPMACBindingForm>("StatusBar1");
    QVERIFY(page);
    Type(page.get(), "edtIpAddr", "10.1.1.5");
    Type(page.get(), "edtMacAddr", "00112233AABB");
    TickPorts(page.get(), {1, 3});
    Click(page.get(), "btnAdd");

    QCOMPARE(sim.Sets(), QStringList{B(2, "10.1.1.5", "HEX:00112233aabb") + u' ' + B(3, "10.1.1.5", "INTEGER:4") + u' ' +
                                     B(4, "10.1.1.5", "HEX:a0000000")});
    QCOMPARE(FirstColumn(page.get()), (QStringList{"10.1.1.5", kPrinter}));
    QVERIFY(ReadyWithPorts(page.get(), {}));
    QVERIFY2(TextOf(Find(page.get(), "StatusBar1")).startsWith("Get: Ok!"), qPrintable(TextOf(Find(page.get(), "StatusBar1"))));
}

void TestIpMacBindingPages::addChecks_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("message");
    const QString badIp = QStringLiteral("Please input a valid IP");
    const QString badMac = QStringLiteral("Invalid MAC address");
    QTest::newRow("three groups") << "10.1.1" << "00112233AABB" << badIp;
    QTest::newRow("zero of two digits") << "10.00.1.1" << "00112233AABB" << badIp;
    QTest::newRow("group of 256") << "10.1.1.256" << "00112233AABB" << badIp;
    QTest::newRow("IP before MAC") << "" << "" << badIp;
    QTest::newRow("MAC with separators") << "10.1.1.5" << "00-11-22-33-AA-BB" << badMac;
    QTest::newRow("MAC of 11 digits") << "10.1.1.5" << "00112233AAB" << badMac;
    QTest::newRow("MAC not hex") << "10.1.1.5" << "00112233AAGG" << badMac;
    QTest::newRow("no MAC") << "10.1.1.5" << "" << badMac;
}

void TestIpMacBindingPages::addChecks()
{
    QFETCH(QString, ip);
    QFETCH(QString, mac);
    QFETCH(QString, message);
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIPMACBindingForm>("StatusBar1");
    QVERIFY(page);
    Type(page.get(), "edtIpAddr", ip);
    Type(page.get(), "edtMacAddr", mac);
    TickPorts(page.get(), {2});
    Click(page.get(), "btnAdd");
    QCOMPARE(sim.messages, QStringList{message});
    QCOMPARE(sim.Sets(), QStringList{});
    QCOMPARE(sim.Reads(), 0);
}

void TestIpMacBindingPages::editKeepsTheRowStatus()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIPMACBindingForm>("StatusBar1");
    QVERIFY(page);
    QVERIFY(ClickRow(page.get(), kPrinter));
    QVERIFY(!Find<QLineEdit>(page.get(), "edtIpAddr")->isEnabled());
    QVERIFY(Find<QPushButton>(page.get(), "btnEdit")->isEnabled() && Find<QPushButton>(page.get(), "btnDelete")->isEnabled());
    QCOMPARE(TickedPorts(page.get()), (QList<int>{1, 2}));
    Type(page.get(), "edtMacAddr", "00123456789B");
    TickPorts(page.get(), {5});
    Click(page.get(), "btnEdit");

    QCOMPARE(sim.Sets(), QStringList{B(2, kPrinter, "HEX:00123456789b") + u' ' + B(3, kPrinter, "INTEGER:1") + u' ' +
                                     B(4, kPrinter, "HEX:c8000000")});
    QVERIFY(ReadyWithPorts(page.get(), {}));
    QVERIFY(ClickRow(page.get(), kPrinter));
    QCOMPARE(Find<QLineEdit>(page.get(), "edtMacAddr")->text(), QStringLiteral("00123456789B"));
    QCOMPARE(TickedPorts(page.get()), (QList<int>{1, 2, 5}));
}

// Delete leaves the port list out; the exclusion ends with it, so the next Add carries the ports.
void TestIpMacBindingPages::deleteLeavesThePortsOut()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIPMACBindingForm>("StatusBar1");
    QVERIFY(page);
    QVERIFY(ClickRow(page.get(), kPrinter));
    Click(page.get(), "btnDelete");
    QCOMPARE(sim.Sets(), QStringList{B(2, kPrinter, "HEX:00123456789a") + u' ' + B(3, kPrinter, "INTEGER:6")});
    QCOMPARE(FirstColumn(page.get()), QStringList{});
    QVERIFY(ReadyWithPorts(page.get(), {}));

    sim.Mark();
    Type(page.get(), "edtIpAddr", "10.1.1.6");
    Type(page.get(), "edtMacAddr", "00112233AABB");
    TickPorts(page.get(), {16});
    Click(page.get(), "btnAdd");
    QCOMPARE(sim.Sets(), QStringList{B(2, "10.1.1.6", "HEX:00112233aabb") + u' ' + B(3, "10.1.1.6", "INTEGER:4") + u' ' +
                                     B(4, "10.1.1.6", "HEX:00010000")});
}

// The switch refuses: the reason is the status line, the page is ready with the ports as they
// were, and nothing is read; a Refresh shows the switch unchanged.
void TestIpMacBindingPages::refusedWriteKeepsThePorts()
{
    SecuritySim sim;
    QVERIFY2(sim.Start({"--fault", kBinding + ".4=wrongValue"}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIPMACBindingForm>("StatusBar1");
    QVERIFY(page);
    Type(page.get(), "edtIpAddr", "10.1.1.5");
    Type(page.get(), "edtMacAddr", "00112233AABB");
    TickPorts(page.get(), {4});
    Click(page.get(), "btnAdd");

    QCOMPARE(sim.Sets().size(), 1);
    const QString status = TextOf(Find(page.get(), "StatusBar1"));
    QVERIFY2(status.startsWith("Set: ") && !status.contains("Ok!"), qPrintable(status));
    QCOMPARE(sim.Reads(), 0);
    QVERIFY(ReadyWithPorts(page.get(), {4}));
    Click(page.get(), "btnGet");
    QCOMPARE(FirstColumn(page.get()), QStringList{kPrinter});
}

void TestIpMacBindingPages::blockedDeleteWrites2()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIpMacBindBlockedForm>("Memo1");
    QVERIFY(page);
    auto* remove = Find<QPushButton>(page.get(), "btnDelete");
    QVERIFY(!remove->isEnabled());
    QCOMPARE(FirstColumn(page.get()).size(), 3);
    QVERIFY(ClickRow(page.get(), "1"));
    QVERIFY(remove->isEnabled());
    const QString host = featuretest::Column(Find<QxListView>(page.get(), "ListView1"), 1).first();
    QCOMPARE(host, QStringLiteral("000102030405"));
    Click(page.get(), "btnDelete");

    QCOMPARE(sim.Sets(), QStringList{kBlocked + ".7.1.0.1.2.3.4.5=INTEGER:2"});
    QCOMPARE(FirstColumn(page.get()).size(), 2);
    QVERIFY(!featuretest::Column(Find<QxListView>(page.get(), "ListView1"), 1).contains(host));
    const QString memo = TextOf(Find(page.get(), "Memo1"));
    QVERIFY2(memo.contains("Set: Ok!") && memo.trimmed().split('\n').last().startsWith("Get: Ok!"), qPrintable(memo));
    QVERIFY(!remove->isEnabled());
}

// A release the switch refuses leaves the host listed and selected, with Delete still there for it.
void TestIpMacBindingPages::blockedDeleteRefused()
{
    SecuritySim sim;
    QVERIFY2(sim.Start({QStringLiteral("--fault"), kBlocked + QStringLiteral(".7=wrongValue")}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIpMacBindBlockedForm>("Memo1");
    QVERIFY(page);
    QVERIFY(ClickRow(page.get(), "1"));
    Click(page.get(), "btnDelete");

    QCOMPARE(sim.Sets(), QStringList{kBlocked + ".7.1.0.1.2.3.4.5=INTEGER:2"});
    QCOMPARE(FirstColumn(page.get()).size(), 3);
    QVERIFY(Find<QPushButton>(page.get(), "btnDelete")->isEnabled());
    QVERIFY(!TextOf(Find(page.get(), "Memo1")).trimmed().split('\n').last().contains("Ok!"));
}

// The release went through and only the read after it failed: the write's outcome stays
// "Set: Ok!", and the failure is the read's.
void TestIpMacBindingPages::blockedDeleteRereadFails()
{
    SecuritySim sim;
    const QString lastHostsVlanName = kBlocked + ".3.1.0.18.52.86.120.154";
    QVERIFY2(sim.Start({QStringLiteral("--fault"), lastHostsVlanName + QStringLiteral("=genErr")}),
             qPrintable(sim.agent.Error()));
    auto page = sim.Open<TIpMacBindBlockedForm>("Memo1", "Get:");
    QVERIFY(page);
    QVERIFY(ClickRow(page.get(), "1"));
    const int before = static_cast<int>(TextOf(Find(page.get(), "Memo1")).trimmed().split('\n').size());
    Click(page.get(), "btnDelete");

    QCOMPARE(sim.Sets(), QStringList{kBlocked + ".7.1.0.1.2.3.4.5=INTEGER:2"});
    const QStringList lines = TextOf(Find(page.get(), "Memo1")).trimmed().split('\n').mid(before);
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("Set: Ok!"), qPrintable(lines.join('\n')));
    QVERIFY2(lines[1].startsWith("Get: ") && !lines[1].contains("Ok!"), qPrintable(lines.join('\n')));
}

void TestIpMacBindingPages::accessEntriesOnlyShown_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("row");     // its first cell
    QTest::addColumn<QString>("edit");    // an edit that shows the row, and what it shows
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("combo");   // the list that only shows
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("ports");
    QTest::newRow("Ethernet mask") << "TIBPACLEtherMaskForm" << "13" << "edtID" << "13" << "cbxEtherType"
                                   << "enabled" << QList<int>{};
    QTest::newRow("IP mask") << "TIBPIPMaskForm" << "14" << "edtSrcIPMask" << "255.255.255.255" << "" << ""
                             << QList<int>{};
    QTest::newRow("Ethernet rule") << "TIBPEtherRuleForm" << "13" << "edtRuleType" << "0800" << "cbxPermit"
                                   << "deny" << QList<int>{1, 3};
    QTest::newRow("IP rule") << "TIBPIPRuleForm" << "14" << "edtSrcIP" << "10.1.1.5" << "cbxPermit" << "permit"
                             << QList<int>{1, 3};
}

// A binding added through its page shows in the switch's access entries; the read-only pages
// show the row selected, keep their lists disabled and never write.
void TestIpMacBindingPages::accessEntriesOnlyShown()
{
    QFETCH(QString, page);
    QFETCH(QString, row);
    QFETCH(QString, edit);
    QFETCH(QString, shown);
    QFETCH(QString, combo);
    QFETCH(QString, label);
    QFETCH(QList<int>, ports);
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    {
        // The printer goes, a new host comes: its rules take the printer's access ID 1.
        auto bindings = sim.Open<TIPMACBindingForm>("StatusBar1");
        QVERIFY(bindings);
        QVERIFY(ClickRow(bindings.get(), kPrinter));
        Click(bindings.get(), "btnDelete");
        Type(bindings.get(), "edtIpAddr", "10.1.1.5");
        Type(bindings.get(), "edtMacAddr", "00112233AABB");
        TickPorts(bindings.get(), {1, 3});
        Click(bindings.get(), "btnAdd");
        QCOMPARE(sim.Sets().size(), 2);
    }

    const PageHost host{.owner = nullptr, .agentAddress = "127.0.0.1", .stpVersionShown = {}, .showMainStatus = {}};
    std::unique_ptr<QDialog> view;
    if (page == "TIBPACLEtherMaskForm") view = std::make_unique<TIBPACLEtherMaskForm>(host);
    if (page == "TIBPIPMaskForm") view = std::make_unique<TIBPIPMaskForm>(host);
    if (page == "TIBPEtherRuleForm") view = std::make_unique<TIBPEtherRuleForm>(host);
    if (page == "TIBPIPRuleForm") view = std::make_unique<TIBPIPRuleForm>(host);
    view->show();
    auto* status = Find(view.get(), "StatusBar1Panel0");
    QTRY_VERIFY_WITH_TIMEOUT(TextOf(status).contains("Ok!"), 15000);
    sim.Mark();

    QCOMPARE(FirstColumn(view.get()), QStringList{row});
    QVERIFY(ClickRow(view.get(), row));
    QCOMPARE(Find<QLineEdit>(view.get(), edit.toLatin1())->text(), shown);
    QVERIFY(Find<QLineEdit>(view.get(), edit.toLatin1())->isReadOnly());
    if (!combo.isEmpty()) {
        QCOMPARE(Find<QComboBox>(view.get(), combo.toLatin1())->currentText(), label);
        QVERIFY(!Find<QComboBox>(view.get(), combo.toLatin1())->isEnabled());
    }
    if (!ports.isEmpty()) {
        QCOMPARE(TickedPorts(view.get()), ports);
        QVERIFY(!PortBoxes(view.get())[0]->isEnabled());
    }

    // Refresh resets what the row showed.
    for (QPushButton* button : view->findChildren<QPushButton*>()) button->click();
    QTRY_VERIFY_WITH_TIMEOUT(TextOf(status).contains("Ok!"), 15000);
    QCOMPARE(Find<QLineEdit>(view.get(), edit.toLatin1())->text(), QString());
    if (!combo.isEmpty()) {
        QCOMPARE(Find<QComboBox>(view.get(), combo.toLatin1())->currentIndex(), -1);
        QVERIFY(!Find<QComboBox>(view.get(), combo.toLatin1())->isEnabled());
    }
    QCOMPARE(TickedPorts(view.get()), QList<int>{});
    QCOMPARE(sim.Sets(), QStringList{});
    QVERIFY(sim.Reads() > 0);
}

QTEST_MAIN(TestIpMacBindingPages)
#include "test_ip_mac_binding_pages.moc"
