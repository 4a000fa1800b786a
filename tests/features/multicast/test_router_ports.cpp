// The IGMP and MLD router-port pages against ksw-sim: "Set" writes a VLAN's static and forbidden
// ports and nothing else, the switch's refusal reaches the page, and neither page writes or
// reads again while a read runs.

#include "multicast_page_fixture.h"

#include "features/multicast/router_ports_page.h"
#include "snmp/errors.h"

class TestRouterPorts : public QObject {
    Q_OBJECT

private slots:
    void setWritesStaticAndForbidden_data();
    void setWritesStaticAndForbidden();
    void nothingWrittenOrReadWhileReading_data();
    void nothingWrittenOrReadWhileReading();

private:
    void pages();
};

void TestRouterPorts::pages()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("staticColumn");
    QTest::addColumn<int>("forbiddenColumn");
    QTest::newRow("IGMP") << &OpenPage<TIGMPRouterPortsForm> << "1.3.6.1.4.1.58126.11.101.2.2.11.6.1" << 3 << 5;
    QTest::newRow("MLD") << &OpenPage<TMLD_SnoopingRouterPortsForm> << "1.3.6.1.4.1.58126.12.34.3.4.1" << 2 << 4;
}

void TestRouterPorts::setWritesStaticAndForbidden_data()
{
    pages();
}

void TestRouterPorts::setWritesStaticAndForbidden()
{
    QFETCH(Opener, open);
    QFETCH(QString, entry);
    QFETCH(int, staticColumn);
    QFETCH(int, forbiddenColumn);
    PageUnderTest page;
    QVERIFY2(open(page, {}), qPrintable(page.Error()));
    QVERIFY(!page.Find<QPushButton>("btnSet")->isEnabled());
    QVERIFY(page.ClickRowWith({QStringLiteral("1")}));
    QVERIFY(page.Find<QPushButton>("btnSet")->isEnabled());
    QCOMPARE(page.Find<QLabel>("stVlanID")->text(), QStringLiteral("1"));
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Dynamic Ports")), QList<int>{16});  // the querier's port

    PageUnderTest::TickPorts(page.PanelOnTab("Static Ports"), {3});
    PageUnderTest::TickPorts(page.PanelOnTab("Forbidden Ports"), {5});
    PageUnderTest::TickPorts(page.PanelOnTab("Dynamic Ports"), {7});  // learnt by the switch: never sent
    int mark = page.Sim().LogMark();
    page.Click("btnSet");
    const QString staticAt = QStringLiteral("%1.%2.1").arg(entry).arg(staticColumn);
    const QString forbiddenAt = QStringLiteral("%1.%2.1").arg(entry).arg(forbiddenColumn);
    QCOMPARE(page.Sets(mark), QStringList{staticAt + "=HEX:20000000 " + forbiddenAt + "=HEX:08000000"});
    QCOMPARE(page.TakeBoxes(), QStringList{});
    QVERIFY(!page.Find<QPushButton>("btnSet")->isEnabled());
    QVERIFY(page.ClickRowWith({QStringLiteral("1")}));
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Static Ports")), QList<int>{3});
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Dynamic Ports")), QList<int>{16});

    // A port both static and forbidden: the switch refuses, and says so where the page reports.
    PageUnderTest::TickPorts(page.PanelOnTab("Forbidden Ports"), {3, 5});
    mark = page.Sim().LogMark();
    page.Click("btnSet");
    QCOMPARE(page.Sets(mark).size(), 1);
    QVERIFY2(page.Messages().contains(MapSnmpError(12).message), qPrintable(page.Messages()));  // inconsistentValue
    QVERIFY(page.ClickRowWith({QStringLiteral("1")}));
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Forbidden Ports")), QList<int>{5});
}

void TestRouterPorts::nothingWrittenOrReadWhileReading_data()
{
    pages();
}

void TestRouterPorts::nothingWrittenOrReadWhileReading()
{
    QFETCH(Opener, open);
    QFETCH(QString, entry);
    PageUnderTest page;
    // Every answer late, though within the one-second time-out (a retry would count as one more
    // walk): a walk of the one VLAN takes two answers.
    QVERIFY2(open(page, {"--delay", "600"}), qPrintable(page.Error()));
    page.Binding()->Request().BulkMaxRepetitions = 0;  // one row per exchange: the walk runs on after its row
    const int mark = page.Sim().LogMark();
    page.Press("btnGet");
    QTRY_COMPARE(page.List()->RowCount(), 1);
    QVERIFY(page.Binding()->Busy());
    QVERIFY(page.ClickRowWith({QStringLiteral("1")}));
    page.Press("btnSet");
    page.Press("btnGet");
    QCOMPARE(page.TakeBoxes(), QStringList{"Get data not complete"});
    QVERIFY(page.WaitIdle());
    QCOMPARE(page.Sets(mark), QStringList{});
    QCOMPARE(page.Walks(mark, entry + ".2"), 1);
}

QTEST_MAIN(TestRouterPorts)
#include "test_router_ports.moc"
