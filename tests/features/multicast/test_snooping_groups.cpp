// The snooped-group pages against ksw-sim, whose groups come and go on its clock: a walk while
// rows appear and leave shows each row once, in order, and never loses a group that stayed; a
// group's details and ports show on a click.

#include "multicast_page_fixture.h"

#include "features/multicast/snooping_group_pages.h"

namespace {

// An index text that sorts as the agent orders rows: dotted numbers padded, hex as it is.
QString SortKey(const QStringList& cells, int indexColumns)
{
    QString key;
    for (int i = 0; i < indexColumns; ++i) {
        const QStringList parts = cells[i].split(QLatin1Char('.'));
        for (const QString& part : parts) key += part.rightJustified(40, QLatin1Char('0')) + u'|';
    }
    return key;
}

}  // namespace

class TestSnoopingGroups : public QObject {
    Q_OBJECT

private slots:
    void walkWhileGroupsComeAndGo_data();
    void walkWhileGroupsComeAndGo();
    void groupDetailsOnClick();
};

void TestSnoopingGroups::walkWhileGroupsComeAndGo_data()
{
    QTest::addColumn<Opener>("open");
    QTest::addColumn<QStringList>("staying");  // group address texts of the groups that stay
    QTest::newRow("IGMP") << &OpenPage<TIGMP_SnoopingGroupTableForm>
                          << QStringList{"239.1.1.1", "239.1.1.2", "239.1.1.3", "239.1.1.4"};
    QStringList mld;
    for (int k = 1; k <= 4; ++k) mld << QStringLiteral("FF1E00000000000000000000000100%1").arg(k, 2, 10, QLatin1Char('0'));
    QTest::newRow("MLD") << &OpenPage<TMLD_SnoopingGroupTableForm> << mld;
}

void TestSnoopingGroups::walkWhileGroupsComeAndGo()
{
    QFETCH(Opener, open);
    QFETCH(QStringList, staying);
    PageUnderTest page;
    // Ten simulated minutes a real second and every answer 60 ms late: each step of the walk is
    // at least 36 simulated seconds, so groups that come and go every two minutes change while
    // the walk runs, in every walk.
    QVERIFY2(open(page, {"--clock-rate", "600", "--delay", "60"}), qPrintable(page.Error()));
    for (int walk = 0; walk < 3; ++walk) {
        if (walk > 0) page.Click("btnGet");
        QxListView* list = page.List();
        QStringList keys;
        QMap<QString, int> seen;
        for (int row = 0; row < list->RowCount(); ++row) {
            const QStringList cells = list->RowTexts(row);
            keys << SortKey(cells, 3);
            ++seen[cells[1]];
        }
        for (int i = 1; i < keys.size(); ++i) QVERIFY2(keys[i - 1] < keys[i], qPrintable(keys[i]));  // no row twice
        for (const QString& group : staying) QVERIFY2(seen.value(group) == 1, qPrintable(group));
        QVERIFY(list->RowCount() <= staying.size() + 2);
    }
}

void TestSnoopingGroups::groupDetailsOnClick()
{
    {
        PageUnderTest page;
        QVERIFY2(page.Open<TIGMP_SnoopingGroupTableForm>({"--clock-start", "30", "--clock-rate", "0"}), qPrintable(page.Error()));
        QVERIFY(page.ClickRowWith({QStringLiteral("239.1.1.5")}));
        QCOMPARE(page.Find<QLabel>("stSourceAddress")->text(), QStringLiteral("10.90.90.20"));
        QVERIFY(!page.Find<QLabel>("stExpiryTime")->text().isEmpty());
        QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Include Ports")), (QList<int>{5, 13}));
        QVERIFY(!page.PanelOnTab("Include Ports")->isEnabled());
        page.ClickEmptySpace();
        QCOMPARE(page.Find<QLabel>("stVID")->text(), QString());
        QCOMPARE(PageUnderTest::TickedPorts(page.PanelOnTab("Include Ports")), QList<int>{});
    }
    PageUnderTest page;
    QVERIFY2(page.Open<TMLD_SnoopingGroupForm>({"--clock-start", "130", "--clock-rate", "0"}), qPrintable(page.Error()));
    QVERIFY(page.ClickRowWith({QStringLiteral("FF1E0000000000000000000000010002")}));
    QCOMPARE(page.Find<QLineEdit>("edtMAC")->text(), QStringLiteral("333300010002"));
    QCOMPARE(page.Find<QLineEdit>("edtCount")->text(), QStringLiteral("2"));  // reports at 0 and 125 s
    QCOMPARE(PageUnderTest::TickedPorts(page.Page()->findChild<TStackingPortUitForm*>()), (QList<int>{4, 12}));
    page.Click("btnGet");
    QCOMPARE(page.Find<QLineEdit>("edtMAC")->text(), QString());
}

QTEST_MAIN(TestSnoopingGroups)
#include "test_snooping_groups.moc"
