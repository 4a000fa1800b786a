// The port trunk page against ksw-sim, driven through its buttons: Add makes a group and enables
// it in a second write, every refused input leaves the switch untouched, Set rewrites the
// selected group (keeping a state it cannot show), Delete sends the state alone, and a write the
// switch refuses leaves the page ready to start again.

#include <QComboBox>
#include <QLineEdit>
#include <QStatusBar>

#include "features/l2/port_trunk_form.h"
#include "l2_page_fixture.h"

namespace {

const QString kEntry = QStringLiteral("1.3.6.1.4.1.58126.11.101.2.2.9.3.1");
constexpr int kIndexColumn = 0;

QString Cell(int column, int group)
{
    return QStringLiteral("%1.%2.%3").arg(kEntry).arg(column).arg(group);
}

// One SET of the page's four written objects, as ksw-sim logs it.
QString GroupWrite(int group, int master, const QString& members, int type, int state)
{
    return QStringLiteral("%1=INTEGER:%2 %3=HEX:%4 %5=INTEGER:%6 %7=INTEGER:%8")
        .arg(Cell(3, group))
        .arg(master)
        .arg(Cell(4, group), members)
        .arg(Cell(6, group))
        .arg(type)
        .arg(Cell(7, group))
        .arg(state);
}

QStringList Group(int group, int master, const QString& members, int state)
{
    return {Cell(3, group), "i", QString::number(master), Cell(4, group), "x", members,
            Cell(6, group), "i", "2",                     Cell(7, group), "i", QString::number(state)};
}

struct TrunkPage {
    TPortTrunkForm* page;
    QxListView* List() const { return Child<QxListView>(page, "LV_PortTrunk"); }
    TStackingPortUitForm* Members() const { return Child<TStackingPortUitForm>(page, "MemberPortsPanel"); }
    void Fill(const QString& index, const QString& port, const QString& type, const QString& status,
              const QList<int>& members) const
    {
        Child<QLineEdit>(page, "ED_Index")->setText(index);
        Child<QLineEdit>(page, "PortEdit")->setText(port);
        auto* typeBox = Child<QComboBox>(page, "Combo_Type");
        typeBox->setCurrentIndex(typeBox->findText(type));
        auto* statusBox = Child<QComboBox>(page, "ComboBox1");
        statusBox->setCurrentIndex(statusBox->findText(status));
        Tick(Members(), members);
    }
    QString Status() const { return Child<QStatusBar>(page, "StatusBar1")->currentMessage(); }
};

}  // namespace

class TestPortTrunkForm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void addCreatesThenEnables_data();
    void addCreatesThenEnables();
    void addRefusesBeforeSending_data();
    void addRefusesBeforeSending();
    void setRewritesTheSelectedGroup();
    void setKeepsAStateLeftUnchosen();
    void deleteSendsTheStateAlone();
    void refusedBySwitch();

private:
    std::unique_ptr<L2PageFixture> fx_;
};

void TestPortTrunkForm::init()
{
    fx_.reset();  // its message-box hook goes before the next one comes
    fx_ = std::make_unique<L2PageFixture>();
    QVERIFY2(fx_->Start(), qPrintable(fx_->Error()));
}

void TestPortTrunkForm::addCreatesThenEnables_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("writes");
    const QString created = GroupWrite(3, 2, "70000000", 2, 4);
    QTest::newRow("enable") << "enable" << QStringList{created, GroupWrite(3, 2, "70000000", 2, 1)};
    QTest::newRow("disable") << "disable" << QStringList{created};
    QTest::newRow("status not chosen") << "" << QStringList{created};
}

