// The static unicast and multicast address pages against ksw-sim: Add makes a permanent entry
// at the instance of VID, MAC address and receive port 0; Set writes the ports; Delete makes
// the entry invalid; each reads the table once after its write; and the checks that keep a
// spoilt address from being sent.

#include "multicast_page_fixture.h"

#include "features/multicast/multicast_filter_information_form.h"
#include "features/multicast/unicast_filter_information_form.h"

namespace {

const QString kUnicast = QStringLiteral("1.3.6.1.2.1.17.7.1.3.1.1");
const QString kMulticast = QStringLiteral("1.3.6.1.2.1.17.7.1.3.2.1");

struct StaticPage {
    const char* vid;
    const char* mac;
    const char* status;
    const char* add;
    const char* portsTab;  // null: the only panel
};
constexpr StaticPage kUnicastPage = {"ED_UnicastVID", "UnicastAddress", "UStatus", "SetBtn", nullptr};
constexpr StaticPage kMulticastPage = {"ED_MulticastVID", "ED_MACAddress", "Status", "AddBtn", "Egress Ports"};

TStackingPortUitForm* Ports(const PageUnderTest& page, const StaticPage& p)
{
    return p.portsTab ? page.PanelOnTab(QString::fromLatin1(p.portsTab))
                      : page.Page()->findChild<TStackingPortUitForm*>();
}

}  // namespace

class TestStaticFilters : public QObject {
    Q_OBJECT

private slots:
    void addRefusedBeforeSending_data();
    void addRefusedBeforeSending();
    void unicastAddAndDelete();
    void multicastAddSetAndDelete();
};

void TestStaticFilters::addRefusedBeforeSending_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<bool>("unicast");
    QTest::addColumn<QString>("vid");
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("boxes");  // empty: the Add goes out
    const QStringList missing = {"Please input VID and MAC Address!"};
    const QStringList notTwelve = {"MAC Address must be 12 hexadecimal digits."};
    for (const bool unicast : {true, false}) {
        const Opener open = unicast ? &OpenPage<TUnicastFilterInformationForm> : &OpenPage<TMulticastFilterInformationForm>;
        const QByteArray page = unicast ? "unicast: " : "multicast: ";
        // An address of the table's kind (a group address has the first octet's low bit set), on
        // VLAN 1, which exists: what a switch takes.
        const QString mac = unicast ? QStringLiteral("0011223344AA") : QStringLiteral("0111223344AA");
        const QStringList notPermanent = {unicast ? "Status Should be permanent" : "Status should be set to permanent"};
        QTest::newRow(page + "valid") << open << unicast << "1" << mac << "permanent" << QStringList{};
        QTest::newRow(page + "no VID") << open << unicast << "" << mac << "permanent" << missing;
        QTest::newRow(page + "no MAC") << open << unicast << "1" << "" << "permanent" << missing;
        QTest::newRow(page + "11 digits") << open << unicast << "1" << "0011223344A" << "permanent" << notTwelve;
        QTest::newRow(page + "13 digits") << open << unicast << "1" << "0011223344AAB" << "permanent" << notTwelve;
        QTest::newRow(page + "not hex") << open << unicast << "1" << "0011223344AG" << "permanent" << notTwelve;
        QTest::newRow(page + "not permanent") << open << unicast << "1" << mac << "deleteOnReset" << notPermanent;
    }
}

void TestStaticFilters::addRefusedBeforeSending()
{
    QFETCH(Opener, open);
    QFETCH(bool, unicast);
    QFETCH(QString, vid);
    QFETCH(QString, mac);
    QFETCH(QString, status);
    QFETCH(QStringList, boxes);
    const StaticPage& p = unicast ? kUnicastPage : kMulticastPage;
    PageUnderTest page;
    QVERIFY2(open(page, {}), qPrintable(page.Error()));
    const QList<uint32_t> codes = page.AccessCodes();
    const int mark = page.Sim().LogMark();
    page.Type(p.vid, vid);
    page.Type(p.mac, mac);
    page.Choose(p.status, status);
    PageUnderTest::TickPorts(Ports(page, p), {2, 3});
    page.Click(p.add);

    QCOMPARE(page.TakeBoxes(), boxes);
    // VID, MAC, receive port 0 (any)
    const QString instance = QStringLiteral("1.%1.17.34.51.68.170.0").arg(unicast ? 0 : 1);
    const QString table = unicast ? kUnicast : kMulticast;
    const QStringList sent = {QStringLiteral("%1.3.%2=HEX:60000000 %1.%3.%2=INTEGER:3").arg(table, instance).arg(unicast ? 4 : 5)};
    QCOMPARE(page.Sets(mark), boxes.isEmpty() ? sent : QStringList{});
    QCOMPARE(page.Walks(mark, table + ".3"), boxes.isEmpty() ? 1 : 0);
    QCOMPARE(page.AccessCodes(), codes);
}

