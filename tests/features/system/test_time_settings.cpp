// The time range and summer time pages against ksw-sim: a range's name, weekdays and times
// checked before they are sent, Edit and Delete after Stop, the summer time status written
// before the offset and the dates of its mode, and the dates checked field by field.

#include <QCheckBox>

#include "feature_page_fixture.h"
#include "snmp_tools.h"
#include "features/system/summer_time_form.h"
#include "features/system/time_range_form.h"
#include "pages/edits_panel.h"
#include "pages/snmp_editor_panel.h"

using namespace featuretest;

namespace {

// Table of time ranges; a row's columns sit under it and its instance comes from NameIndex of the
// range's name.
const QString kRanges = "1.3.6.1.4.1.58126.12.50.3.1.1";
// Scalar summer time objects: 1 is the status, 2 the offset, 3 and 4 the repeating mode's start
// and end, 5 and 6 the annual mode's start and end.
const QString kSummer = "1.3.6.1.4.1.58126.12.10.12";

// Builds one varbind as the sim's log writes it, "OID=TYPE:VALUE", so expected SETs can be joined
// with spaces and compared to the log.
QString Range(int column, const QString& name, const QString& value)
{
    // The two-argument arg fills %3 and %4 in one pass, so a value holding "%" is not substituted
    // again.
    return QString("%1.%2.%3=%4").arg(kRanges).arg(column).arg(NameIndex(name), value);
}

// Same log form for a scalar, whose instance is always .0.
QString Summer(int object, const QString& value)
{
    return QString("%1.%2.0=%3").arg(kSummer).arg(object).arg(value);
}

// The texts must hold at least four entries, in the order of the edits below; the page reads them
// only when a button is clicked.
void Fill(const QWidget* page, const QStringList& texts)  // name, weekdays, start, end
{
    const char* edits[] = {"edtName", "edtweekdays", "edtStart", "edtEnd"};
    for (int i = 0; i < 4; ++i) Find<QLineEdit>(page, edits[i])->setText(texts[i]);
}

// A date row's parts, in the page's order: "Apr|1st|Sun|2|0" or "30|Apr|2|0".
void SetDate(TEditsPanel* grid, int row, const QString& parts)
{
    // Empty parts are kept, so "Oct|last||2|0" yields an empty weekday and findText("") leaves the
    // combo with no current item, which the "no weekday" row relies on.
    const QStringList texts = parts.split('|');
    // The number of controls drives the loop, so parts must count the same: five for a repeating
    // row, four for an annual one.
    const std::vector<QWidget*> controls = grid->PartControls(row);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (auto* combo = qobject_cast<QComboBox*>(controls[i]))
            combo->setCurrentIndex(combo->findText(texts[static_cast<int>(i)]));
        else
            qobject_cast<QLineEdit*>(controls[i])->setText(texts[static_cast<int>(i)]);
    }
}

}  // namespace

// Every slot shares one sim, and QtTest runs slots in declaration order, so rows added or deleted
// by one test are seen by the later ones.
class TestTimeSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void rangeAddChecksBeforeSending_data();
    void rangeAddChecksBeforeSending();
    void rangeEditAndDeleteAfterStop();
    void rangeDeleteOfUnfilledRow();
    void summerTimeReadsTheStatusFirst();
    void summerTimeWritesStatusThenModeDates_data();
    void summerTimeWritesStatusThenModeDates();

private:
    // Started once in initTestCase; each test uses LogMark before an action so Received returns
    // only what that action sent.
    SimFixture fixture_;
};

void TestTimeSettings::initTestCase()
{
    // The access tables name "workday" from the start; these tests delete it as the time range
    // page's own, so the switch's reference rule is set aside here.
    QVERIFY2(fixture_.Start({"--rule", "time-range-references=off"}), qPrintable(fixture_.sim.Error()));
}