void TestPortTrunkForm::addCreatesThenEnables()
{
    QFETCH(QString, status);
    QFETCH(QStringList, writes);
    auto page = fx_->Open<TPortTrunkForm>();
    const TrunkPage trunk{page.get()};
    const int mark = fx_->Sim().LogMark();
    trunk.Fill("3", "2", "static", status, {2, 3, 4});
    Click(page.get(), "BT_Set");

    QCOMPARE(fx_->TakeMessages(), QStringList{});
    QCOMPARE(fx_->Sim().Received("SET", mark), writes);
    // Read back: the group is there, as the switch keeps it.
    QCOMPARE(trunk.List()->RowCount(), 1);
    QCOMPARE(trunk.List()->RowTexts(0).mid(0, 5),
             (QStringList{"3", "2", "70000000", "static", writes.size() == 2 ? "enable" : "disable"}));
    QCOMPARE(Child<QLineEdit>(page.get(), "ED_Index")->text(), QString());
    QVERIFY(!Child<QPushButton>(page.get(), "SetBtn")->isEnabled());
}

void TestPortTrunkForm::addRefusesBeforeSending_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("members");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QList<int>>("membersAfter");
    // Group 5 (ports 15 and 16, master 15) exists in every row.
    const QList<int> two{1, 2};
    QTest::newRow("no index") << "" << "1" << "static" << two << "The index should not be empty." << two;
    QTest::newRow("index taken") << "5" << "1" << "static" << two << "The Index must be different!" << two;
    QTest::newRow("no master port") << "1" << "" << "static" << two << "The Port should not be empty." << two;
    QTest::newRow("master port 0") << "1" << "0" << "static" << two << "set valid master port" << two;
    QTest::newRow("master port beyond the unit") << "1" << "17" << "static" << two << "set valid master port" << two;
    QTest::newRow("master port of twenty digits")
        << "1" << "18446744073709551617" << "static" << two << "set valid master port" << two;
    QTest::newRow("no trunk type") << "1" << "1" << "" << two << "Please choose trunk type." << two;
    QTest::newRow("master port of another group")
        << "1" << "15" << "static" << QList<int>{15, 14} << "The master port must be different!" << QList<int>{14, 15};
    QTest::newRow("master port not a member") << "1" << "3" << "lacp" << two << "Master port must be checked." << two;
    QTest::newRow("one member") << "1" << "1" << "static" << QList<int>{1} << "You must choose at least two members!"
                                << QList<int>{1};
    // The ninth box ticked is unticked again.
    QTest::newRow("nine members") << "1" << "1" << "lacp" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                                  << "The trunk member can't over eight!" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
}

void TestPortTrunkForm::addRefusesBeforeSending()
{
    QFETCH(QString, index);
    QFETCH(QString, port);
    QFETCH(QString, type);
    QFETCH(QList<int>, members);
    QFETCH(QString, message);
    QFETCH(QList<int>, membersAfter);
    QVERIFY(fx_->SetOnSwitch(Group(5, 15, "00030000", 4)));
    auto page = fx_->Open<TPortTrunkForm>();
    const TrunkPage trunk{page.get()};
    QCOMPARE(trunk.List()->RowCount(), 1);
    const int mark = fx_->Sim().LogMark();
    trunk.Fill(index, port, type, "enable", members);
    Click(page.get(), "BT_Set");

    QCOMPARE(fx_->TakeMessages(), QStringList{message});
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{});
    QCOMPARE(Ticked(trunk.Members()), membersAfter);
}

void TestPortTrunkForm::setRewritesTheSelectedGroup()
{
    QVERIFY(fx_->SetOnSwitch(Group(2, 1, "C0000000", 4)));
    auto page = fx_->Open<TPortTrunkForm>();
    const TrunkPage trunk{page.get()};
    ClickRow(trunk.List(), 0);
    // The row shows in the editors: the index locked, the master port, its members and state.
    QVERIFY(!Child<QLineEdit>(page.get(), "ED_Index")->isEnabled());
    QCOMPARE(Child<QLineEdit>(page.get(), "PortEdit")->text(), QString("1"));
    QCOMPARE(Ticked(trunk.Members()), (QList<int>{1, 2}));
    QCOMPARE(Child<QComboBox>(page.get(), "ComboBox1")->currentText(), QString("disable"));
    QVERIFY(!Child<QPushButton>(page.get(), "BT_Set")->isEnabled());

    const int mark = fx_->Sim().LogMark();
    Tick(trunk.Members(), {1, 2, 3});
    Child<QLineEdit>(page.get(), "PortEdit")->setText("3");
    Child<QComboBox>(page.get(), "ComboBox1")->setCurrentIndex(0);  // enable
    Click(page.get(), "SetBtn");
    QCOMPARE(fx_->TakeMessages(), QStringList{});
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{GroupWrite(2, 3, "e0000000", 2, 1)});
    QCOMPARE(trunk.List()->RowTexts(0).mid(1, 4), (QStringList{"3", "E0000000", "static", "enable"}));
    QVERIFY(Child<QLineEdit>(page.get(), "ED_Index")->isEnabled());
}

