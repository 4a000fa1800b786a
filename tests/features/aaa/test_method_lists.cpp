// The login and enable method list pages against ksw-sim: what Add, Edit and Delete write for
// the methods shown, the question about methods after local or none, the server groups a
// selection keeps, and the default list that stays.

#include "feature_page_fixture.h"
#include "snmp_tools.h"
#include "features/aaa/method_list_form.h"

using namespace featuretest;

namespace {

// Drives the login and enable method-list pages of the client against a simulated switch and
// checks the SNMP SETs that Add, Edit and Delete produce. Each test opens a page through the
// shared fixture, fills in the widgets by object name, takes a log mark on the simulator, clicks a
// button, then compares the message boxes raised, the SETs logged after the mark, the list view
// and the status bar. One fixture serves every slot, so rows and lists created by earlier tests
// stay on the simulator for later ones.
const QString kLogin = "1.3.6.1.4.1.58126.12.5.3.1";
const QString kEnable = "1.3.6.1.4.1.58126.12.5.4.1";
const char* const kLoginTypes[] = {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"};
const char* const kLoginGroups[] = {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"};
const char* const kEnableTypes[] = {"Type1ComboBox", "Type2ComboBox", "Type3ComboBox", "Type4ComboBox"};
const char* const kEnableGroups[] = {"ServerGroupEdit1", "ServerGroupEdit2", "ServerGroupEdit3", "ServerGroupEdit4"};

// Picks method k's type as the user does (-1 leaves it empty).
void ChooseType(const QWidget* page, const char* combo, int item)
{
    auto* box = Find<QComboBox>(page, combo);
    box->setCurrentIndex(item);
    // Only activated runs the page's handlers that react to a user pick, since setCurrentIndex
    // alone does not emit it; -1 just clears the combo without notifying the page.
    if (item >= 0) emit box->activated(item);
}

// Builds a full column instance as entry, column, then the index NameIndex derives from the list's
// name; for example, Cell(kLogin, 3, "groups") gives kLogin + ".3." + NameIndex("groups").
QString Cell(const QString& entry, int column, const QString& list)
{
    return QString("%1.%2.%3").arg(entry).arg(column).arg(NameIndex(list));
}

}  // namespace

class TestMethodLists : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void addWritesTheMethodsShown_data();
    void addWritesTheMethodsShown();
    void editKeepsTheGroupsRead();
    void deleteSendsTheFirstTypeThenDestroy();

private:
    // Started once in initTestCase and shared by every slot, so the simulator keeps what each test
    // wrote.
    SimFixture fixture_;
};

void TestMethodLists::initTestCase()
{
    // Every later test talks to this simulator, so nothing can run if it fails to start.
    QVERIFY2(fixture_.Start(), qPrintable(fixture_.sim.Error()));
    // The methods name the server groups "G1" and "G2", which the switch must hold.
    const ToolRun made = runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), QStringLiteral("127.0.0.1:%1").arg(fixture_.sim.Port()))
                                                    << "1.3.6.1.4.1.58126.12.5.9.1.18.2.71.49" << "i" << "4"
                                                    << "1.3.6.1.4.1.58126.12.5.9.1.18.2.71.50" << "i" << "4");
    // Without these rows the server-group cases would depend on groups the simulator may not have.
    QVERIFY2(made.ok(), qPrintable(made.err));
}

