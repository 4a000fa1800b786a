// The safeguard, SSL and MAC-based access pages against ksw-sim, through their buttons: the
// thresholds written one SET each in the order that keeps rising above falling on the switch,
// the checks that send nothing; the cipher suites shown from and written as one octet, Refresh
// ignored while a read runs; the VLAN name and the password written only when the user changed
// them, whatever the switch shows for the password.

#include <QtTest>

#include "binding/request2controls.h"
#include "features/security/mba_control_form.h"
#include "features/security/safeguard_ctrl_form.h"
#include "features/security/ssl_management_form.h"
#include "security_page_fixture.h"

using namespace sectest;

namespace {

// Drives the safeguard, SSL and MAC-based access pages against a simulated switch. It checks the
// SETs and GETs the simulator received, the messages raised and what the fields show afterwards.
// Each test starts its own SecuritySim, which can be preloaded with state lines built by State,
// then opens the page and clicks its buttons. Expected varbinds are built by Vb under the three
// object prefixes. Idle watches the page's request bindings so that a test can wait until
// asynchronous requests end, and SuitesShown reads the four cipher suite boxes in order. All tests
// share the session created once in initTestCase.
const QString kSafeguard = QStringLiteral("1.3.6.1.4.1.58126.12.19.2");
const QString kSsl = QStringLiteral("1.3.6.1.4.1.58126.12.7.1");
const QString kMba = QStringLiteral("1.3.6.1.4.1.58126.12.35.1");

// Formats a varbind the way the simulator records it in a SET, with the object under the group at
// instance 0. For example, Vb(kSafeguard, 2, "INTEGER:20") gives kSafeguard followed by
// .2.0=INTEGER:20. The varbinds of one SET are joined by single spaces.
QString Vb(const QString& group, int object, const QString& value)
{
    return QStringLiteral("%1.%2.0=%3").arg(group).arg(object).arg(value);
}

// Builds the same object and value, separated by a space instead of '=', which is the form of the
// state lines passed to Start to preload the simulator.
QString State(const QString& group, int object, const QString& value)
{
    return QStringLiteral("%1.%2.0 %3").arg(group).arg(object).arg(value);
}

// The switch's thresholds: rising 80, falling 40.
const QStringList kThresholds8040 = {State(kSafeguard, 1, "INTEGER:80"), State(kSafeguard, 2, "INTEGER:40")};

QString Status(const QWidget* page, const char* area)
{
    return TextOf(Find(page, area));
}

// True when none of the page's QxSNMPRequest2Controls children is busy; a page with no such
// children counts as idle, because none_of over an empty range is true.
bool Idle(const QWidget* page)
{
    const auto bindings = page->findChildren<QxSNMPRequest2Controls*>();
    return std::none_of(bindings.begin(), bindings.end(), [](const QxSNMPRequest2Controls* b) { return b->Busy(); });
}

// Reads the boxes in order 1 to 4, so the result lines up entry by entry with the suite lists in
// the data tables.
QStringList SuitesShown(const QWidget* page)
{
    QStringList shown;
    for (const char* name : {"cbxciphersuites1", "cbxciphersuites2", "cbxciphersuites3", "cbxciphersuites4"})
        shown << Find<QComboBox>(page, name)->currentText();
    return shown;
}

}  // namespace

class TestSafeguardSslMbaPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void safeguardWriteOrder_data();
    void safeguardWriteOrder();
    void safeguardChecks_data();
    void safeguardChecks();
    void safeguardSetFollowsTheChecks();
    void safeguardRefusalEndsTheSequence();
    void sslSuitesFromTheOctet_data();
    void sslSuitesFromTheOctet();
    void sslSetWritesOneOctet_data();
    void sslSetWritesOneOctet();
    void sslRefusesEmptyChoices();
    void sslRefreshWhileReadingDoesNothing();
    void mbaVlanNameOnlyWhenChanged_data();
    void mbaVlanNameOnlyWhenChanged();
    void mbaPasswordOnlyWhenChanged_data();
    void mbaPasswordOnlyWhenChanged();
    void mbaDeleteReadsEverythingAgain();