void TestPortTrunkForm::setKeepsAStateLeftUnchosen()
{
    QVERIFY(fx_->SetOnSwitch(Group(4, 9, "00C00000", 4)));
    auto page = fx_->Open<TPortTrunkForm>();
    const TrunkPage trunk{page.get()};
    ClickRow(trunk.List(), 0);
    // A state cell "Status" cannot show leaves it unchosen; Set then sends the state as read.
    Child<QComboBox>(page.get(), "ComboBox1")->setCurrentIndex(-1);
    const int mark = fx_->Sim().LogMark();
    Click(page.get(), "SetBtn");
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{GroupWrite(4, 9, "00c00000", 2, 2)});
}

void TestPortTrunkForm::deleteSendsTheStateAlone()
{
    QVERIFY(fx_->SetOnSwitch(Group(1, 5, "0C000000", 4)));
    QVERIFY(fx_->SetOnSwitch(Group(2, 7, "03000000", 4)));
    auto page = fx_->Open<TPortTrunkForm>();
    const TrunkPage trunk{page.get()};
    QVERIFY(!Child<QPushButton>(page.get(), "BT_Delete")->isEnabled());  // nothing selected

    const int mark = fx_->Sim().LogMark();
    ClickRow(trunk.List(), RowWith(trunk.List(), kIndexColumn, "2"));
    Click(page.get(), "BT_Delete");
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{Cell(7, 2) + "=INTEGER:6"});
    QCOMPARE(trunk.List()->RowCount(), 1);
    QCOMPARE(trunk.List()->Cell(0, kIndexColumn), QString("1"));

    // The objects left out of the delete are written again by the next Add.
    const int next = fx_->Sim().LogMark();
    trunk.Fill("2", "8", "lacp", "disable", {7, 8});
    Click(page.get(), "BT_Set");
    QCOMPARE(fx_->Sim().Received("SET", next), QStringList{GroupWrite(2, 8, "03000000", 3, 4)});
}

void TestPortTrunkForm::refusedBySwitch()
{
    QVERIFY(fx_->SetOnSwitch(Group(1, 1, "C0000000", 4)));
    auto page = fx_->Open<TPortTrunkForm>();
    const TrunkPage trunk{page.get()};
    const int mark = fx_->Sim().LogMark();
    // Port 2 belongs to group 1 already: the switch refuses the new group.
    trunk.Fill("2", "3", "static", "enable", {2, 3});
    Click(page.get(), "BT_Set");

    QCOMPARE(fx_->TakeMessages(), QStringList{});
    QCOMPARE(fx_->Sim().Received("SET", mark), QStringList{GroupWrite(2, 3, "60000000", 2, 4)});
    QVERIFY2(trunk.Status().startsWith("Set: ") && !trunk.Status().contains("Ok!"), qPrintable(trunk.Status()));
    QCOMPARE(Child<QLineEdit>(page.get(), "PortEdit")->text(), QString());
    QCOMPARE(Ticked(trunk.Members()), QList<int>{});
    QVERIFY(Child<QPushButton>(page.get(), "BT_Set")->isEnabled());
    Click(page.get(), "BT_Get");
    QCOMPARE(trunk.List()->RowCount(), 1);
}

QTEST_MAIN(TestPortTrunkForm)
#include "test_port_trunk_form.moc"
