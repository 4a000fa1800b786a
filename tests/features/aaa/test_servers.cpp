// The server group, server information and server control pages against ksw-sim: what each
// write carries, the groups that stay, the key that goes back only when typed, and a server
// joining a group.

#include "feature_page_fixture.h"
#include "features/aaa/aaa_server_control_form.h"
#include "features/aaa/server_group_form.h"
#include "features/aaa/server_information_form.h"

using namespace featuretest;

namespace {

// Prefix of the server group table. Group Add and Delete write its column 18, indexed by what
// NameIndex returns for the group name.
const QString kGroups = "1.3.6.1.4.1.58126.12.5.9.1";
// Prefix of the server information table. Its instance is the server's address followed by the
// protocol combo item plus one.
const QString kServers = "1.3.6.1.4.1.58126.12.5.10.1";
// Prefix of the server control table. Its column 4 carries the operation combo item plus one.
const QString kControl = "1.3.6.1.4.1.58126.12.5.12.1";
// The one message the group page shows when Delete is pressed on a built-in group.
const QString kDefault = "Default Server Group can not be deleted.";

}  // namespace

class TestServers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void groupAddSendsTheRowStatusAlone();
    void builtInGroupsAreNotDeleted_data();
    void builtInGroupsAreNotDeleted();
    void serverAddLeavesEmptyFieldsOut_data();
    void serverAddLeavesEmptyFieldsOut();
    void serverKeyGoesBackOnlyWhenTyped();
    void serverControlChecksThenWritesOnce_data();
    void serverControlChecksThenWritesOnce();

private:
    // Started once in initTestCase and shared by every test, so a change one test makes to the
    // switch stays for the tests after it. This is why the control test takes out again any server
    // it adds.
    SimFixture fixture_;
};

void TestServers::initTestCase()
{
    // No page can be opened without a running ksw-sim, so a failed start is reported with the
    // simulator's own error text.
    QVERIFY2(fixture_.Start(), qPrintable(fixture_.sim.Error()));
}

void TestServers::groupAddSendsTheRowStatusAlone()
{
    auto page = fixture_.Open<TServerGroupForm>("Memo1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView2");
    Find<QLineEdit>(page.get(), "edtServerName")->setText("ops");
    // The mark makes Received count only what the Add click sends, not the page's opening reads.
    int mark = fixture_.sim.LogMark();
    Click(page.get(), "AddButton");
    // Exactly one SET, holding only the row-status column with 4 (createAndGo). No server slot is
    // sent for a new group.
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{kGroups + ".18." + NameIndex("ops") + "=INTEGER:4"});
    QVERIFY(Column(view, 0).contains("ops"));
    // The Static label shows the list's row count, so it must follow the added group.
    QCOMPARE(Find<QLabel>(page.get(), "Static")->text(), QString::number(view->RowCount()));

    QVERIFY(SelectRow(view, "ops"));
    QVERIFY(!Find<QPushButton>(page.get(), "AddButton")->isEnabled());
    QCOMPARE(Find<QLineEdit>(page.get(), "edtIP1")->text(), "0.0.0.0");
    QVERIFY(!Find<QLineEdit>(page.get(), "edtIP1")->isEnabled());
    mark = fixture_.sim.LogMark();
    Click(page.get(), "DeleteButton");
    // Delete sends the same row-status column alone, now with 6.
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{kGroups + ".18." + NameIndex("ops") + "=INTEGER:6"});
    QVERIFY(!Column(view, 0).contains("ops"));
    // Neither the Add nor the Delete showed any message box.
    QCOMPARE(messages.texts, QStringList{});
}

void TestServers::builtInGroupsAreNotDeleted_data()
{
    QTest::addColumn<QString>("name");
    // The switch's own groups, and their names in other cases, which Delete refuses alike: Add
    // refuses them all, so no group is made that could not be deleted.
    for (const char* name : {"RADIUS", "TACACS+", "XTACACS", "radius", "Tacacs+", "tacacs-plus"}) QTest::newRow(name) << name;
}

