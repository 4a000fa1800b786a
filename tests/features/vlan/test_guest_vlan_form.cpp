// The guest VLAN page against ksw-sim: Set writes the ports, and the name only when it differs
// from the name read last or none was read; Delete starts the switch's delete, and the read after
// it shows the guest VLAN cleared; a refusal is the status bar's last word.

#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "features/l2/stacking_port_unit_form.h"
#include "features/vlan/guest_vlan_form.h"
#include "vlan_page_fixture.h"

using namespace vlantest;

namespace {

const QString kGuest = QStringLiteral("1.3.6.1.4.1.58126.12.30.1");

struct GuestPage {
    GuestPage() : page(OpenPage<TGuestVlanForm>()) {}
    QString Status() const { return Find<QLabel>(page.get(), "StatusPanel0")->text(); }
    QLineEdit* Name() const { return Find<QLineEdit>(page.get(), "edtName"); }
    QList<QCheckBox*> Ports() const { return page->findChild<TStackingPortUitForm*>()->CheckBoxes(); }
    void Click(const char* name) const { Find<QPushButton>(page.get(), name)->click(); }
    std::unique_ptr<TGuestVlanForm> page;
};

}  // namespace

class TestGuestVlanForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void setSendsTheNameOnlyWhenItChanged_data();
    void setSendsTheNameOnlyWhenItChanged();
    void deleteClearsTheGuestVlan();
    void refusalIsTheLastWord();

private:
    QTemporaryDir sessionDir_;
};

void TestGuestVlanForm::initTestCase()
{
    CreateSession(sessionDir_.path());
}

void TestGuestVlanForm::setSendsTheNameOnlyWhenItChanged_data()
{
    QTest::addColumn<QStringList>("state");  // the guest VLAN on the switch
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");  // the set's varbinds; port 3 ticked
    const QString ports = kGuest + QStringLiteral(".2.0=HEX:20000000");
    const QStringList lab = {kGuest + QStringLiteral(".1.0 STRING:\"lab\"")};
    QTest::newRow("name as read") << lab << "lab" << ports;
    QTest::newRow("name changed") << lab << "voice" << kGuest + QStringLiteral(".1.0=STRING:\"voice\" ") + ports;
    QTest::newRow("none read before") << QStringList{} << "lab" << kGuest + QStringLiteral(".1.0=STRING:\"lab\" ") + ports;
}

void TestGuestVlanForm::setSendsTheNameOnlyWhenItChanged()
{
    QFETCH(QStringList, state);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    VlanSim sim;
    QVERIFY2(sim.Start({}, state), qPrintable(sim.agent.Error()));
    GuestPage p;
    QTRY_VERIFY_WITH_TIMEOUT(p.Status().contains(QStringLiteral("Ok!")), 5000);
    p.Name()->setText(typed);
    p.Ports()[2]->setChecked(true);
    const int mark = sim.agent.LogMark();
    p.Click("SetBtn");

    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), QStringList{sent});
    QVERIFY2(p.Status().startsWith(QStringLiteral("Get: Ok!")), qPrintable(p.Status()));
    QCOMPARE(p.Name()->text(), typed);
    QVERIFY(p.Ports()[2]->isChecked());
    QCOMPARE(sim.messages, QStringList{});
}

void TestGuestVlanForm::deleteClearsTheGuestVlan()
{
    VlanSim sim;
    QVERIFY2(sim.Start({}, {kGuest + QStringLiteral(".1.0 STRING:\"lab\""), kGuest + QStringLiteral(".2.0 HEX:c0000000")}),
             qPrintable(sim.agent.Error()));
    GuestPage p;
    QTRY_VERIFY_WITH_TIMEOUT(p.Status().contains(QStringLiteral("Ok!")), 5000);
    QCOMPARE(p.Name()->text(), QStringLiteral("lab"));
    QVERIFY(p.Ports()[0]->isChecked() && p.Ports()[1]->isChecked());
    const int mark = sim.agent.LogMark();
    p.Click("DelBtn");

    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), QStringList{kGuest + QStringLiteral(".3.0=INTEGER:2")});
    QCOMPARE(p.Name()->text(), QString());
    for (QCheckBox* box : p.Ports()) QVERIFY(!box->isChecked());
    QVERIFY2(p.Status().startsWith(QStringLiteral("Get: Ok!")), qPrintable(p.Status()));
}

// The switch refuses the ports: the read after the write does not hide the reason.
void TestGuestVlanForm::refusalIsTheLastWord()
{
    VlanSim sim;
    QVERIFY2(sim.Start({QStringLiteral("--fault"), kGuest + QStringLiteral(".2=wrongValue")}), qPrintable(sim.agent.Error()));
    GuestPage p;
    QTRY_VERIFY_WITH_TIMEOUT(p.Status().contains(QStringLiteral("Ok!")), 5000);
    p.Name()->setText(QStringLiteral("guests"));
    const int mark = sim.agent.LogMark();
    p.Click("SetBtn");
    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark).size(), 1);
    QVERIFY2(p.Status().startsWith(QStringLiteral("Set: ")) && !p.Status().contains(QStringLiteral("Ok!")),
             qPrintable(p.Status()));
    QCOMPARE(sim.agent.Received(QStringLiteral("GET"), mark).size(), 2);  // the read ran all the same
    QCOMPARE(p.Name()->text(), QString());
}

QTEST_MAIN(TestGuestVlanForm)
#include "test_guest_vlan_form.moc"
