// The static VLAN page against ksw-sim: Add sends one set with exactly the name and the egress
// and untagged ports ticked (never the forbidden ones) and refuses a VLAN ID that is not 1 to
// 4094; Set sends the egress, forbidden and untagged ports and the status as four sets in that
// order and stops at the first the switch refuses; Delete destroys the selected VLAN only; the
// editors follow the selection; nothing is written and the page does not close while a read runs.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "binding/listview.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/vlan/vlan_static_form.h"
#include "vlan_page_fixture.h"

using namespace vlantest;

namespace {

enum Tab { Egress, Forbidden, Untagged };

QString Cell(int column, int vlan)
{
    return QStringLiteral("%1.%2.%3").arg(kStatic).arg(column).arg(vlan);
}

QString Ports(int column, int vlan, const char* hex)
{
    return Cell(column, vlan) + QStringLiteral("=HEX:") + QLatin1String(hex);
}

struct StaticPage {
    StaticPage() : page(OpenPage<TVlanStaticForm>()) {}

    bool Ready() { return WaitForOk(Memo(), 2); }
    QPlainTextEdit* Memo() const { return Find<QPlainTextEdit>(page.get(), "Memo1"); }
    QxListView* List() const { return Find<QxListView>(page.get(), "LV_dot1qVlanStaticEntry"); }
    QLineEdit* VlanId() const { return Find<QLineEdit>(page.get(), "ED_VLANID"); }
    QLineEdit* Name() const { return Find<QLineEdit>(page.get(), "ED_VLANName"); }
    QTabWidget* Tabs() const { return Find<QTabWidget>(page.get(), "PageControl1"); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(page.get(), name); }
    TStackingPortUitForm* Panel(Tab tab) const { return Tabs()->widget(tab)->findChild<TStackingPortUitForm*>(); }
    void Tick(Tab tab, int port, bool ticked = true) const { Panel(tab)->CheckBoxes()[port - 1]->setChecked(ticked); }

    QStringList Vlans() const
    {
        QStringList vlans;
        for (int row = 0; row < List()->RowCount(); ++row) vlans << List()->Cell(row, 0);
        return vlans;
    }
    bool Select(int vlan) const
    {
        const int row = static_cast<int>(Vlans().indexOf(QString::number(vlan)));
        List()->SelectRow(row);
        return row >= 0 && List()->SelectedRow() == row;
    }
    // The row of a VLAN as the list shows it: name, egress, forbidden, untagged, status.
    QStringList Row(int vlan) const
    {
        const int row = static_cast<int>(Vlans().indexOf(QString::number(vlan)));
        return row < 0 ? QStringList{} : List()->RowTexts(row).mid(1);
    }

    std::unique_ptr<TVlanStaticForm> page;
};

}  // namespace

class TestVlanStaticForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void addSendsTheTickedListsInOneSet();
    void addChecksTheVlanId_data();
    void addChecksTheVlanId();
    void setSendsFourSetsAndStopsAtARefusal_data();
    void setSendsFourSetsAndStopsAtARefusal();
    void deleteDestroysTheSelectedVlan_data();
    void deleteDestroysTheSelectedVlan();
    void editorsFollowTheSelection();
    void nothingWrittenWhileReading();

private:
    QTemporaryDir sessionDir_;
};

void TestVlanStaticForm::initTestCase()
{
    CreateSession(sessionDir_.path());
}

// Forbidden ports ticked before the tab closed are not sent: Add writes name, egress, untagged
// and CreateAndGo, one set.
void TestVlanStaticForm::addSendsTheTickedListsInOneSet()
{
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    StaticPage p;
    QVERIFY(p.Ready());
    QCOMPARE(p.Vlans(), (QStringList{"1", "10", "20"}));
    QVERIFY(!p.Tabs()->isTabEnabled(Forbidden));

    p.VlanId()->setText(QStringLiteral("30"));
    p.Name()->setText(QStringLiteral("cameras"));
    for (int port : {5, 6, 16}) p.Tick(Egress, port);
    p.Tick(Untagged, 6);
    p.Tick(Forbidden, 9);
    const int mark = sim.agent.LogMark();
    p.Button("AddBtn")->click();

    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark),
             QStringList{Cell(1, 30) + QStringLiteral("=STRING:\"cameras\" ") + Ports(2, 30, "0c010000") + u' ' +
                         Ports(4, 30, "04000000") + u' ' + Cell(5, 30) + QStringLiteral("=INTEGER:4")});
    QVERIFY2(LastLine(p.Memo()).startsWith(QStringLiteral("Get: Ok!")), qPrintable(p.Memo()->toPlainText()));
    QCOMPARE(p.Row(30), (QStringList{"cameras", "0C010000", "00000000", "04000000", "Active"}));
    QCOMPARE(p.VlanId()->text(), QString());
    QCOMPARE(sim.messages, QStringList{});
}