void TestServers::builtInGroupsAreNotDeleted()
{
    QFETCH(QString, name);
    auto page = fixture_.Open<TServerGroupForm>("Memo1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView2");
    const QStringList before = Column(view, 0);
    int mark = fixture_.sim.LogMark();
    Find<QLineEdit>(page.get(), "edtServerName")->setText(name);
    Click(page.get(), "AddButton");
    // Every name, whatever its case, is refused with the duplicate-name message before anything is
    // sent. The list and the switch stay as they were.
    QCOMPARE(messages.texts, QStringList{"Has already a record with the same Server Group Name. Please change it."});
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{});
    QCOMPARE(Column(view, 0), before);
    // A name that differs from a built-in group only in case has no row of its own. Only names
    // already in the list go on to the Delete check.
    if (!before.contains(name)) return;

    messages.texts.clear();
    QVERIFY(SelectRow(view, name));
    mark = fixture_.sim.LogMark();
    Click(page.get(), "DeleteButton");
    // Delete on a built-in row shows kDefault and sends no SET.
    QCOMPARE(messages.texts, QStringList{kDefault});
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{});
    QCOMPARE(Column(view, 0), before);
}

void TestServers::serverAddLeavesEmptyFieldsOut_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("protocol");  // combo item, -1 none
    QTest::addColumn<QStringList>("fields");  // port, key, time-out, retry count
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("set");  // varbinds after the columns' OIDs ("3=INTEGER:1812 ..."); empty: none

    // Key and time-out typed empty leave columns 4 and 5 out. Protocol item 3 makes the instance
    // 10.1.1.5.4, so the first varbind is kServers.3.10.1.1.5.4=INTEGER:1812.
    QTest::newRow("empty key and time-out") << "10.1.1.5" << 3 << QStringList{"1812", "", "", "3"} << ""
                                            << "3=INTEGER:1812 6=INTEGER:3 7=INTEGER:4";
    // With every field typed, the key goes as a quoted STRING in column 4. The row-status column 7
    // with 4 still comes last.
    QTest::newRow("every field") << "10.1.1.6" << 0 << QStringList{"49", "k1", "10", "2"} << ""
                                 << "3=INTEGER:49 4=STRING:\"k1\" 5=INTEGER:10 6=INTEGER:2 7=INTEGER:4";
    QTest::newRow("no address") << "" << 0 << QStringList{"49", "", "", ""} << "Server IP must be set." << "";
    QTest::newRow("three parts") << "10.1.1" << 0 << QStringList{"49", "", "", ""} << "Server IP is not valid." << "";
    QTest::newRow("no protocol") << "10.1.1.7" << -1 << QStringList{"49", "", "", ""} << "Protocol must be set." << "";
    QTest::newRow("known server")
        << "10.90.90.31" << 0 << QStringList{"49", "", "", ""}
        << "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol." << "";
}

void TestServers::serverAddLeavesEmptyFieldsOut()
{
    QFETCH(QString, address);
    QFETCH(int, protocol);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    QFETCH(QString, set);
    auto page = fixture_.Open<TServerInformationForm>("StatusBar1");
    QVERIFY(page);
    MessageBoxes messages;
    Find<QLineEdit>(page.get(), "IPEdit")->setText(address);
    Find<QComboBox>(page.get(), "ProtocolComboBox")->setCurrentIndex(protocol);
    const char* edits[] = {"PortEdit", "KeyEdit", "TimeoutEdit", "RetryCEdit"};
    for (int i = 0; i < 4; ++i) Find<QLineEdit>(page.get(), edits[i])->setText(fields[i]);
    // Counted before the click: a refused Add must leave the list as it was, and an accepted one
    // adds one row.
    const int rowsBefore = Find<QxListView>(page.get(), "ListView1")->RowCount();
    const int mark = fixture_.sim.LogMark();
    Click(page.get(), "AddButton");

    QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    QStringList expected;
    // The protocol item plus one is appended to the address, so item 0 becomes .1. The -1 of an
    // unset combo becomes .0, which only rows expecting no SET use.
    const QString instance = address + "." + QString::number(protocol + 1);
    // Each "column=value" pair becomes prefix.column.instance=value. SkipEmptyParts turns an empty
    // set into no varbinds at all.
    for (const QString& varbind : set.split(' ', Qt::SkipEmptyParts))
        expected << kServers + "." + varbind.section('=', 0, 0) + "." + instance + "=" + varbind.section('=', 1);
    // All varbinds of an accepted Add arrive in one SET, space-joined in the order the data row
    // lists them.
    QCOMPARE(fixture_.sim.Received("SET", mark), set.isEmpty() ? QStringList{} : QStringList{expected.join(' ')});
    QCOMPARE(Find<QxListView>(page.get(), "ListView1")->RowCount(), rowsBefore + (set.isEmpty() ? 0 : 1));
}