void TestTimeSettings::rangeAddChecksBeforeSending_data()
{
    QTest::addColumn<QStringList>("inputs");  // name, weekdays, start, end
    QTest::addColumn<QString>("message");
    // The only accepted row; its "night" range stays on the sim for the tests after it.
    QTest::newRow("night") << QStringList{"night", "Sat,Sun", "22:00:00", "23:59:59"} << "";
    QTest::newRow("no weekdays") << QStringList{"r1", "", "22:00:00", "23:00:00"} << "Please input the weekdays";
    // A blank after the comma is refused even though each day is spelled right.
    QTest::newRow("weekdays with blanks") << QStringList{"r1", "Mon, Tue", "22:00:00", "23:00:00"}
                                         << "Please input the weekdays as Mon,Tue,Wed,Thu,Fri,Sat,Sun";
    QTest::newRow("a day twice") << QStringList{"r1", "Mon,Mon", "22:00:00", "23:00:00"}
                                 << "Please input the weekdays as Mon,Tue,Wed,Thu,Fri,Sat,Sun";
    QTest::newRow("no start") << QStringList{"r1", "Mon", "", "23:00:00"} << "Please select the daily start time";
    QTest::newRow("start without seconds") << QStringList{"r1", "Mon", "22:00", "23:00:00"}
                                          << "Please input the daily start time as hh:mm:ss";
    QTest::newRow("no end") << QStringList{"r1", "Mon", "22:00:00", ""} << "Please select the daily end time";
    // 24:00:00 is outside hh:mm:ss as the page checks it, so it gets the format message rather
    // than the missing-value one.
    QTest::newRow("end at 24") << QStringList{"r1", "Mon", "22:00:00", "24:00:00"}
                               << "Please input the daily end time as hh:mm:ss";
    QTest::newRow("no name") << QStringList{"", "Mon", "22:00:00", "23:00:00"} << "Please input a name of 1 to 32 characters";
    // One character over the limit: 33 is refused, so 32 is the longest accepted name.
    QTest::newRow("33 characters") << QStringList{QString(33, 'n'), "Mon", "22:00:00", "23:00:00"}
                                   << "Please input a name of 1 to 32 characters";
}

void TestTimeSettings::rangeAddChecksBeforeSending()
{
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    auto page = fixture_.Open<TTimeRangeForm>("StatusBar1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    // Snapshot taken before the click so a refused row can be shown to leave the list unchanged.
    const QStringList before = Column(view, 0);
    Fill(page.get(), inputs);
    const int mark = fixture_.sim.LogMark();
    Click(page.get(), "btnAdd");
    // Exactly one message box for a refused row, none for an accepted one.
    QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    if (!message.isEmpty()) {
        // Refused rows must be caught on the page: no SET reaches the sim at all.
        QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{});
        QCOMPARE(Column(view, 0), before);
        return;
    }
    const QString name = inputs[0];
    // All four columns go in a single SET, with column 5 set to INTEGER:4 to create the row.
    const QStringList expected = {Range(2, name, "STRING:\"" + inputs[1] + "\""), Range(3, name, "STRING:\"" + inputs[2] + "\""),
                                  Range(4, name, "STRING:\"" + inputs[3] + "\""), Range(5, name, "INTEGER:4")};
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{expected.join(' ')});
    // Polled, since the list may be filled only after the SET's answer arrives.
    QTRY_VERIFY(Column(view, 0).contains(name));
}

