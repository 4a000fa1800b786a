// The IGMP multicast VLAN page against ksw-sim: what Add, Set and Delete each send, the checks
// that refuse a write before anything is sent, the profile list kept as the agent's text, and
// the switch's limit of five VLANs.

#include "multicast_page_fixture.h"

#include "catalogue/pages/multicast.h"
#include "features/multicast/igmp_multicast_vlan_form.h"
#include "snmp/errors.h"

namespace {

const QString kEntry = QStringLiteral("1.3.6.1.4.1.58126.12.64.3.1.1");

QString At(int column, int vid)
{
    return QStringLiteral("%1.%2.%3").arg(kEntry).arg(column).arg(vid);
}

QList<uint32_t> CatalogueAccess()
{
    QList<uint32_t> codes;
    for (const QxSNMPVarDesc* d = ksw::catalogue::kIGMPMulticastVlanTable; d->Oid; ++d) codes << d->Access;
    return codes;
}

// Fills the editors of a new VLAN; ports ticked on every list.
void FillNew(PageUnderTest& page, const QString& vid, const QString& name, const QString& profiles)
{
    page.Type("VlanIDEdit", vid);
    page.Type("VlanNameEdit", name);
    page.Type("ProfileIDListEdit", profiles);
    page.Choose("CBoxState", QStringLiteral("enabled"));
    page.Choose("CBoxType", QStringLiteral("ipv4"));
    page.Type("RepalceIPEdit", QStringLiteral("10.200.0.1"));
    for (const char* tab : {"Source Ports", "Member Ports", "Tag Member Ports"})
        PageUnderTest::TickPorts(page.PanelOnTab(QString::fromLatin1(tab)), {1, 2});
}

}  // namespace

class TestIgmpMulticastVlan : public QObject {
    Q_OBJECT

private slots:
    void addSendsNameProfilesAndStatusOnly_data();
    void addSendsNameProfilesAndStatusOnly();
    void refusedBeforeAnythingIsSent_data();
    void refusedBeforeAnythingIsSent();
    void setSendsTheChosenPortList_data();
    void setSendsTheChosenPortList();
    void profileListStaysText();
    void sixthVlanRefusedByTheSwitch();
    void deleteSendsDestroyOnly();
};

void TestIgmpMulticastVlan::addSendsNameProfilesAndStatusOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("profiles");
    QTest::addColumn<QString>("sent");
    QTest::newRow("name and profiles") << "news" << "1,3"
                                       << At(2, 20) + "=STRING:\"news\" " + At(12, 20) + "=STRING:\"1,3\" " + At(13, 20) +
                                              "=INTEGER:4";
    QTest::newRow("name only") << "news" << "" << At(2, 20) + "=STRING:\"news\" " + At(13, 20) + "=INTEGER:4";
    QTest::newRow("VID only") << "" << "" << At(13, 20) + "=INTEGER:4";
}

void TestIgmpMulticastVlan::addSendsNameProfilesAndStatusOnly()
{
    QFETCH(QString, name);
    QFETCH(QString, profiles);
    QFETCH(QString, sent);
    PageUnderTest page;
    QVERIFY2(page.Open<TIGMPMulticastVlanForm>(), qPrintable(page.Error()));
    const int mark = page.Sim().LogMark();
    FillNew(page, QStringLiteral("20"), name, profiles);
    page.Click("btnAdd");

    QCOMPARE(page.TakeBoxes(), QStringList{});
    QCOMPARE(page.Sets(mark), QStringList{sent});
    QCOMPARE(page.Walks(mark, At(2, 0).chopped(2)), 1);
    QVERIFY(page.ClickRowWith({QStringLiteral("20")}));
    QCOMPARE(page.Find<QComboBox>("CBoxStatus")->currentText(), QStringLiteral("active"));
    QCOMPARE(page.AccessCodes(), CatalogueAccess());
}