void TestMethodLists::addWritesTheMethodsShown_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QList<int>>("types");  // combo items of methods 1 to 4, -1 empty
    QTest::addColumn<QString>("group1");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<QStringList>("boxes");
    // Each varbind is column:TYPE:value, for example 3:STRING:"G1", separated by single spaces.
    QTest::addColumn<QString>("set");  // varbinds after the list's name; empty: no set

    const QString question =
        "Method(s) after method local and none is(are) ineffective. Do you want to change your configurations?";
    // The rows show method 1 in column 2 and its group in column 3, and method 2 in column 4 and
    // its group in column 5; 10:INTEGER:4 ends every write.
    QTest::newRow("TACACS, local, RADIUS answered No")
        << false << QList<int>{0, 5, 3, -1} << "" << QList<bool>{false} << QStringList{question}
        << "2:INTEGER:1 4:INTEGER:6 10:INTEGER:4";
    // With the answer Yes the page goes back for changes, so nothing is written and no list
    // appears.
    QTest::newRow("TACACS, local, RADIUS answered Yes")
        << false << QList<int>{0, 5, 3, -1} << "" << QList<bool>{true} << QStringList{question} << "";
    // No question here: the item-7 methods are left out and only method 1 is written.
    QTest::newRow("only other after local") << false << QList<int>{5, 7, -1, 7} << "" << QList<bool>{} << QStringList{}
                                            << "2:INTEGER:6 10:INTEGER:4";
    QTest::newRow("none, local answered No") << false << QList<int>{6, 5, -1, -1} << "" << QList<bool>{false}
                                             << QStringList{question} << "2:INTEGER:8 10:INTEGER:4";
    QTest::newRow("server group G1") << false << QList<int>{4, -1, -1, -1} << "G1" << QList<bool>{} << QStringList{}
                                     << "2:INTEGER:5 3:STRING:\"G1\" 10:INTEGER:4";
    // A group typed for a non-server-group method is not sent.
    QTest::newRow("TACACS leaves the group out") << false << QList<int>{0, -1, -1, -1} << "G1" << QList<bool>{}
                                                 << QStringList{} << "2:INTEGER:1 10:INTEGER:4";
    QTest::newRow("server group without a name")
        << false << QList<int>{4, -1, -1, -1} << "" << QList<bool>{} << QStringList{"Method1 Server Group must be set."}
        << "";
    QTest::newRow("enable: local-enable, RADIUS answered No")
        << true << QList<int>{5, 3, -1, -1} << "" << QList<bool>{false} << QStringList{question}
        << "2:INTEGER:7 10:INTEGER:4";
    QTest::newRow("enable: server group without a name")
        << true << QList<int>{4, -1, -1, -1} << "" << QList<bool>{} << QStringList{"Enable Method1 Server Group must be set."}
        << "";
}

void TestMethodLists::addWritesTheMethodsShown()
{
    QFETCH(bool, enable);
    QFETCH(QList<int>, types);
    QFETCH(QString, group1);
    QFETCH(QList<bool>, answers);
    QFETCH(QStringList, boxes);
    QFETCH(QString, set);
    // Held as the base form so the rest of the test drives either page the same way.
    std::unique_ptr<TMethodListForm> page;
    if (enable)
        page = fixture_.Open<TEnableMethodForm>("StatusBar1");
    else
        page = fixture_.Open<TLoginMethodListForm>("StatusBar1");
    QVERIFY(page);
    const QString entry = enable ? kEnable : kLogin;
    // Static across data rows, so each row names a fresh list (list1, list2, ...) and no row
    // collides with a list an earlier row left on the simulator.
    static int added = 0;
    const QString list = QStringLiteral("list%1").arg(++added);
    MessageBoxes messages;
    // Queued answers are consumed by the message boxes in the order they appear.
    messages.answers.assign(answers.begin(), answers.end());

    Find<QLineEdit>(page.get(), enable ? "NameEdit" : "ListnameEdit")->setText(list);
    for (int k = 0; k < 4; ++k) ChooseType(page.get(), (enable ? kEnableTypes : kLoginTypes)[k], types[k]);
    Find<QLineEdit>(page.get(), (enable ? kEnableGroups : kLoginGroups)[0])->setText(group1);
    // Marked just before Add, so traffic from opening the page and filling it in is not compared.
    const int mark = fixture_.sim.LogMark();
    Click(page.get(), "AddButton");

    QCOMPARE(messages.texts, boxes);
    QStringList expected;
    for (const QString& varbind : set.split(' ', Qt::SkipEmptyParts))
        expected << Cell(entry, varbind.section(':', 0, 0).toInt(), list) + "=" + varbind.section(':', 1);
    // All varbinds of a row are expected in a single logged SET, joined by spaces; an empty set
    // means no SET at all.
    QCOMPARE(fixture_.sim.Received("SET", mark), set.isEmpty() ? QStringList{} : QStringList{expected.join(' ')});
    // What the page shows afterwards is what the switch holds.
    auto* view = Find<QxListView>(page.get(), "ListView1");
    // The list shows up only in rows that expect a write, so refused or answered-Yes adds leave
    // the view without it.
    QCOMPARE(Column(view, 0).contains(list), !set.isEmpty());
    // Every row, including the refused ones, expects the status bar to contain "Ok!".
    QVERIFY2(TextOf(Find<QWidget>(page.get(), "StatusBar1")).contains("Ok!"),
             qPrintable(TextOf(Find<QWidget>(page.get(), "StatusBar1"))));
}

