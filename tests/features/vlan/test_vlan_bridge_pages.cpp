// The VLAN menu's bridge pages against ksw-sim: what each shows of the switch (802.1P and 802.1Q
// basics, GARP timers, port capabilities), the GVRP status write, and the GARP and port
// capability pages each minding only their own reads.

#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "binding/listview.h"
#include "features/registered_pages.h"
#include "features/vlan/garp_form.h"
#include "features/vlan/port_capabilities_form.h"
#include "features/vlan/vlan_general_info_form.h"
#include "vlan_page_fixture.h"

using namespace vlantest;

namespace {

const QString kGarp = QStringLiteral("1.3.6.1.2.1.17.6.1.3.1.1");
const QString kGvrpStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.1.5.0");

// The text a widget shows: a label's, an edit's, a combo box's choice, or a list's row count.
QString Shown(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->currentText();
    if (const auto* list = qobject_cast<const QxListView*>(widget)) return QString::number(list->RowCount());
    return QStringLiteral("?");
}

std::unique_ptr<QDialog> Open(const QString& formClass)
{
    PageHost host;
    host.agentAddress = QStringLiteral("127.0.0.1");
    std::unique_ptr<QDialog> page = FindRegisteredPage(formClass.toStdString())(host);
    page->show();
    return page;
}

}  // namespace

class TestVlanBridgePages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void showsTheSwitch_data();
    void showsTheSwitch();
    void portCapabilitiesPerPort();
    void gvrpStatusWritten();
    void readsOfOnePageDoNotHoldBackAnother();

private:
    QTemporaryDir sessionDir_;
};

void TestVlanBridgePages::initTestCase()
{
    CreateSession(sessionDir_.path());
}

// Port 1's GARP timers differ from the other ports': the page shows port 1's.
void TestVlanBridgePages::showsTheSwitch_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<int>("okLines");
    QTest::addColumn<QStringList>("shown");  // "objectName=text"
    QTest::newRow("802.1P") << "TPBridgeConfigForm" << 2
                            << QStringList{"Edit_DeviceCapabilities=72", "TrafficClassesState=true"};
    QTest::newRow("802.1Q") << "TVLanGeneralInfoForm" << 1
                            << QStringList{"VlanVersionNumber=1", "MaxVlanId=4094", "MaxSupportedVlans=256",
                                           "CurrentNumOfVlans=3", "GvrpStatus=disabled"};
    QTest::newRow("GARP") << "TGARPForm" << 1
                          << QStringList{"GarpJoinTime=35", "GarpLeaveTime=70", "GarpLeaveAllTime=900", "ST_Count=16"};
    QTest::newRow("port capabilities") << "TPortCapabilities8021dForm" << 1
                                       << QStringList{"ST_Count=16", "LV_dot1dPortCapabilitiesEntry=16"};
}

void TestVlanBridgePages::showsTheSwitch()
{
    QFETCH(QString, formClass);
    QFETCH(int, okLines);
    QFETCH(QStringList, shown);
    VlanSim sim;
    QVERIFY2(sim.Start({}, {kGarp + ".1.1 INTEGER:35", kGarp + ".2.1 INTEGER:70", kGarp + ".3.1 INTEGER:900"}),
             qPrintable(sim.agent.Error()));
    std::unique_ptr<QDialog> page = Open(formClass);
    QVERIFY(WaitForOk(Find<QPlainTextEdit>(page.get(), "Memo1"), okLines));
    for (const QString& item : shown) {
        const QString name = item.section(QLatin1Char('='), 0, 0);
        const auto* widget = page->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        QCOMPARE(Shown(widget), item.section(QLatin1Char('='), 1));
    }
    // What the pages show but never write cannot be edited.
    for (const char* name : {"GarpJoinTime", "GarpLeaveTime", "GarpLeaveAllTime"})
        if (auto* edit = page->findChild<QLineEdit*>(QLatin1String(name))) QVERIFY(edit->isReadOnly());
    if (auto* combo = page->findChild<QComboBox*>(QStringLiteral("TrafficClassesState"))) QVERIFY(!combo->isEnabled());
    QCOMPARE(sim.messages, QStringList{});
}