void TestVlanStaticForm::addChecksTheVlanId_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("created");  // the VLAN created, or empty for a refusal
    QTest::newRow("empty") << "" << "";
    QTest::newRow("digits then letters") << "12abc" << "";
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("past the last VLAN") << "4095" << "";
    QTest::newRow("negative") << "-5" << "";
    QTest::newRow("far too large") << "99999999999999999999" << "";
    QTest::newRow("the last VLAN") << "4094" << "4094";
    QTest::newRow("leading zeros and blanks") << " 0042 " << "42";
}

void TestVlanStaticForm::addChecksTheVlanId()
{
    QFETCH(QString, typed);
    QFETCH(QString, created);
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    StaticPage p;
    QVERIFY(p.Ready());
    p.VlanId()->setText(typed);
    p.Tick(Egress, 1);
    const int mark = sim.agent.LogMark();
    p.Button("AddBtn")->click();

    const QStringList sets = sim.agent.Received(QStringLiteral("SET"), mark);
    if (created.isEmpty()) {
        QCOMPARE(sim.messages, QStringList{QStringLiteral("VLAN ID must be a number from 1 to 4094.")});
        QCOMPARE(sets, QStringList{});
        QCOMPARE(p.VlanId()->text(), typed);
    } else {
        QCOMPARE(sim.messages, QStringList{});
        QCOMPARE(sets.size(), 1);
        QVERIFY2(sets[0].endsWith(Cell(5, created.toInt()) + QStringLiteral("=INTEGER:4")), qPrintable(sets[0]));
        QVERIFY(p.Vlans().contains(created));
    }
}

// VLAN 10: egress 1 and 2, untagged 2. Each row changes all three lists; the switch refuses
// untagged ports outside the egress ports and ports both egress and forbidden.
void TestVlanStaticForm::setSendsFourSetsAndStopsAtARefusal_data()
{
    QTest::addColumn<QString>("egress");     // after the change, hex
    QTest::addColumn<QString>("forbidden");
    QTest::addColumn<QString>("untagged");
    QTest::addColumn<int>("accepted");       // sets the switch takes before one is refused (4: all)
    QTest::newRow("all four taken") << "e0000000" << "08000000" << "60000000" << 4;
    // A port taken out of the egress ports leaves the untagged ports with it, as a switch does.
    QTest::newRow("egress first: port 2 leaves untagged too") << "80000000" << "08000000" << "00000000" << 4;
    QTest::newRow("forbidden refused: port 1 sends") << "c0000000" << "80000000" << "40000000" << 1;
    QTest::newRow("untagged refused: port 9 does not send") << "c0000000" << "00000000" << "40800000" << 2;
}

void TestVlanStaticForm::setSendsFourSetsAndStopsAtARefusal()
{
    QFETCH(QString, egress);
    QFETCH(QString, forbidden);
    QFETCH(QString, untagged);
    QFETCH(int, accepted);
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    StaticPage p;
    QVERIFY(p.Ready());
    QVERIFY(p.Select(10));
    QCOMPARE(p.Name()->text(), QStringLiteral("lab"));
    p.Name()->setText(QStringLiteral("renamed"));  // read-only on the screen; never written by Set
    const QList<QPair<Tab, QString>> lists = {{Egress, egress}, {Forbidden, forbidden}, {Untagged, untagged}};
    for (const auto& [tab, hex] : lists) {
        const QByteArray octets = QByteArray::fromHex(hex.toLatin1());
        for (int port = 1; port <= 16; ++port) p.Tick(tab, port, octets[(port - 1) / 8] & (0x80 >> ((port - 1) % 8)));
    }
    const int mark = sim.agent.LogMark();
    p.Button("SetBtn")->click();

    const QStringList all = {
        Cell(2, 10) + QStringLiteral("=HEX:") + egress,
        Cell(3, 10) + QStringLiteral("=HEX:") + forbidden,
        Cell(4, 10) + QStringLiteral("=HEX:") + untagged,
        Cell(5, 10) + QStringLiteral("=INTEGER:1"),
    };
    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), all.mid(0, std::min(accepted + 1, 4)));
    const QString last = LastLine(p.Memo());
    QVERIFY2(accepted == 4 ? last.startsWith(QStringLiteral("Get: Ok!")) : last.startsWith(QStringLiteral("Set: ")) &&
                                                                               !last.contains(QStringLiteral("Ok!")),
             qPrintable(p.Memo()->toPlainText()));

    // The read after the writes shows what the switch took: the lists before the refusal.
    const QStringList before = {"C0000000", "00000000", "40000000"};
    QStringList expected = {QStringLiteral("lab")};
    for (int i = 0; i < 3; ++i) expected << (i < accepted ? lists[i].second.toUpper() : before[i]);
    expected << QStringLiteral("Active");
    QCOMPARE(p.Row(10), expected);
    QCOMPARE(sim.messages, QStringList{});
}

