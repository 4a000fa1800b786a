// The forward-all, forward-unregistered and learnt-group pages against ksw-sim: each list under
// the tab of its own name, "Set" on the forward-all page writing the static and forbidden ports
// only, and the forward-unregistered page showing its lists and writing nothing.

#include "multicast_page_fixture.h"

#include "features/multicast/forward_ports_pages.h"
#include "features/multicast/tp_group_destination_forwarded_form.h"

namespace {

const QString kForwardAll = QStringLiteral("1.3.6.1.2.1.17.7.1.2.4.1");
const QString kForwardUnregistered = QStringLiteral("1.3.6.1.2.1.17.7.1.2.5.1");

QList<int> PortsUpTo(int last)
{
    QList<int> ports;
    for (int port = 1; port <= last; ++port) ports << port;
    return ports;
}

}  // namespace

class TestForwardPorts : public QObject {
    Q_OBJECT

private slots:
    void forwardAllSetWritesStaticAndForbidden();
    void forwardUnregisteredShowsAndWritesNothing();
    void learntGroupShowsItsPorts();
};

void TestForwardPorts::forwardAllSetWritesStaticAndForbidden()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TMulticastForwardingInformationForm>(), qPrintable(page.Error()));
    QCOMPARE(page.Find<QLabel>("ST_Count")->text(), QStringLiteral("1"));
    QVERIFY(page.ClickRowWith({QStringLiteral("1")}));
    PageUnderTest::TickPorts(page.PanelOnTab("All Forwarded Ports"), {9});  // read-only: never sent
    PageUnderTest::TickPorts(page.PanelOnTab("All Static Ports"), {2});
    PageUnderTest::TickPorts(page.PanelOnTab("All Forbiden Ports"), {4});
    const int mark = page.Sim().LogMark();
    page.Click("SetBtn");
    QCOMPARE(page.Sets(mark), QStringList{kForwardAll + ".2.1=HEX:40000000 " + kForwardAll + ".3.1=HEX:10000000"});
    QCOMPARE(page.Walks(mark, kForwardAll + ".1"), 1);

    // Read back, each list under its own tab; all the forwarded ports are the static ones.
    QVERIFY(page.ClickRowWith({QStringLiteral("1")}));
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("All Static Ports")), QList<int>{2});
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("All Forbiden Ports")), QList<int>{4});
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("All Forwarded Ports")), QList<int>{2});
    // Without a row there is no VLAN to write to.
    page.ClickEmptySpace();
    const int after = page.Sim().LogMark();
    page.Click("SetBtn");
    QCOMPARE(page.Sets(after), QStringList{});
}

void TestForwardPorts::forwardUnregisteredShowsAndWritesNothing()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TForwardUnregisteredInformationForm>(), qPrintable(page.Error()));
    QVERIFY(page.ClickRowWith({QStringLiteral("1")}));
    // VLAN 1 floods unregistered groups to every port.
    for (const char* tab : {"Unregistered Ports", "Unregisteried Static Ports"}) {
        QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab(tab)), PortsUpTo(16));
        QVERIFY(!page.PanelOnTab(tab)->CheckBoxes()[0]->isEnabled());
    }
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Unregistered Forbidden Ports")), QList<int>{});
    const int mark = page.Sim().LogMark();
    page.Click("SetBtn");
    QCOMPARE(page.Sets(mark), QStringList{});
    QCOMPARE(page.Walks(mark, kForwardUnregistered + ".1"), 1);
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Unregisteried Static Ports")), QList<int>{});
    QCOMPARE(page.Find<QLabel>("ST_Count")->text(), QStringLiteral("1"));
}

void TestForwardPorts::learntGroupShowsItsPorts()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TTpGroupDestinationForwardedForm>({"--clock-rate", "0"}), qPrintable(page.Error()));
    QCOMPARE(page.List()->RowCount(), 6);  // the groups of 239.1.1.1 to .6, all there at power-on
    QVERIFY(page.ClickRowWith({QStringLiteral("01005E010102")}));
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Egress Ports")), (QList<int>{2, 10}));
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("GMRP Learn Port")), QList<int>{});
}

QTEST_MAIN(TestForwardPorts)
#include "test_forward_ports.moc"