private:
    // Holds the session directory for the whole run; it is removed when the test object is
    // destroyed.
    QTemporaryDir sessionDir_;
};

void TestSafeguardSslMbaPages::initTestCase()
{
    CreateSession(sessionDir_.path());
}

void TestSafeguardSslMbaPages::safeguardWriteOrder_data()
{
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("rising");
    QTest::addColumn<QString>("falling");
    QTest::addColumn<QStringList>("sets");  // one varbind each
    // The ticked boxes decide which objects are sent and the edits decide their values; the switch
    // starts at rising 80 and falling 40.
    const QStringList both = {"ckRising", "ckFalling"};
    // When both thresholds go down, falling is written first, so the switch passes through 80/20
    // on its way to 60/20.
    QTest::newRow("lowering both: falling first") << both << "60" << "20"
                                                  << QStringList{Vb(kSafeguard, 2, "INTEGER:20"), Vb(kSafeguard, 1, "INTEGER:60")};
    // When both go up, rising is written first: 90/40, then 90/60.
    QTest::newRow("raising both: rising first") << both << "90" << "60"
                                                << QStringList{Vb(kSafeguard, 1, "INTEGER:90"), Vb(kSafeguard, 2, "INTEGER:60")};
    QTest::newRow("falling alone") << QStringList{"ckFalling"} << "80" << "20" << QStringList{Vb(kSafeguard, 2, "INTEGER:20")};
    // Only the mode box is ticked, so strict goes out as object 3 with value 1. The thresholds
    // typed here equal the switch's values and are not sent.
    QTest::newRow("mode alone") << QStringList{"ckMode"} << "80" << "40" << QStringList{Vb(kSafeguard, 3, "INTEGER:1")};
    // With all four boxes ticked, the thresholds come first in their ordered pair, then mode, then
    // alarm, each as its own SET.
    QTest::newRow("all four, lowering") << QStringList{"ckRising", "ckFalling", "ckMode", "ckAlarm"} << "60" << "20"
                                        << QStringList{Vb(kSafeguard, 2, "INTEGER:20"), Vb(kSafeguard, 1, "INTEGER:60"),
                                                       Vb(kSafeguard, 3, "INTEGER:1"), Vb(kSafeguard, 4, "INTEGER:3")};
}