// Each port's row shows that port's capabilities: port 3 answers with none.
void TestVlanBridgePages::portCapabilitiesPerPort()
{
    VlanSim sim;
    QVERIFY2(sim.Start({QStringLiteral("--fault"), QStringLiteral("1.3.6.1.2.1.17.6.1.1.4.1.1.3=empty")}),
             qPrintable(sim.agent.Error()));
    std::unique_ptr<QDialog> page = Open(QStringLiteral("TPortCapabilities8021dForm"));
    QVERIFY(WaitForOk(Find<QPlainTextEdit>(page.get(), "Memo1"), 1));
    const auto* list = Find<QxListView>(page.get(), "LV_dot1dPortCapabilitiesEntry");
    QCOMPARE(list->ColumnCaption(1), QStringLiteral("Capabilities"));
    QCOMPARE(list->RowCount(), 16);
    for (int row = 0; row < 16; ++row) {
        QCOMPARE(list->Cell(row, 0), QString::number(row + 1));
        QCOMPARE(list->Cell(row, 1), row + 1 == 3 ? QString() : QStringLiteral("E0"));
    }
    QCOMPARE(sim.messages, QStringList{});
}

void TestVlanBridgePages::gvrpStatusWritten()
{
    VlanSim sim;
    QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
    std::unique_ptr<QDialog> page = Open(QStringLiteral("TVLanGeneralInfoForm"));
    auto* memo = Find<QPlainTextEdit>(page.get(), "Memo1");
    QVERIFY(WaitForOk(memo, 1));
    Find<QComboBox>(page.get(), "GvrpStatus")->setCurrentText(QStringLiteral("enabled"));
    const int mark = sim.agent.LogMark();
    Find<QPushButton>(page.get(), "BT_Set")->click();
    QCOMPARE(sim.agent.Received(QStringLiteral("SET"), mark), QStringList{kGvrpStatus + QStringLiteral("=INTEGER:1")});
    QVERIFY2(LastLine(memo).startsWith(QStringLiteral("Set: Ok!")), qPrintable(memo->toPlainText()));

    Find<QComboBox>(page.get(), "GvrpStatus")->setCurrentText(QStringLiteral("disabled"));
    Find<QPushButton>(page.get(), "BT_Get")->click();
    QVERIFY(WaitForOk(memo, 3));
    QCOMPARE(Find<QComboBox>(page.get(), "GvrpStatus")->currentText(), QStringLiteral("enabled"));
}

// A read of the port capability page still running does not stop the GARP page's Refresh.
void TestVlanBridgePages::readsOfOnePageDoNotHoldBackAnother()
{
    VlanSim sim;
    QVERIFY2(sim.Start({QStringLiteral("--delay"), QStringLiteral("50")}), qPrintable(sim.agent.Error()));
    DefaultProfile().BulkMaxRepetitions = 0;  // one row per exchange: the read is still running after its first row
    auto garp = OpenPage<TGARPForm>();
    QVERIFY(WaitForOk(Find<QPlainTextEdit>(garp.get(), "Memo1"), 1));
    auto capabilities = OpenPage<TPortCapabilities8021dForm>();
    auto* capabilityList = Find<QxListView>(capabilities.get(), "LV_dot1dPortCapabilitiesEntry");
    QTRY_VERIFY_WITH_TIMEOUT(capabilityList->RowCount() >= 1, 5000);
    QVERIFY(capabilityList->RowCount() < 16);

    const int mark = sim.agent.LogMark();
    Find<QPushButton>(garp.get(), "BT_Get")->click();
    QVERIFY(WaitForOk(Find<QPlainTextEdit>(garp.get(), "Memo1"), 2));
    bool garpRead = false;
    for (const QString& request : sim.agent.Received(QStringLiteral("GETNEXT"), mark))
        garpRead = garpRead || request.contains(kGarp);
    QVERIFY(garpRead);
    QVERIFY(WaitForOk(Find<QPlainTextEdit>(capabilities.get(), "Memo1"), 1));
}

QTEST_MAIN(TestVlanBridgePages)
#include "test_vlan_bridge_pages.moc"