// The switch's key is shown masked; an edit that does not type one leaves it as it is.
void TestServers::serverKeyGoesBackOnlyWhenTyped()
{
    auto page = fixture_.Open<TServerInformationForm>("StatusBar1");
    QVERIFY(page);
    auto* view = Find<QxListView>(page.get(), "ListView1");
    auto* key = Find<QLineEdit>(page.get(), "KeyEdit");
    const QString instance = "10.90.90.30.3";
    QVERIFY(SelectRow(view, "10.90.90.30"));
    // The selected server's key is in the edit but masked, and the list's column 3 stays hidden.
    QCOMPARE(key->echoMode(), QLineEdit::Password);
    QCOMPARE(key->text(), "secret30");
    QVERIFY(view->isColumnHidden(3));

    Find<QLineEdit>(page.get(), "TimeoutEdit")->setText("9");
    int mark = fixture_.sim.LogMark();
    // An edit with no key typed sends port, time-out and retry count (columns 3, 5 and 6) in one
    // SET. It sends no key column 4 and no row-status column 7.
    Click(page.get(), "EditButton");
    QCOMPARE(fixture_.sim.Received("SET", mark),
             QStringList{kServers + ".3." + instance + "=INTEGER:49 " + kServers + ".5." + instance + "=INTEGER:9 " +
                         kServers + ".6." + instance + "=INTEGER:2"});

    QVERIFY(SelectRow(view, "10.90.90.30"));
    // Selecting the row again shows the key read from the switch, the same as before the edit.
    QCOMPARE(key->text(), "secret30");  // unchanged on the switch
    key->clear();
    // The new key is typed key by key, as a user enters it, rather than set on the edit.
    QTest::keyClicks(key, "newkey");
    mark = fixture_.sim.LogMark();
    Click(page.get(), "EditButton");
    // Only the key's varbind is checked here. The rest of this SET is the same kind of edit as the
    // one above.
    QVERIFY(fixture_.sim.Received("SET", mark).value(0).contains(kServers + ".4." + instance + "=STRING:\"newkey\""));

    QVERIFY(SelectRow(view, "10.90.90.30"));
    mark = fixture_.sim.LogMark();
    Click(page.get(), "DeleteButton");
    // Delete sends the row-status column 7 alone with 6, and the server leaves the list.
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{kServers + ".7." + instance + "=INTEGER:6"});
    QVERIFY(!Column(view, 0).contains("10.90.90.30"));
}

