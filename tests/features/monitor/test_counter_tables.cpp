// The two 802.1X per-host counter pages against ksw-sim: one row per host, the agent's values
// as they are; a host the agent answers without counters (noSuchInstance) is no row; and a read
// that fails, first or on "Refresh", says so in the memo instead of showing an empty list.

#include <QPushButton>

#include "features/monitor/diagnostics_information_form.h"
#include "features/monitor/mac_statistic_table_form.h"
#include "monitor_fixture.h"

using namespace monitortest;

namespace {

const QString kStatisticsEntry = QStringLiteral("1.3.6.1.4.1.58126.12.3.6.2.1");
const QString kDiagnosticsEntry = QStringLiteral("1.3.6.1.4.1.58126.12.3.6.3.1");
constexpr int kHosts = 16;  // one per port

enum class Outcome { Rows, NoRows, Error };

}  // namespace

Q_DECLARE_METATYPE(Outcome)

class TestCounterTables : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsTheHosts_data();
    void readsTheHosts();

private:
    QTemporaryDir sessionDir_;
};

void TestCounterTables::initTestCase()
{
    CreateSession(sessionDir_.path());
}

void TestCounterTables::readsTheHosts_data()
{
    QTest::addColumn<bool>("diagnostics");
    QTest::addColumn<QString>("fault");  // on the page's counter table
    QTest::addColumn<Outcome>("outcome");
    for (const bool diagnostics : {true, false}) {
        const char* page = diagnostics ? "diagnostics" : "EAPOL statistics";
        QTest::addRow("%s", page) << diagnostics << QString() << Outcome::Rows;
        QTest::addRow("%s, no counters (noSuchInstance)", page) << diagnostics << "noSuchInstance" << Outcome::NoRows;
        // The counter table ends where the PAE port table goes on: its columns read "(NOTDONE)".
        QTest::addRow("%s, counter table ended (endOfMibView)", page) << diagnostics << "endOfMibView" << Outcome::NoRows;
        QTest::addRow("%s, read refused (genErr)", page) << diagnostics << "genErr" << Outcome::Error;
    }
}

void TestCounterTables::readsTheHosts()
{
    QFETCH(bool, diagnostics);
    QFETCH(QString, fault);
    QFETCH(Outcome, outcome);
    const QString entry = diagnostics ? kDiagnosticsEntry : kStatisticsEntry;
    QStringList options = {"--clock-rate", "0"};
    if (!fault.isEmpty()) options << "--fault" << entry + u'=' + fault;
    OwnSwitch own(options);
    QVERIFY2(own.Started(), qPrintable(own.sim.Error()));
    const SimAgent& sim = own.sim;

    std::unique_ptr<OpenPage<TDiagnosticsInformationForm>> diagnosticsPage;
    std::unique_ptr<OpenPage<TMacStatisticTableForm>> statisticsPage;
    QWidget* page = nullptr;
    if (diagnostics) {
        diagnosticsPage = std::make_unique<OpenPage<TDiagnosticsInformationForm>>();
        page = &**diagnosticsPage;
    } else {
        statisticsPage = std::make_unique<OpenPage<TMacStatisticTableForm>>();
        page = &**statisticsPage;
    }
    auto* list = page->findChild<QxListView*>(QStringLiteral("ListView1"));
    auto* memo = page->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QTRY_VERIFY_WITH_TIMEOUT(LastLine(memo).startsWith(QStringLiteral("Get: ")), 10000);
    list->ShowHeldRows();

    const QString firstLine = LastLine(memo);
    QCOMPARE(firstLine.contains(QStringLiteral("Ok!")), outcome != Outcome::Error);
    QCOMPARE(list->RowCount(), outcome == Outcome::Rows ? kHosts : 0);
    if (outcome == Outcome::Rows) {
        // Host of port 3: its address and port from the row's index, its first counter as sent.
        const QString host = QStringLiteral("2.26.43.60.77.3.3");
        const QString counter = entry + QStringLiteral(".1.") + host;
        QCOMPARE(list->Cell(2, 0), QStringLiteral("021A2B3C4D03"));
        QCOMPARE(list->Cell(2, 1), QStringLiteral("3"));
        QCOMPARE(list->Cell(2, 2), DirectGet(sim, {counter}).value(counter));
    }

    // "Refresh" reads again, and says again how it went.
    const int lines = memo->blockCount();
    page->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    QCOMPARE(memo->blockCount(), lines + 1);
    QCOMPARE(LastLine(memo).section(u' ', 0, 1), firstLine.section(u' ', 0, 1));
    QCOMPARE(list->RowCount(), outcome == Outcome::Rows ? kHosts : 0);
}

QTEST_MAIN(TestCounterTables)
#include "test_counter_tables.moc"