// Stop clears the request's enabled flag; Edit and Delete still write what they say.
void TestTimeSettings::rangeEditAndDeleteAfterStop()
{
    auto page = fixture_.Open<TTimeRangeForm>("StatusBar1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    // Stop is pressed before the row is chosen; the checks below show the edit still goes out with
    // the edited value.
    Click(page.get(), "btnStop");
    QVERIFY(SelectRow(view, "workday"));
    // Selecting a row locks the name and Add, so the row's index cannot change during an edit.
    QVERIFY(!Find<QLineEdit>(page.get(), "edtName")->isEnabled());
    QVERIFY(!Find<QPushButton>(page.get(), "btnAdd")->isEnabled());
    Find<QLineEdit>(page.get(), "edtEnd")->setText("17:30:00");
    int mark = fixture_.sim.LogMark();
    Click(page.get(), "btnSet");
    const QString workday = "workday";
    // Only the end time was changed; the weekdays and start still go out from the row as the sim
    // holds it.
    const QString columns = Range(2, workday, "STRING:\"Mon,Tue,Wed,Thu,Fri\"") + " " +
                            Range(3, workday, "STRING:\"09:00:00\"") + " " + Range(4, workday, "STRING:\"17:30:00\"");
    // After an edit the status column goes out as INTEGER:1, in the same SET as the other columns.
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{columns + " " + Range(5, workday, "INTEGER:1")});
    QVERIFY(Find<QPushButton>(page.get(), "btnAdd")->isEnabled());
    // A successful Set returns the page to adding: Add is enabled again and the edits are cleared.
    QCOMPARE(Find<QLineEdit>(page.get(), "edtEnd")->text(), "");

    Click(page.get(), "btnStop");
    QVERIFY(SelectRow(view, "workday"));
    // Reselecting shows the stored 17:30:00, proving the edit reached the sim and was read back.
    QCOMPARE(Find<QLineEdit>(page.get(), "edtEnd")->text(), "17:30:00");
    mark = fixture_.sim.LogMark();
    Click(page.get(), "btnDelete");
    // Delete sends only the status column, INTEGER:6, and no other column.
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{Range(5, workday, "INTEGER:6")});
    QVERIFY(!Column(view, 0).contains("workday"));
    QCOMPARE(messages.texts, QStringList{});
}

// A row another manager made and never filled in: its empty times are not sent back with
// destroy, which the switch would refuse.
void TestTimeSettings::rangeDeleteOfUnfilledRow()
{
    const QString peer = QString("127.0.0.1:%1").arg(fixture_.sim.Port());
    // Creates row "odd" from outside with only its status column, so its time columns stay empty.
    QVERIFY(runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), peer) << kRanges + ".5." + NameIndex("odd") << "i" << "5").ok());
    auto page = fixture_.Open<TTimeRangeForm>("StatusBar1");
    QVERIFY(page);
    MessageBoxes messages;
    auto* view = Find<QxListView>(page.get(), "ListView1");
    QVERIFY(SelectRow(view, "odd"));
    const int mark = fixture_.sim.LogMark();
    Click(page.get(), "btnDelete");
    QCOMPARE(fixture_.sim.Received("SET", mark), QStringList{Range(5, "odd", "INTEGER:6")});
    QVERIFY(!Column(view, 0).contains("odd"));
    // The status bar text is passed as the failure message so a refusal shows what the page said.
    QVERIFY2(TextOf(Find<QWidget>(page.get(), "StatusBar1")).contains("Ok!"), qPrintable(TextOf(Find<QWidget>(page.get(), "StatusBar1"))));
    QCOMPARE(messages.texts, QStringList{});
}