void TestServers::serverControlChecksThenWritesOnce_data()
{
    QTest::addColumn<QStringList>("inputs");  // group, address, protocol item, operation item
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");  // the status bar's start afterwards
    QTest::addColumn<QString>("slot1");  // the group's first slot on the server group page (RADIUS without one)

    QTest::newRow("no group") << QStringList{"", "10.90.90.31", "0", "0"} << "Please input Server Group Name." << ""
                              << "0.0.0.0";
    QTest::newRow("no address") << QStringList{"RADIUS", "", "0", "0"} << "Please input Server IP Address." << ""
                                << "0.0.0.0";
    QTest::newRow("bad address") << QStringList{"RADIUS", "10.90.90", "0", "0"} << "Server IP Address is not valid." << ""
                                 << "0.0.0.0";
    QTest::newRow("no protocol") << QStringList{"RADIUS", "10.90.90.31", "-1", "0"}
                                 << "Please choose Server Authentication Protocol." << "" << "0.0.0.0";
    QTest::newRow("no operation") << QStringList{"RADIUS", "10.90.90.31", "0", "-1"} << "Please choose Operate." << ""
                                  << "0.0.0.0";
    // The switch does not know this server. The Set is still sent, and the switch's refusal shows
    // as a status starting "Set: " with no "Ok!".
    QTest::newRow("unknown server refused") << QStringList{"RADIUS", "10.9.9.9", "3", "0"} << "" << "Set: " << "0.0.0.0";
    // A built-in group takes servers of its own protocol: the TACACS server into TACACS.
    QTest::newRow("add") << QStringList{"TACACS", "10.90.90.31", "0", "0"} << "" << "Set: Ok!" << "10.90.90.31";
    // RADIUS takes no server of protocol item 0, so the switch answers Inconsistent Value and the
    // group's first slot stays 0.0.0.0.
    QTest::newRow("add to another protocol's group") << QStringList{"RADIUS", "10.90.90.31", "0", "0"} << ""
                                                     << "Set: (SNMP) Cannot create/set variable, Inconsistent Value!"
                                                     << "0.0.0.0";
}

void TestServers::serverControlChecksThenWritesOnce()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QFETCH(QString, slot1);
    auto page = fixture_.Open<TAAASrvCtrlForm>("stbResult");
    QVERIFY(page);
    MessageBoxes messages;
    Find<QLineEdit>(page.get(), "edtSrvGrpName")->setText(inputs[0]);
    Find<QLineEdit>(page.get(), "edtSrvIP")->setText(inputs[1]);
    Find<QComboBox>(page.get(), "cbxAuthPtcl")->setCurrentIndex(inputs[2].toInt());
    Find<QComboBox>(page.get(), "cbxOper")->setCurrentIndex(inputs[3].toInt());
    const int mark = fixture_.sim.LogMark();
    Click(page.get(), "btnSet");

    QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    // The one varbind an accepted Set sends. For the "add" row it is
    // kControl.4.<NameIndex("TACACS")>.10.90.90.31.1=INTEGER:1.
    const QString varbind = QString("%1.4.%2.%3.%4=INTEGER:%5")
                                .arg(kControl, NameIndex(inputs[0]), inputs[1])
                                .arg(inputs[2].toInt() + 1)
                                .arg(inputs[3].toInt() + 1);
    QCOMPARE(fixture_.sim.Received("SET", mark), message.isEmpty() ? QStringList{varbind} : QStringList{});
    // The page reads nothing back after Set: no GET or GETNEXT follows the click.
    QCOMPARE(fixture_.sim.Received("GET", mark).size() + fixture_.sim.Received("GETNEXT", mark).size(), 0);
    const QString bar = TextOf(Find<QWidget>(page.get(), "stbResult"));
    // The status must start with the expected text. Unless that text is the success one, "Ok!"
    // must not appear anywhere in it.
    if (!shown.isEmpty()) QVERIFY2(bar.startsWith(shown) && (shown.endsWith("Ok!") || !bar.contains("Ok!")), qPrintable(bar));

    auto groups = fixture_.Open<TServerGroupForm>("Memo1");
    QVERIFY(groups);
    // The group page shows what the switch now holds. Rows with no group name look at RADIUS
    // instead.
    QVERIFY(SelectRow(Find<QxListView>(groups.get(), "ListView2"), inputs[0].isEmpty() ? QStringLiteral("RADIUS") : inputs[0]));
    QCOMPARE(Find<QLineEdit>(groups.get(), "edtIP1")->text(), slot1);
    if (slot1 != "0.0.0.0") {
        // Taken out again, so the next rows start from an empty group.
        Find<QComboBox>(page.get(), "cbxOper")->setCurrentIndex(1);
        Click(page.get(), "btnSet");
        QVERIFY(TextOf(Find<QWidget>(page.get(), "stbResult")).startsWith("Set: Ok!"));
    }
}

QTEST_MAIN(TestServers)
#include "test_servers.moc"