void TestVlanStaticForm::deleteDestroysTheSelectedVlan_data()
{
    QTest::addColumn<int>("vlan");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("VLAN 20") << 20 << QStringList{"1", "10"};
    QTest::newRow("the default VLAN stays") << 1 << QStringList{"1", "10", "20"};
}

void TestVlanStaticForm::deleteDestroysTheSelectedVlan()
{
    QFETCH(int, vlan);
    QFETCH(QStringList, left);
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    StaticPage p;
    QVERIFY(p.Ready());
    QVERIFY(p.Select(vlan));
    const int mark = sim.agent.LogMark();
    p.Button("DeleteBtn")->click();

    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), QStringList{Cell(5, vlan) + QStringLiteral("=INTEGER:6")});
    QCOMPARE(p.Vlans(), left);
    QCOMPARE(sim.messages, QStringList{});
}

// A selected VLAN: its ID and name cannot be edited, its forbidden ports can, Set and Delete
// are offered. No selection: a new VLAN's fields, Add, and no forbidden ports.
void TestVlanStaticForm::editorsFollowTheSelection()
{
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    StaticPage p;
    QVERIFY(p.Ready());
    const auto selectedState = [&] {
        return QList<bool>{!p.VlanId()->isEnabled(), p.Name()->isReadOnly(), p.Tabs()->isTabEnabled(Forbidden),
                           p.Button("SetBtn")->isEnabled(), p.Button("DeleteBtn")->isEnabled(),
                           !p.Button("AddBtn")->isEnabled()};
    };
    const QList<bool> selected(6, true);
    const QList<bool> none(6, false);
    QCOMPARE(selectedState(), none);

    p.Tabs()->setCurrentIndex(Untagged);
    QVERIFY(p.Select(10));
    QCOMPARE(selectedState(), selected);
    QCOMPARE(p.VlanId()->text(), QStringLiteral("10"));
    QVERIFY(p.Panel(Untagged)->CheckBoxes()[1]->isChecked());
    QVERIFY(p.Select(20));
    QCOMPARE(selectedState(), selected);
    QCOMPARE(p.Name()->text(), QStringLiteral("voice"));

    p.Tabs()->setCurrentIndex(Forbidden);
    p.List()->ClearSelection();
    QCOMPARE(selectedState(), none);
    QCOMPARE(p.Tabs()->currentIndex(), int(Egress));
    QCOMPARE(p.VlanId()->text(), QString());
    QCOMPARE(p.Name()->text(), QString());
    for (QCheckBox* box : p.Panel(Egress)->CheckBoxes()) QVERIFY(!box->isChecked());

    // Set and Delete need a row even when pressed without one (a shortcut, a test).
    const int mark = sim.agent.LogMark();
    QVERIFY(QMetaObject::invokeMethod(p.page.get(), "SetBtnClick"));
    QVERIFY(QMetaObject::invokeMethod(p.page.get(), "DeleteBtnClick"));
    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), QStringList{});
}

// An answer that takes a while: Add, Set, Delete and closing wait for the read to end.
void TestVlanStaticForm::nothingWrittenWhileReading()
{
    VlanSim sim;
    QVERIFY2(sim.Start({QStringLiteral("--delay"), QStringLiteral("150")}), qPrintable(sim.agent.Error()));
    DefaultProfile().BulkMaxRepetitions = 0;  // one row per exchange: the read is still running after its first row
    StaticPage p;
    QTRY_VERIFY_WITH_TIMEOUT(p.List()->RowCount() >= 1, 5000);
    QVERIFY(p.Select(1));
    const int mark = sim.agent.LogMark();
    p.Button("SetBtn")->click();
    p.Button("DeleteBtn")->click();
    p.List()->ClearSelection();
    p.VlanId()->setText(QStringLiteral("30"));
    p.Button("AddBtn")->click();
    p.page->close();
    QVERIFY(p.page->isVisible());
    QCOMPARE(sim.messages, QStringList(4, QStringLiteral("Get data not complete")));

    QVERIFY(p.Ready());
    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), QStringList{});
    p.page->close();
    QVERIFY(!p.page->isVisible());
}

QTEST_MAIN(TestVlanStaticForm)
#include "test_vlan_static_form.moc"
