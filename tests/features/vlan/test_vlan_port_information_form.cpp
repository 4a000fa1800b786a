// The port VLAN page against ksw-sim: Set writes the selected port's four settings in one set,
// reads the table again and selects that port in the rows read, also after the switch refused
// the write; without a selected port it sends nothing; Refresh and Set wait for a running read.

#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "binding/listview.h"
#include "features/vlan/vlan_port_information_form.h"
#include "vlan_page_fixture.h"

using namespace vlantest;

namespace {

const QString kPortVlan = QStringLiteral("1.3.6.1.2.1.17.7.1.4.5.1");

struct PortPage {
    PortPage() : page(OpenPage<TVLanPortInfomationForm>()) {}
    QPlainTextEdit* Memo() const { return Find<QPlainTextEdit>(page.get(), "Memo1"); }
    QxListView* List() const { return Find<QxListView>(page.get(), "LV_dot1qPortVlanEntry"); }
    QLineEdit* Pvid() const { return Find<QLineEdit>(page.get(), "PortVLanID"); }
    QComboBox* Combo(const char* name) const { return Find<QComboBox>(page.get(), name); }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(page.get(), name); }
    std::unique_ptr<TVLanPortInfomationForm> page;
};

}  // namespace

class TestVlanPortInformationForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void setWritesThePortAndSelectsItAgain_data();
    void setWritesThePortAndSelectsItAgain();
    void setWithoutAPortSendsNothing();
    void refusedWhileReading();

private:
    QTemporaryDir sessionDir_;
};

void TestVlanPortInformationForm::initTestCase()
{
    CreateSession(sessionDir_.path());
}

void TestVlanPortInformationForm::setWritesThePortAndSelectsItAgain_data()
{
    QTest::addColumn<QString>("pvid");
    QTest::addColumn<QString>("shownAfter");  // the PVID the port shows after the read
    QTest::newRow("an existing VLAN") << "20" << "20";
    QTest::newRow("a VLAN the switch does not have") << "99" << "1";
}

void TestVlanPortInformationForm::setWritesThePortAndSelectsItAgain()
{
    QFETCH(QString, pvid);
    QFETCH(QString, shownAfter);
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    PortPage p;
    QVERIFY(WaitForOk(p.Memo(), 1));
    QCOMPARE(p.List()->RowCount(), 16);
    QCOMPARE(p.Pvid()->text(), QString());
    QVERIFY(!p.Pvid()->isEnabled());  // until a port is chosen

    p.List()->SelectRow(2);
    QVERIFY(p.Pvid()->isEnabled());
    QCOMPARE(p.Pvid()->text(), QStringLiteral("1"));
    p.Pvid()->setText(pvid);
    p.Combo("AcceptableFrameTypes")->setCurrentText(QStringLiteral("admitOnlyVLANTagged"));
    p.Combo("IngressFiltering")->setCurrentText(QStringLiteral("true"));
    const int mark = sim.agent.LogMark();
    p.Button("SetBtn")->click();

    const QString port = QStringLiteral(".3");
    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark),
             QStringList{kPortVlan + ".1" + port + "=GAUGE32:" + pvid + ' ' + kPortVlan + ".2" + port + "=INTEGER:2 " +
                         kPortVlan + ".3" + port + "=INTEGER:1 " + kPortVlan + ".4" + port + "=INTEGER:2"});
    const bool taken = pvid == shownAfter;
    QVERIFY2(taken ? LastLine(p.Memo()).startsWith(QStringLiteral("Get: Ok!"))
                   : LastLine(p.Memo()).startsWith(QStringLiteral("Set: ")) && !LastLine(p.Memo()).contains(QStringLiteral("Ok!")),
             qPrintable(p.Memo()->toPlainText()));
    // Read again, by get-next or get-bulk.
    QVERIFY(!(sim.agent.Received(QStringLiteral("GETNEXT"), mark) + sim.agent.Received(QStringLiteral("GETBULK"), mark)).isEmpty());
    // The port is selected in the rows read after the write, its editors showing the switch's values.
    QCOMPARE(p.List()->SelectedRow(), 2);
    QCOMPARE(p.Pvid()->text(), shownAfter);
    QCOMPARE(p.Combo("AcceptableFrameTypes")->currentText(),
             taken ? QStringLiteral("admitOnlyVLANTagged") : QStringLiteral("admitAll"));
    QCOMPARE(p.List()->Cell(2, 1), shownAfter);
    QCOMPARE(sim.messages, QStringList{});
}

void TestVlanPortInformationForm::setWithoutAPortSendsNothing()
{
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    PortPage p;
    QVERIFY(WaitForOk(p.Memo(), 1));
    const int mark = sim.agent.LogMark();
    p.Button("SetBtn")->click();
    QCOMPARE(sim.agent.LogLines(mark), QStringList{});
    QCOMPARE(CountOk(p.Memo()->toPlainText()), 1);
    QCOMPARE(sim.messages, QStringList{});
}

void TestVlanPortInformationForm::refusedWhileReading()
{
    VlanSim sim;
    QVERIFY2(sim.Start({QStringLiteral("--delay"), QStringLiteral("100")}), qPrintable(sim.agent.Error()));
    PortPage p;
    QTRY_VERIFY_WITH_TIMEOUT(p.List()->RowCount() >= 1, 5000);
    p.List()->SelectRow(0);
    const int mark = sim.agent.LogMark();
    p.Button("SetBtn")->click();
    p.Button("RefreshBtn")->click();
    QCOMPARE(sim.messages, QStringList(2, QStringLiteral("Refresh Not Complete")));
    QVERIFY(WaitForOk(p.Memo(), 1));
    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), QStringList{});
    QCOMPARE(p.List()->RowCount(), 16);  // the walk was not started over
}

QTEST_MAIN(TestVlanPortInformationForm)
#include "test_vlan_port_information_form.moc"