// Each case starts from a valid new VLAN 30 and changes one thing.
void TestIgmpMulticastVlan::refusedBeforeAnythingIsSent_data()
{
    QTest::addColumn<QString>("field");  // the edit or combo spoilt
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    const QStringList badIp = {"Please input a valid IP", "IP Address in not valid."};
    const QStringList badProfiles = {"Profile ID List must be numbers from 0 to 255 separated by commas."};
    QTest::newRow("valid address with 00 in a part") << "RepalceIPEdit" << "192.168.100.1" << QStringList{};
    QTest::newRow("no VID") << "VlanIDEdit" << "" << QStringList{"Multicast VLAN ID need to input."};
    QTest::newRow("address with junk after it") << "RepalceIPEdit" << "192.168.1.1junk" << badIp;
    QTest::newRow("part above 255") << "RepalceIPEdit" << "192.168.1.256" << badIp;
    QTest::newRow("two dots in a row") << "RepalceIPEdit" << "192.168..1" << badIp;
    QTest::newRow("profile list with an empty item") << "ProfileIDListEdit" << "1,,3" << badProfiles;
    QTest::newRow("profile above 255") << "ProfileIDListEdit" << "3,256" << badProfiles;
    QTest::newRow("status other than createAndGo") << "CBoxStatus" << "active"
                                                   << QStringList{"Row Status must be createAndGo."};
}

void TestIgmpMulticastVlan::refusedBeforeAnythingIsSent()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    PageUnderTest page;
    QVERIFY2(page.Open<TIGMPMulticastVlanForm>(), qPrintable(page.Error()));
    const int mark = page.Sim().LogMark();
    FillNew(page, QStringLiteral("30"), QStringLiteral("radio"), QStringLiteral("2"));
    const QByteArray name = field.toLatin1();
    if (auto* combo = page.Page()->findChild<QComboBox*>(field)) combo->setCurrentText(text);
    else page.Type(name.constData(), text);
    page.Click("btnAdd");

    QCOMPARE(page.TakeBoxes(), boxes);
    QCOMPARE(page.Sets(mark).size(), boxes.isEmpty() ? 1 : 0);
    QCOMPARE(page.AccessCodes(), CatalogueAccess());
    if (!boxes.isEmpty()) QCOMPARE(QApplication::focusWidget(), page.Find(name.constData()));
}

void TestIgmpMulticastVlan::setSendsTheChosenPortList_data()
{
    QTest::addColumn<QString>("portType");
    QTest::addColumn<QList<int>>("listsSent");  // columns
    QTest::newRow("source ports") << "Source Ports" << QList<int>{3};
    QTest::newRow("member ports") << "Member Ports" << QList<int>{4};
    QTest::newRow("tagged member ports") << "Tag Member Ports" << QList<int>{5};
    QTest::newRow("no port type: all three as shown") << "" << QList<int>{3, 4, 5};
}

void TestIgmpMulticastVlan::setSendsTheChosenPortList()
{
    QFETCH(QString, portType);
    QFETCH(QList<int>, listsSent);
    PageUnderTest page;
    QVERIFY2(page.Open<TIGMPMulticastVlanForm>(), qPrintable(page.Error()));
    QVERIFY(page.ClickRowWith({QStringLiteral("iptv")}));
    QVERIFY(page.Find<QPushButton>("btnSet")->isEnabled());
    QVERIFY(!page.Find<QLineEdit>("VlanIDEdit")->isEnabled());
    page.Choose("ComboPortType", portType);
    const QStringList tabs = {"Source Ports", "Member Ports", "Tag Member Ports"};
    for (int i = 0; i < 3; ++i) {
        // Ports 1 and 2 on every list; only the chosen one can be ticked.
        TStackingPortUitForm* panel = page.PanelOnTab(tabs[i]);
        PageUnderTest::TickPorts(panel, {1, 2});
        QCOMPARE(panel->CheckBoxes()[0]->isEnabled(), portType.isEmpty() || tabs[i] == portType);
    }
    if (!portType.isEmpty())
        QCOMPARE(page.Find<QTabWidget>("PageControl1")->tabText(page.Find<QTabWidget>("PageControl1")->currentIndex()),
                 portType);
    page.Choose("CBoxType", QStringLiteral("ipv6"));
    page.Type("RepalceIPEdit", QStringLiteral("fe80::1"));  // not checked as IPv4
    const int mark = page.Sim().LogMark();
    page.Click("btnSet");

    QString sent = At(2, 10) + "=STRING:\"iptv\"";
    for (int column : listsSent) sent += " " + At(column, 10) + "=HEX:c0000000";
    sent += " " + At(7, 10) + "=INTEGER:1 " + At(8, 10) + "=INTEGER:2 " + At(9, 10) + "=STRING:\"fe80::1\" " +
            At(12, 10) + "=STRING:\"1\" " + At(13, 10) + "=INTEGER:1";
    QCOMPARE(page.TakeBoxes(), QStringList{});
    QCOMPARE(page.Sets(mark), QStringList{sent});
    QCOMPARE(page.Walks(mark, At(2, 0).chopped(2)), 1);
    QCOMPARE(page.AccessCodes(), CatalogueAccess());
    // What the switch holds now: the lists not chosen as they were.
    QVERIFY(page.ClickRowWith({QStringLiteral("iptv")}));
    const QList<QList<int>> before = {{16}, {1, 2, 3, 4, 5, 6, 7, 8}, {}};
    for (int i = 0; i < 3; ++i) {
        const QList<int> expected = listsSent.contains(i + 3) ? QList<int>{1, 2} : before[i];
        QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab(tabs[i])), expected);
    }
}

