// The current VLAN page against ksw-sim: the VLANs in use with their ports, shown read-only for
// the selected VLAN, and the deletes counted, as they follow the static VLANs after a Refresh.

#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "binding/listview.h"
#include "features/l2/stacking_port_unit_form.h"
#include "features/vlan/vlan_current_table_form.h"
#include "snmp_tools.h"
#include "vlan_page_fixture.h"

using namespace vlantest;

namespace {

struct CurrentPage {
    CurrentPage() : page(OpenPage<TVLanCurrentTableForm>()) {}
    QPlainTextEdit* Memo() const { return Find<QPlainTextEdit>(page.get(), "Memo1"); }
    QxListView* List() const { return Find<QxListView>(page.get(), "LV_dot1qVlanCurrentEntry"); }
    QString Text(const char* name) const { return Find<QLabel>(page.get(), name)->text(); }
    TStackingPortUitForm* Panel(int tab) const
    {
        return Find<QTabWidget>(page.get(), "PageControl1")->widget(tab)->findChild<TStackingPortUitForm*>();
    }
    // Ports ticked on a tab, and whether any box can be changed.
    QList<int> Ticked(int tab) const
    {
        QList<int> ports;
        for (qsizetype k = 0; k < Panel(tab)->CheckBoxes().size(); ++k)
            if (Panel(tab)->CheckBoxes()[k]->isChecked()) ports << static_cast<int>(k + 1);
        return ports;
    }
    bool AnyEnabled(int tab) const
    {
        for (const QCheckBox* box : Panel(tab)->CheckBoxes())
            if (box->isEnabled()) return true;
        return false;
    }
    QStringList Vlans() const
    {
        QStringList vlans;
        for (int row = 0; row < List()->RowCount(); ++row) vlans << List()->Cell(row, 1);
        return vlans;
    }
    std::unique_ptr<TVLanCurrentTableForm> page;
};

}  // namespace

class TestVlanCurrentTableForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheVlansInUse();

private:
    QTemporaryDir sessionDir_;
};

void TestVlanCurrentTableForm::initTestCase()
{
    CreateSession(sessionDir_.path());
}

void TestVlanCurrentTableForm::showsTheVlansInUse()
{
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    CurrentPage p;
    QVERIFY(WaitForOk(p.Memo(), 2));
    QCOMPARE(p.Vlans(), (QStringList{"1", "10", "20"}));
    QCOMPARE(p.Text("ST_Count2"), QStringLiteral("3"));
    QCOMPARE(p.Text("VlanNumDeletes"), QStringLiteral("0"));

    p.List()->SelectRow(1);
    QCOMPARE(p.Text("StaticText1"), QStringLiteral("10"));
    QCOMPARE(p.Ticked(0), (QList<int>{1, 2}));
    QCOMPARE(p.Ticked(1), QList<int>{2});
    QVERIFY(!p.AnyEnabled(0) && !p.AnyEnabled(1));
    p.List()->ClearSelection();
    QCOMPARE(p.Text("StaticText1"), QString());
    QCOMPARE(p.Ticked(0), QList<int>{});

    // VLAN 20 goes: it leaves the VLANs in use and counts as a delete.
    const ToolRun destroyed = runSnmpTool(QStringLiteral("snmpset"),
                                          snmpArgs(v2c(QStringLiteral("wrilato")), QStringLiteral("udp:127.0.0.1:%1").arg(sim.agent.Port()))
                                              << kStatic + QStringLiteral(".5.20") << QStringLiteral("i") << QStringLiteral("6"));
    QVERIFY2(destroyed.ok(), qPrintable(destroyed.err));
    Find<QPushButton>(p.page.get(), "RefreshBtn")->click();
    QCOMPARE(p.Vlans(), (QStringList{"1", "10"}));
    QCOMPARE(p.Text("ST_Count2"), QStringLiteral("2"));
    QCOMPARE(p.Text("VlanNumDeletes"), QStringLiteral("1"));
    QCOMPARE(sim.agent.Received(QStringLiteral("SET")).size(), 1);  // the page itself writes nothing
    QCOMPARE(sim.messages, QStringList{});
}

QTEST_MAIN(TestVlanCurrentTableForm)
#include "test_vlan_current_table_form.moc"