// The status alone, then the offset with the dates of the mode the status names.
void TestTimeSettings::summerTimeReadsTheStatusFirst()
{
    // Mark taken before Open so the page's first reads are counted.
    int mark = fixture_.sim.LogMark();
    auto page = fixture_.Open<TSummerTimeForm>("Memo1");
    QVERIFY(page);
    const QString status = kSummer + ".1.0=NULL";
    // Two GETs in order: the status alone, then status and offset; with disable no date objects
    // are asked for.
    QCOMPARE(fixture_.sim.Received("GET", mark), (QStringList{status, status + " " + kSummer + ".2.0=NULL"}));
    TEditsPanel* grid = page->Editor()->EditsPanel();
    // The switch says disable: no dates shown.
    QCOMPARE(grid->ComboBox(0)->currentText(), "disable");
    // Rows 2 to 5 hold the two modes' dates; all are hidden while the status is disable.
    for (int row = 2; row <= 5; ++row) QVERIFY(!grid->ValueControl(row)->isVisible());
    QCOMPARE(qobject_cast<QLineEdit*>(grid->ValueControl(1))->text(), "60");

    // The switch goes over to repeating.
    const QString peer = QString("127.0.0.1:%1").arg(fixture_.sim.Port());
    // Status 1 selects the repeating mode on the sim.
    QVERIFY(runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), peer) << kSummer + ".1.0" << "i" << "1").ok());
    mark = fixture_.sim.LogMark();
    Click(page.get(), "btnRefresh");
    QCOMPARE(fixture_.sim.Received("GET", mark),
             (QStringList{status, QStringList{status, kSummer + ".2.0=NULL", kSummer + ".3.0=NULL", kSummer + ".4.0=NULL"}.join(' ')}));
    // Row 2 (repeating start) is shown and row 4 (annual start) stays hidden.
    QVERIFY(grid->ValueControl(2)->isVisible() && !grid->ValueControl(4)->isVisible());
    QStringList start;
    for (QWidget* part : grid->PartControls(2))
        start << (qobject_cast<QComboBox*>(part) ? qobject_cast<QComboBox*>(part)->currentText()
                                                 : qobject_cast<QLineEdit*>(part)->text());
    // These parts come from the sim's stored repeating start, read into the combos and edits.
    QCOMPARE(start, (QStringList{"Apr", "1st", "Sun", "2", "0"}));
    // Restores disable so the next test opens the page in its first state; without it that test
    // would start in repeating mode.
    QVERIFY(runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), peer) << kSummer + ".1.0" << "i" << "0").ok());
}

void TestTimeSettings::summerTimeWritesStatusThenModeDates_data()
{
    QTest::addColumn<QString>("status");
    // Grid rows to tick: 0 status, 1 offset, 2 and 3 repeating dates, 4 and 5 annual dates.
    QTest::addColumn<QList<int>>("ticked");  // rows
    QTest::addColumn<QString>("offset");
    QTest::addColumn<QStringList>("dates");  // the chosen mode's start and end
    QTest::addColumn<QString>("message");
    // Each entry is one SET as logged; an empty list means nothing may be sent.
    QTest::addColumn<QStringList>("sets");

    // Two SETs: the status alone first, then the offset with objects 5 and 6; the expected HEX
    // values are those dates as the page writes them.
    QTest::newRow("annual: status, then offset and dates")
        << "annual" << QList<int>{0, 1, 4, 5} << "90" << QStringList{"30|Apr|2|0", "28|Feb|3|30"} << ""
        << QStringList{Summer(1, "INTEGER:2"),
                       Summer(2, "INTEGER:90") + " " + Summer(5, "HEX:1e040200") + " " + Summer(6, "HEX:1c02031e")};
    // Only the date rows are ticked, so one SET carries objects 3 and 4 and the status is not
    // written.
    QTest::newRow("repeating: dates only") << "repeating" << QList<int>{2, 3} << "60"
                                           << QStringList{"Mar|last|Sun|1|0", "Oct|last|Sat|23|59"} << ""
                                           << QStringList{Summer(3, "HEX:ff0001030100") + " " + Summer(4, "HEX:ff00070a173b")};
    QTest::newRow("status alone: one set") << "disable" << QList<int>{0} << "60" << QStringList{} << ""
                                           << QStringList{Summer(1, "INTEGER:0")};
    // February 29 is refused for annual mode.
    QTest::newRow("29 February") << "annual" << QList<int>{0, 4} << "60" << QStringList{"29|Feb|2|0", "1|Oct|2|0"}
                                 << "Time error." << QStringList{};
    // Refused before the status is sent, or the switch would run annual mode on its old dates.
    QTest::newRow("day 0") << "annual" << QList<int>{0, 1, 4, 5} << "60" << QStringList{"0|Mar|2|0", "1|Oct|2|0"}
                           << "Time error." << QStringList{};
    // Only the end row is ticked, yet its date is still checked and refused.
    QTest::newRow("31 April") << "annual" << QList<int>{5} << "60" << QStringList{"1|Mar|2|0", "31|Apr|2|0"}
                              << "Time error." << QStringList{};
    QTest::newRow("hour 24") << "repeating" << QList<int>{2} << "60" << QStringList{"Mar|1st|Sun|24|0", "Oct|last|Sun|2|0"}
                             << "Time error." << QStringList{};
    QTest::newRow("no weekday") << "repeating" << QList<int>{3} << "60" << QStringList{"Mar|1st|Sun|2|0", "Oct|last||2|0"}
                                << "Time error." << QStringList{};
    // Both dates in April: refused with its own message, not "Time error."
    QTest::newRow("start and end in one month")
        << "annual" << QList<int>{4, 5} << "60" << QStringList{"1|Apr|2|0", "30|Apr|2|0"}
        << "From month and To month should not be the same." << QStringList{};
    QTest::newRow("offset 45") << "disable" << QList<int>{0, 1} << "45" << QStringList{}
                               << "Summer Time Offset must chosed from {30, 60, 90, 120}." << QStringList{};
    // An empty ticked offset gets the generic empty message rather than the offset range one.
    QTest::newRow("offset left empty") << "disable" << QList<int>{0, 1} << "" << QStringList{}
                                       << "Some items are empty!" << QStringList{};
}