// "1,3" names two profiles: it goes back as the text it is.
void TestIgmpMulticastVlan::profileListStaysText()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TIGMPMulticastVlanForm>(), qPrintable(page.Error()));
    QVERIFY(page.ClickRowWith({QStringLiteral("iptv")}));
    page.Choose("ComboPortType", QStringLiteral("Member Ports"));
    page.Type("ProfileIDListEdit", QStringLiteral("1,3"));
    page.Click("btnSet");
    QVERIFY(page.ClickRowWith({QStringLiteral("1,3")}));
    QCOMPARE(page.Find<QLineEdit>("ProfileIDListEdit")->text(), QStringLiteral("1,3"));
    const int mark = page.Sim().LogMark();
    page.Click("btnSet");
    QCOMPARE(page.Sets(mark).size(), 1);
    QVERIFY2(page.Sets(mark).front().contains(At(12, 10) + "=STRING:\"1,3\""), qPrintable(page.Sets(mark).front()));
}

void TestIgmpMulticastVlan::sixthVlanRefusedByTheSwitch()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TIGMPMulticastVlanForm>(), qPrintable(page.Error()));
    for (int vid : {20, 30, 40, 50}) {
        page.Type("VlanIDEdit", QString::number(vid));
        page.Click("btnAdd");
    }
    QCOMPARE(page.List()->RowCount(), 5);
    const int mark = page.Sim().LogMark();
    page.Type("VlanIDEdit", QStringLiteral("60"));
    page.Type("VlanNameEdit", QStringLiteral("sixth"));
    page.Click("btnAdd");

    QCOMPARE(page.Sets(mark), QStringList{At(2, 60) + "=STRING:\"sixth\" " + At(13, 60) + "=INTEGER:4"});
    const QString refusal = MapSnmpError(13).message;  // resourceUnavailable
    QVERIFY2(page.Messages().section(QLatin1Char('\n'), -1).contains(refusal), qPrintable(page.Messages()));
    QCOMPARE(page.List()->RowCount(), 5);
    QVERIFY(!page.ClickRowWith({QStringLiteral("sixth")}));
    QCOMPARE(page.AccessCodes(), CatalogueAccess());
}

void TestIgmpMulticastVlan::deleteSendsDestroyOnly()
{
    PageUnderTest page;
    QVERIFY2(page.Open<TIGMPMulticastVlanForm>(), qPrintable(page.Error()));
    QVERIFY(!page.Find<QPushButton>("btnDelete")->isEnabled());
    QVERIFY(page.ClickRowWith({QStringLiteral("iptv")}));
    const int mark = page.Sim().LogMark();
    page.Click("btnDelete");
    QCOMPARE(page.Sets(mark), QStringList{At(13, 10) + "=INTEGER:6"});
    QCOMPARE(page.List()->RowCount(), 0);
    QCOMPARE(page.AccessCodes(), CatalogueAccess());
    QVERIFY(page.Find<QPushButton>("btnAdd")->isEnabled());
    QVERIFY(page.Find<QLineEdit>("VlanIDEdit")->isEnabled());
}

QTEST_MAIN(TestIgmpMulticastVlan)
#include "test_igmp_multicast_vlan.moc"