void TestStaticFilters::unicastAddAndDelete()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TUnicastFilterInformationForm>(), qPrintable(page.Error()));
    QCOMPARE(page.Find<QLabel>("ST_Count")->text(), QStringLiteral("1"));
    QVERIFY(!page.Find<QPushButton>("DeleteBtn")->isEnabled());
    page.Click("DeleteBtn");
    QVERIFY(page.ClickRowWith({QStringLiteral("021A2B3C4D05")}));
    QVERIFY(page.Find<QLineEdit>("UnicastAddress")->isReadOnly());
    QVERIFY(!page.Find<QPushButton>("SetBtn")->isEnabled());
    const int mark = page.Sim().LogMark();
    page.Click("DeleteBtn");

    // Only the status, for the row clicked; one read once the write is done.
    QCOMPARE(page.Sets(mark), QStringList{kUnicast + ".4.1.2.26.43.60.77.5.0=INTEGER:2"});
    QCOMPARE(page.Walks(mark, kUnicast + ".3"), 1);
    const QStringList log = page.Sim().LogLines(mark);
    // (indexOf matches a whole line.)
    const qsizetype setAnswered = log.indexOf(QRegularExpression(".* send .* RESPONSE .*\\.4\\.1\\.2\\.26\\.43\\.60\\.77\\.5\\.0=.*"));
    const qsizetype walkStarted =
        log.indexOf(QRegularExpression(".* recv .* (GETNEXT|GETBULK) .*" + QRegularExpression::escape(kUnicast + ".3=NULL") + ".*"));
    QVERIFY2(setAnswered >= 0 && walkStarted > setAnswered, qPrintable(log.join('\n')));
    QCOMPARE(page.List()->RowCount(), 0);
    QCOMPARE(page.Find<QLabel>("ST_Count")->text(), QStringLiteral("0"));
    QVERIFY(page.Find<QPushButton>("SetBtn")->isEnabled());
    QVERIFY(!page.Find<QLineEdit>("UnicastAddress")->isReadOnly());
}

void TestStaticFilters::multicastAddSetAndDelete()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TMulticastFilterInformationForm>(), qPrintable(page.Error()));
    QCOMPARE(page.Find<QLabel>("ST_Count")->text(), QStringLiteral("1"));
    page.Type("ED_MulticastVID", QStringLiteral("1"));
    page.Type("ED_MACAddress", QStringLiteral("01005E010203"));
    page.Choose("Status", QStringLiteral("permanent"));
    PageUnderTest::TickPorts(page.PanelOnTab("Egress Ports"), {1});
    page.Click("AddBtn");
    QCOMPARE(page.Find<QLabel>("ST_Count")->text(), QStringLiteral("2"));

    const QString row = QStringLiteral(".1.1.0.94.1.2.3.0");
    QVERIFY(page.ClickRowWith({QStringLiteral("01005E010203")}));
    QVERIFY(!page.Find<QLineEdit>("ED_MACAddress")->isEnabled());
    QVERIFY(!page.Find<QPushButton>("AddBtn")->isEnabled());
    PageUnderTest::TickPorts(page.PanelOnTab("Egress Ports"), {1, 2});
    int mark = page.Sim().LogMark();
    page.Click("SetBtn");
    QCOMPARE(page.Sets(mark), QStringList{kMulticast + ".3" + row + "=HEX:c0000000"});
    QCOMPARE(page.Walks(mark, kMulticast + ".3"), 1);

    QVERIFY(page.ClickRowWith({QStringLiteral("01005E010203")}));
    QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Egress Ports")), (QList<int>{1, 2}));
    mark = page.Sim().LogMark();
    page.Click("DeleteBtn");
    QCOMPARE(page.Sets(mark), QStringList{kMulticast + ".3" + row + "=HEX:c0000000 " + kMulticast + ".5" + row + "=INTEGER:2"});
    QCOMPARE(page.TakeBoxes(), QStringList{});
    QVERIFY(!page.ClickRowWith({QStringLiteral("01005E010203")}));
    QCOMPARE(page.List()->RowCount(), 1);
    QVERIFY(page.Find<QPushButton>("AddBtn")->isEnabled());
}

QTEST_MAIN(TestStaticFilters)
#include "test_static_filters.moc"