// Every SET keeps rising above falling on the switch, which refuses anything else: all are taken,
// and the page then shows what the switch holds.
void TestSafeguardSslMbaPages::safeguardWriteOrder()
{
    QFETCH(QStringList, checks);
    QFETCH(QString, rising);
    QFETCH(QString, falling);
    QFETCH(QStringList, sets);
    SecuritySim sim;
    // Preloads 80/40 so that each data row's direction of change is known.
    QVERIFY2(sim.Start({}, kThresholds8040), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSafeguardCtrlForm>("stbStatusPanel0");
    QVERIFY(page);
    QCOMPARE(Find<QLineEdit>(page.get(), "edtFalling")->text(), QStringLiteral("40"));
    Type(page.get(), "edtRising", rising);
    Type(page.get(), "edtFalling", falling);
    Choose(page.get(), "cbxMode", "strict");
    Choose(page.get(), "cbxAlarm", "enabled");
    // Each listed box is clicked once, turning it from unticked to ticked.
    for (const QString& check : checks) Find<QCheckBox>(page.get(), check.toLatin1())->click();
    Click(page.get(), "btnSet");

    // Each entry is a separate SET holding one varbind, in the order the data row gives.
    QCOMPARE(sim.Sets(), sets);
    QCOMPARE(sim.messages, QStringList{});
    // After the SETs the page reads again, so the edits show the switch's values: a threshold
    // whose box was not ticked returns to 80 or 40 even though something else was typed.
    QVERIFY2(Status(page.get(), "stbStatusPanel0").startsWith("Get: Ok!"), qPrintable(Status(page.get(), "stbStatusPanel0")));
    QCOMPARE(Find<QLineEdit>(page.get(), "edtRising")->text(), checks.contains("ckRising") ? rising : "80");
    QCOMPARE(Find<QLineEdit>(page.get(), "edtFalling")->text(), checks.contains("ckFalling") ? falling : "40");
}

void TestSafeguardSslMbaPages::safeguardChecks_data()
{
    QTest::addColumn<QStringList>("checks");
    QTest::addColumn<QString>("rising");
    QTest::addColumn<QString>("falling");
    QTest::addColumn<QString>("message");
    const QString order = QStringLiteral("he rising threshold must be larger than the falling threshold.");
    // The order check uses the typed values even when neither threshold box is ticked: 50/50 is
    // refused with only the mode box ticked.
    QTest::newRow("equal, neither checked") << QStringList{"ckMode"} << "50" << "50" << order;
    QTest::newRow("falling above rising") << QStringList{"ckRising", "ckFalling"} << "40" << "60" << order;
    // Each threshold must lie between 20 and 100; an empty rising field counts as out of range.
    QTest::newRow("rising 19") << QStringList{"ckRising"} << "19" << "10" << "Rising Threshold should between 20-100";
    QTest::newRow("rising empty") << QStringList{"ckRising"} << "" << "40" << "Rising Threshold should between 20-100";
    QTest::newRow("falling 101") << QStringList{"ckFalling"} << "80" << "101" << "Falling Threshold should between 20-100";
}

void TestSafeguardSslMbaPages::safeguardChecks()
{
    QFETCH(QStringList, checks);
    QFETCH(QString, rising);
    QFETCH(QString, falling);
    QFETCH(QString, message);
    SecuritySim sim;
    QVERIFY2(sim.Start({}, kThresholds8040), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSafeguardCtrlForm>("stbStatusPanel0");
    QVERIFY(page);
    Type(page.get(), "edtRising", rising);
    Type(page.get(), "edtFalling", falling);
    for (const QString& check : checks) Find<QCheckBox>(page.get(), check.toLatin1())->click();
    Click(page.get(), "btnSet");
    QCOMPARE(sim.messages, QStringList{message});
    QCOMPARE(sim.Sets(), QStringList{});
    // A refused check sends nothing and starts no read either.
    QCOMPARE(sim.Reads(), 0);
}

void TestSafeguardSslMbaPages::safeguardSetFollowsTheChecks()
{
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSafeguardCtrlForm>("stbStatusPanel0");
    QVERIFY(page);
    auto* set = Find<QPushButton>(page.get(), "btnSet");
    // Set starts disabled and is enabled only while at least one of the four boxes is ticked.
    QVERIFY(!set->isEnabled());
    Find<QCheckBox>(page.get(), "ckAlarm")->click();
    QVERIFY(set->isEnabled());
    Find<QCheckBox>(page.get(), "ckAlarm")->click();
    QVERIFY(!set->isEnabled());
    // Check all ticks all four boxes; Clear check unticks them and disables Set again.
    Click(page.get(), "btnCheckAll");
    QVERIFY(set->isEnabled());
    for (const char* check : {"ckRising", "ckFalling", "ckMode", "ckAlarm"}) QVERIFY(Find<QCheckBox>(page.get(), check)->isChecked());
    Click(page.get(), "btnClearCheck");
    QVERIFY(!set->isEnabled());
    QVERIFY(!Find<QCheckBox>(page.get(), "ckRising")->isChecked());
    // The current state box stays disabled and shows normal on a fresh simulator.
    QVERIFY(!Find<QComboBox>(page.get(), "cbxCurrentState")->isEnabled());
    QCOMPARE(Find<QComboBox>(page.get(), "cbxCurrentState")->currentText(), QStringLiteral("normal"));
}

// The falling field was changed but not checked: the page lets the rising threshold go alone,
// the switch refuses it, and the mode after it is not sent; the read shows the switch unchanged.
void TestSafeguardSslMbaPages::safeguardRefusalEndsTheSequence()
{
    SecuritySim sim;
    QVERIFY2(sim.Start({}, kThresholds8040), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSafeguardCtrlForm>("stbStatusPanel0");
    QVERIFY(page);
    // 30 is below the switch's falling threshold of 40, so the switch refuses rising sent alone.
    // Falling 25 was typed, but its box is not ticked, so it is not sent.
    Type(page.get(), "edtRising", "30");
    Type(page.get(), "edtFalling", "25");
    Choose(page.get(), "cbxMode", "strict");
    Find<QCheckBox>(page.get(), "ckRising")->click();
    Find<QCheckBox>(page.get(), "ckMode")->click();
    Click(page.get(), "btnSet");
    // Only the rising SET goes out; the mode SET that would follow is dropped after the refusal.
    QCOMPARE(sim.Sets(), QStringList{Vb(kSafeguard, 1, "INTEGER:30")});
    const QString status = Status(page.get(), "stbStatusPanel0");
    QVERIFY2(status.startsWith("Set: ") && !status.contains("Ok!"), qPrintable(status));
    // The read after the refusal shows the switch still at 80/40 with mode fuzzy.
    QCOMPARE(Find<QLineEdit>(page.get(), "edtRising")->text(), QStringLiteral("80"));
    QCOMPARE(Find<QLineEdit>(page.get(), "edtFalling")->text(), QStringLiteral("40"));
    QCOMPARE(Find<QComboBox>(page.get(), "cbxMode")->currentText(), QStringLiteral("fuzzy"));
}

void TestSafeguardSslMbaPages::sslSuitesFromTheOctet_data()
{
    QTest::addColumn<QString>("octets");
    QTest::addColumn<QStringList>("shown");
    // The four suites are the top four bits of the octet, with the first suite at the highest bit:
    // a0 is 1010 0000, so suites 1 and 3 are enabled.
    QTest::newRow("A0") << "a0" << QStringList{"enabled", "disabled", "enabled", "disabled"};
    // 1f is 0001 1111, so only the fourth suite's bit is set; the set bits of the low nibble show
    // nothing.
    QTest::newRow("1F: the low nibble is no suite") << "1f" << QStringList{"disabled", "disabled", "disabled", "enabled"};
    // A value longer than one octet is not decoded, and every box is left without a choice.
    QTest::newRow("two octets leave the choices") << "a000" << QStringList{"", "", "", ""};
}

void TestSafeguardSslMbaPages::sslSuitesFromTheOctet()
{
    QFETCH(QString, octets);
    QFETCH(QStringList, shown);
    SecuritySim sim;
    QVERIFY2(sim.Start({}, {State(kSsl, 2, "HEX:" + octets)}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSSLManagementForm>("StatusBar1");
    QVERIFY(page);
    QCOMPARE(SuitesShown(page.get()), shown);
}

void TestSafeguardSslMbaPages::sslSetWritesOneOctet_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QString>("octet");
    // Writing works the other way round: the last suite alone sets bit 4 of the octet, giving
    // 0x10.
    QTest::newRow("the last alone") << QStringList{"disabled", "disabled", "disabled", "enabled"} << "10";
    QTest::newRow("all four") << QStringList{"enabled", "enabled", "enabled", "enabled"} << "f0";
    QTest::newRow("none") << QStringList{"disabled", "disabled", "disabled", "disabled"} << "00";
    // First and third give 0x80 + 0x20 = 0xa0, the same value the A0 row reads back.
    QTest::newRow("first and third") << QStringList{"enabled", "disabled", "enabled", "disabled"} << "a0";
}

void TestSafeguardSslMbaPages::sslSetWritesOneOctet()
{
    QFETCH(QStringList, choices);
    QFETCH(QString, octet);
    SecuritySim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSSLManagementForm>("StatusBar1");
    QVERIFY(page);
    // Version and cache timeout are filled so that no field is empty; they travel in the same SET
    // as the suites.
    Choose(page.get(), "cbxSSLVersion", "enabled");
    Type(page.get(), "edtCacheTimeOut", "900");
    for (int suite = 0; suite < 4; ++suite)
        Choose(page.get(), QStringLiteral("cbxciphersuites%1").arg(suite + 1).toLatin1(), choices[suite]);
    Click(page.get(), "btnSet");
    // The SET completes asynchronously, so the test waits up to five seconds for every binding to
    // go idle and for the status to report success.
    QTRY_VERIFY_WITH_TIMEOUT(Idle(page.get()) && Status(page.get(), "StatusBar1").startsWith("Set: Ok!"), 5000);
    // One SET holding version, suite octet and timeout, in that order, with the timeout typed as
    // GAUGE32.
    QCOMPARE(sim.Sets(), QStringList{Vb(kSsl, 1, "INTEGER:3") + u' ' + Vb(kSsl, 2, "HEX:" + octet) + u' ' +
                                     Vb(kSsl, 3, "GAUGE32:900")});
    QCOMPARE(SuitesShown(page.get()), choices);
}

void TestSafeguardSslMbaPages::sslRefusesEmptyChoices()
{
    SecuritySim sim;
    // Two octets leave every suite box empty, so Set stops at the empty-field check.
    QVERIFY2(sim.Start({}, {State(kSsl, 2, "HEX:a000")}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSSLManagementForm>("StatusBar1");
    QVERIFY(page);
    Click(page.get(), "btnSet");
    QCOMPARE(sim.messages, QStringList{"Some items are empty."});
    QCOMPARE(sim.Sets(), QStringList{});
}

// A second Refresh while the first still reads is dropped: a late answer to it could overwrite
// what the user has chosen since.
void TestSafeguardSslMbaPages::sslRefreshWhileReadingDoesNothing()
{
    SecuritySim sim;
    // Every answer is delayed by 400 ms, so the first read is still running when Refresh is
    // clicked the second time.
    QVERIFY2(sim.Start({"--delay", "400"}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TSSLManagementForm>("StatusBar1");
    QVERIFY(page);
    Click(page.get(), "btnGet");
    QVERIFY(!Idle(page.get()));
    Click(page.get(), "btnGet");
    QTRY_VERIFY_WITH_TIMEOUT(Idle(page.get()), 5000);
    // Waits a further 100 ms after going idle, so a second read that started late would show up;
    // the count of one shows that the second click was dropped.
    QTest::qWait(100);
    QVERIFY(Idle(page.get()));
    QCOMPARE(sim.Reads(), 1);
}

void TestSafeguardSslMbaPages::mbaVlanNameOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("vlanSet");  // port 3 ticked besides the switch's 1 and 2
    // The switch holds c0, which is ports 1 and 2; ticking port 3 as well gives e0, counting bits
    // down from the top of the first octet.
    const QString ports = Vb(kMba, 5, "HEX:e0000000");
    // When the name is left as read, the first SET carries only the port list.
    QTest::newRow("name as read") << "guests" << ports;
    // A changed name goes in the same SET, ahead of the port list.
    QTest::newRow("name changed") << "voice" << Vb(kMba, 4, "STRING:\"voice\"") + u' ' + ports;
}

void TestSafeguardSslMbaPages::mbaVlanNameOnlyWhenChanged()
{
    QFETCH(QString, typed);
    QFETCH(QString, vlanSet);
    SecuritySim sim;
    QVERIFY2(sim.Start({}, {State(kMba, 4, "STRING:\"guests\""), State(kMba, 5, "HEX:c0000000")}),
             qPrintable(sim.agent.Error()));
    auto page = sim.Open<TMBAControlForm>("StatusBar1Panel0");
    QVERIFY(page);
    QCOMPARE(Find<QLineEdit>(page.get(), "edtName")->text(), QStringLiteral("guests"));
    QCOMPARE(TickedPorts(page.get()), (QList<int>{1, 2}));
    Type(page.get(), "edtName", typed);
    TickPorts(page.get(), {3});
    Click(page.get(), "SetBtn");
    // The second SET carries objects 1 and 2 together, and Set reads nothing back.
    QCOMPARE(sim.Sets(), (QStringList{vlanSet, Vb(kMba, 1, "INTEGER:1") + u' ' + Vb(kMba, 2, "INTEGER:1")}));
    QCOMPARE(sim.Reads(), 0);
}

void TestSafeguardSslMbaPages::mbaPasswordOnlyWhenChanged_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("shown");  // the password field after the switch holds "first123"
    QTest::newRow("masked") << "masked" << "********";
    QTest::newRow("hidden") << "empty" << "";
    QTest::newRow("verbatim") << "verbatim" << "first123";
}

// However the switch shows the password, Set leaves it alone until the user types a new one.
void TestSafeguardSslMbaPages::mbaPasswordOnlyWhenChanged()
{
    QFETCH(QString, mode);
    QFETCH(QString, shown);
    SecuritySim sim;
    // The option sets how the simulator returns the stored password on a read, which the data
    // table expects as masked, empty or exactly as stored.
    QVERIFY2(sim.Start({"--mba-password", mode}), qPrintable(sim.agent.Error()));
    auto page = sim.Open<TMBAControlForm>("StatusBar1Panel0");
    QVERIFY(page);
    auto* password = Find<QLineEdit>(page.get(), "edtPassWord");
    // The field echoes as a password in every mode.
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    const QString settings = Vb(kMba, 1, "INTEGER:2") + u' ' + Vb(kMba, 2, "INTEGER:2");
    Choose(page.get(), "Cbox_State", "enabled");
    Choose(page.get(), "Cbox_Method", "RADIUS");
    password->setText("first123");
    Click(page.get(), "SetBtn");
    // value(1) is the second SET of this press, the one with the settings. QList::value returns an
    // empty string when that entry is missing, so an absent SET fails the compare instead of
    // reading out of range.
    QCOMPARE(sim.Sets().value(1), settings + u' ' + Vb(kMba, 3, "STRING:\"first123\""));

    Click(page.get(), "BT_Get");
    // The read replaces the field's text with what the switch returns.
    QCOMPARE(password->text(), shown);
    sim.Mark();
    // Even in verbatim mode, where the field holds exactly first123, an untouched field is not
    // sent. Mark is called before each later Set so that index 1 again selects that press's
    // settings SET.
    Click(page.get(), "SetBtn");
    QCOMPARE(sim.Sets().value(1), settings);

    password->setText("n3wpass1");
    sim.Mark();
    Click(page.get(), "SetBtn");
    // A newly typed password is sent again, after the settings.
    QCOMPARE(sim.Sets().value(1), settings + u' ' + Vb(kMba, 3, "STRING:\"n3wpass1\""));
}

void TestSafeguardSslMbaPages::mbaDeleteReadsEverythingAgain()
{
    SecuritySim sim;
    QVERIFY2(sim.Start({}, {State(kMba, 4, "STRING:\"guests\""), State(kMba, 5, "HEX:c0000000")}),
             qPrintable(sim.agent.Error()));
    auto page = sim.Open<TMBAControlForm>("StatusBar1Panel0");
    QVERIFY(page);
    // Delete sends object 7 alone and then reads the page again.
    Click(page.get(), "DelBtn");
    QCOMPARE(sim.Sets(), QStringList{Vb(kMba, 7, "INTEGER:2")});
    // As Refresh reads: the VLAN, the delete state, the name as read, then the settings.
    const auto nulls = [](std::initializer_list<int> objects) {
        // Builds one GET's varbinds, each requested object with the value NULL. For example,
        // nulls({4, 5}) gives the .4.0=NULL and .5.0=NULL varbinds joined by a space.
        QStringList varbinds;
        for (int object : objects) varbinds << Vb(kMba, object, "NULL");
        return varbinds.join(u' ');
    };
    QCOMPARE(sim.Received("GET"), (QStringList{nulls({4, 5}), nulls({7}), nulls({4}), nulls({1, 2, 3})}));
    // After the delete the name is empty, no port is ticked and no message was raised.
    QCOMPARE(Find<QLineEdit>(page.get(), "edtName")->text(), QString());
    QCOMPARE(TickedPorts(page.get()), QList<int>{});
    QCOMPARE(sim.messages, QStringList{});
}

QTEST_MAIN(TestSafeguardSslMbaPages)
#include "test_safeguard_ssl_mba_pages.moc"