void TestTimeSettings::summerTimeWritesStatusThenModeDates()
{
    QFETCH(QString, status);
    QFETCH(QList<int>, ticked);
    QFETCH(QString, offset);
    QFETCH(QStringList, dates);
    QFETCH(QString, message);
    QFETCH(QStringList, sets);
    auto page = fixture_.Open<TSummerTimeForm>("Memo1");
    QVERIFY(page);
    MessageBoxes messages;
    TEditsPanel* grid = page->Editor()->EditsPanel();
    // Changing the status makes the page hide and untick the other mode's rows, which the checks
    // below confirm.
    grid->ComboBox(0)->setCurrentText(status);
    // First grid row of the chosen mode: 4 for annual, 2 for repeating; with disable it is not
    // used.
    const int first = status == "annual" ? 4 : 2;
    // With disable the dates list is empty, so no date row is filled.
    if (status != "disable") {
        // The other mode's rows go out of sight, unticked.
        const int other = first == 4 ? 2 : 4;
        QVERIFY(!grid->ValueControl(other)->isVisible() && !grid->CheckBox(other)->isChecked());
        QVERIFY(grid->ValueControl(first)->isVisible());
        SetDate(grid, first, dates[0]);
        SetDate(grid, first + 1, dates[1]);
    }
    qobject_cast<QLineEdit*>(grid->ValueControl(1))->setText(offset);
    // Ticking comes after the mode switch, since the switch unticks rows it hides.
    for (int row : ticked) grid->CheckBox(row)->setChecked(true);
    const int mark = fixture_.sim.LogMark();
    Click(page.get(), "btnSetChecked");

    QCOMPARE(messages.texts, message.isEmpty() ? QStringList{} : QStringList{message});
    // Compared in full, so both the order of SETs and the varbinds within each one must match.
    QCOMPARE(fixture_.sim.Received("SET", mark), sets);
    const QString memo = TextOf(Find<QWidget>(page.get(), "Memo1"));
    // Only the memo's last line is checked, so earlier lines from the first read do not matter.
    if (!sets.isEmpty()) QVERIFY2(memo.section('\n', -1).startsWith("Set: Ok!"), qPrintable(memo));

    // Back to the switch's first state for the next row.
    if (!sets.isEmpty()) {
        grid->ComboBox(0)->setCurrentText("disable");
        qobject_cast<QLineEdit*>(grid->ValueControl(1))->setText("60");
        grid->CheckBox(0)->setChecked(true);
        grid->CheckBox(1)->setChecked(true);
        // Writes disable and offset 60 back, matching what summerTimeReadsTheStatusFirst found at
        // start.
        Click(page.get(), "btnSetChecked");
    }
}

QTEST_MAIN(TestTimeSettings)
#include "test_time_settings.moc"