// A selected list shows the groups the switch holds and an Edit sends them back as they are;
// only a type the user changes empties its group, and an empty group is refused.
void TestMethodLists::editKeepsTheGroupsRead()
{
    auto page = fixture_.Open<TLoginMethodListForm>("StatusBar1");
    QVERIFY(page);
    MessageBoxes messages;
    Find<QLineEdit>(page.get(), "ListnameEdit")->setText("groups");
    ChooseType(page.get(), kLoginTypes[0], 4);
    ChooseType(page.get(), kLoginTypes[1], 4);
    Find<QLineEdit>(page.get(), kLoginGroups[0])->setText("G1");
    Find<QLineEdit>(page.get(), kLoginGroups[1])->setText("G2");
    Click(page.get(), "AddButton");
    auto* view = Find<QxListView>(page.get(), "ListView1");
    // Selecting the row loads the page's fields from what the switch holds for that list.
    QVERIFY(SelectRow(view, "groups"));
    QCOMPARE(Find<QLineEdit>(page.get(), kLoginGroups[0])->text(), "G1");
    QVERIFY(Find<QLineEdit>(page.get(), kLoginGroups[0])->isEnabled());
    // Method 3 is empty, so its group field stays disabled.
    QVERIFY(!Find<QLineEdit>(page.get(), kLoginGroups[2])->isEnabled());

    int mark = fixture_.sim.LogMark();
    Click(page.get(), "EditButton");
    const QStringList keptGroups = {Cell(kLogin, 2, "groups") + "=INTEGER:5", Cell(kLogin, 3, "groups") + "=STRING:\"G1\"",
                                    Cell(kLogin, 4, "groups") + "=INTEGER:5", Cell(kLogin, 5, "groups") + "=STRING:\"G2\""};
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{keptGroups.join(' ')});

    // The user moves method 2 away from server-group and back: its old group goes.
    QVERIFY(SelectRow(view, "groups"));
    ChooseType(page.get(), kLoginTypes[1], 0);
    ChooseType(page.get(), kLoginTypes[1], 4);
    QCOMPARE(Find<QLineEdit>(page.get(), kLoginGroups[1])->text(), "");
    mark = fixture_.sim.LogMark();
    Click(page.get(), "EditButton");
    QCOMPARE(messages.texts, QStringList{"Method2 Server Group must be set."});
    // The refused Edit writes nothing.
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{});

    // A list whose methods are all other or empty has nothing to write.
    QVERIFY(SelectRow(view, "groups"));
    for (const char* combo : kLoginTypes) ChooseType(page.get(), combo, 7);
    Click(page.get(), "EditButton");
    // The mark from the refused Edit still holds, so this covers both Edits sending nothing.
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{});
    QVERIFY(TextOf(Find<QWidget>(page.get(), "StatusBar1")).startsWith("Set: No method to set"));
}

void TestMethodLists::deleteSendsTheFirstTypeThenDestroy()
{
    auto page = fixture_.Open<TLoginMethodListForm>("StatusBar1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    auto* del = Find<QPushButton>(page.get(), "DeleteButton");
    QVERIFY(SelectRow(view, "default"));
    QVERIFY(Find<QPushButton>(page.get(), "EditButton")->isEnabled());
    // The default list can be edited but never deleted.
    QVERIFY(!del->isEnabled());

    // Unselected, the page keeps the row's state shown; a new list needs createAndGo.
    view->ClearSelection();
    Find<QLineEdit>(page.get(), "ListnameEdit")->setText("gone");
    ChooseType(page.get(), kLoginTypes[0], 2);
    Click(page.get(), "AddButton");
    // Without createAndGo in the row-state combo the Add is refused before any SET.
    QCOMPARE(messages.texts, QStringList{"Row State must be createAndGo."});
    messages.texts.clear();
    Find<QComboBox>(page.get(), "RowComboBox")->setCurrentText("createAndGo");
    Click(page.get(), "AddButton");
    QVERIFY(SelectRow(view, "gone"));
    QVERIFY(del->isEnabled());
    const int mark = fixture_.sim.LogMark();
    // Clicked directly because the button is already confirmed enabled; no confirmation box is
    // answered or expected.
    del->click();
    QCOMPARE(fixture_.sim.Received("SET", mark),
             QStringList{Cell(kLogin, 2, "gone") + "=INTEGER:3 " + Cell(kLogin, 10, "gone") + "=INTEGER:6"});
    QVERIFY(!Column(view, 0).contains("gone"));
    // Deleting another list leaves the default list in place.
    QVERIFY(Column(view, 0).contains("default"));
    QCOMPARE(messages.texts, QStringList{});
}

QTEST_MAIN(TestMethodLists)
#include "test_method_lists.moc"
