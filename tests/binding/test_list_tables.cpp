// What every list view offers as a table tool, driven by a person's clicks and keys: header
// clicks sort by the column's values as what they are while rows keep their numbers; the filter
// field (Ctrl+F, Escape) keeps matching rows, also those still arriving; Ctrl+C copies the
// selected row with the captions; an export written through the file dialog reads back.

#include <QtTest>

#include <QClipboard>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include "binding/listview.h"
#include "platform/file_dialog.h"

namespace {

// Clicks the middle of the column's header section; sectionViewportPosition is measured in the
// header viewport's coordinates, so the click lands on that column even when hidden columns sit
// before it. For example, a section at 120 that is 80 wide is clicked at x 160.
void ClickHeader(QxListView* view, int column)
{
    QHeaderView* header = view->horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->viewport()->height() / 2));
}

// The texts of a column from the top of the screen down.
QStringList Shown(const QxListView* view, int column)
{
    QStringList texts;
    // Walks the screen places 0 to VisibleRowCount-1 and maps each place to its row number before
    // reading the cell. Cell is addressed by row number, so the result follows the current sort
    // and filter.
    for (int place = 0; place < view->VisibleRowCount(); ++place) texts << view->Cell(view->RowAtPlace(place), column);
    return texts;
}

// A list on the screen with its columns ("~" before a caption: a hidden column) and rows.
void ShowList(QxListView& view, const QStringList& captions, const std::vector<QStringList>& rows)
{
    // A caption starting with "~" is added with width 0, which hides the column (see reportStyle);
    // the "~" itself is stripped from the caption.
    for (const QString& caption : captions) {
        if (caption.startsWith(QLatin1Char('~')))
            view.AddColumn(caption.mid(1), 0);
        else
            view.AddColumn(caption);
    }
    // The view is shown and exposed before any row arrives, so the rows come into a live view.
    // ShowHeldRows then puts every held row into the model at once, instead of waiting for the
    // view's batch timer.
    view.resize(500, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (const QStringList& row : rows) view.AddRow(row);
    view.ShowHeldRows();
}

void TypeFilter(QxListView* view, const QString& text)
{
    // Ctrl+F pressed on the view itself must move focus into the filter field. keyClicks then
    // types one character at a time, so the filter is applied after each keystroke.
    QTest::keyClick(view, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(view->FilterField()->hasFocus());
    QTest::keyClicks(view->FilterField(), text);
}

}  // namespace

// QtTest runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestListTables : public QObject {
    Q_OBJECT

private slots:
    void sortsAsTheValuesAre_data();
    void sortsAsTheValuesAre();
    void selectionFollowsTheRowNotThePlace();
    void walkIntoSortedViewShowsEveryRowOnce();
    void filterKeepsMatchingRows();
    void copySelectedRowWithCaptions();
    void exportReadsBack_data();
    void exportReadsBack();
};

void TestListTables::sortsAsTheValuesAre_data()
{
    // Each row of cells goes into a view in this order, and the third click must bring that order
    // back.
    QTest::addColumn<QStringList>("cells");   // as the agent sent them
    QTest::addColumn<QStringList>("sorted");  // after one click on the header
    QTest::newRow("numbers") << QStringList{"10", "9", "-3", "100", "0", "-12"}
                             << QStringList{"-12", "-3", "0", "9", "10", "100"};
    // Both larger values exceed the signed 64-bit range, so a signed parse could not order them. A
    // text comparison would put "18446744073709551615" before "2".
    QTest::newRow("counter64 beyond 64-bit signed")
        << QStringList{"18446744073709551615", "9223372036854775808", "2"}
        << QStringList{"2", "9223372036854775808", "18446744073709551615"};
    QTest::newRow("IPv4 by octets") << QStringList{"10.0.0.10", "9.255.255.255", "10.0.0.9", "192.168.1.1"}
                                    << QStringList{"9.255.255.255", "10.0.0.9", "10.0.0.10", "192.168.1.1"};
    // The hex digits are compared as bytes, whatever their case: 11 < 1A < AA in the second octet,
    // and "00aabbccdd01" precedes "00AABBCCDDEE" because 01 < EE in the last octet.
    QTest::newRow("MAC by octets") << QStringList{"00AABBCCDDEE", "001A00000000", "0011223344FF", "00aabbccdd01"}
                                   << QStringList{"0011223344FF", "001A00000000", "00aabbccdd01", "00AABBCCDDEE"};
    QTest::newRow("MAC with separators")
        << QStringList{"00:1b:00:00:00:00", "00:0a:ff:ff:ff:ff", "00:1a:00:00:00:01"}
        << QStringList{"00:0a:ff:ff:ff:ff", "00:1a:00:00:00:01", "00:1b:00:00:00:00"};
    // Each value is 32 hex digits, that is 16 octets, and they are compared as bytes like the MAC
    // rows.
    QTest::newRow("IPv6 by octets") << QStringList{"FE800000000000000000000000000001", "20010DB8000000000000000000000001",
                                                   "00000000000000000000000000000001"}
                                    << QStringList{"00000000000000000000000000000001", "20010DB8000000000000000000000001",
                                                   "FE800000000000000000000000000001"};
    // The first bit is port 1: the list of port 1 alone comes after those without it.
    QTest::newRow("port lists by bits") << QStringList{"8000", "0100", "4001", "C000", "0000"}
                                        << QStringList{"0000", "0100", "4001", "8000", "C000"};
    // Labels are ordered alphabetically ("notPresent" before "other"), not by any number behind
    // them.
    QTest::newRow("enumerations by label") << QStringList{"enabled", "disabled", "other", "notPresent"}
                                           << QStringList{"disabled", "enabled", "notPresent", "other"};
    // Case is ignored and digit runs compare as numbers, so "Port 9" precedes "port 10". "port 1"
    // precedes "port 1a" because it is a prefix of it.
    QTest::newRow("text naturally") << QStringList{"port 10", "Port 9", "port 1", "port 1a", "lag"}
                                    << QStringList{"lag", "port 1", "port 1a", "Port 9", "port 10"};
    // Both the empty cell and "(NULL)" count as no value and go before every number, with "" ahead
    // of "(NULL)".
    QTest::newRow("no value first") << QStringList{"5", "(NULL)", "", "3"} << QStringList{"", "(NULL)", "3", "5"};
    // "n/a" is no number, so it follows all numbers rather than being compared with them as text.
    QTest::newRow("a text among numbers after them") << QStringList{"20", "n/a", "3"} << QStringList{"3", "20", "n/a"};
}

void TestListTables::sortsAsTheValuesAre()
{
    QFETCH(QStringList, cells);
    QFETCH(QStringList, sorted);
    QxListView view;
    std::vector<QStringList> rows;
    // The hidden first cell is the row's arrival index, so row number i holds cells[i].
    for (qsizetype i = 0; i < cells.size(); ++i) rows.push_back({QString::number(i), cells[i]});
    ShowList(view, {"~Instance", "Value"}, rows);

    // The first click sorts ascending and sets the indicator on column 1. The second click
    // reverses exactly, and the third removes the indicator (section -1).
    ClickHeader(&view, 1);
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), 1);
    QCOMPARE(view.horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(Shown(&view, 1), sorted);
    ClickHeader(&view, 1);
    QStringList reversed(sorted.rbegin(), sorted.rend());
    QCOMPARE(Shown(&view, 1), reversed);
    // The third click: the order the rows came in.
    ClickHeader(&view, 1);
    QCOMPARE(view.horizontalHeader()->sortIndicatorSection(), -1);
    QCOMPARE(Shown(&view, 1), cells);
    // Rows keep their numbers whatever the order.
    for (qsizetype i = 0; i < cells.size(); ++i) QCOMPARE(view.Cell(static_cast<int>(i), 1), cells[i]);
}

// Sorted, the keys move the selection over the screen; the row selected is named by its number.
void TestListTables::selectionFollowsTheRowNotThePlace()
{
    QxListView view;
    // Row numbers start at 0: row 0 delta, row 1 alpha, row 2 charlie, row 3 bravo. Sorted by
    // Name, the screen reads alpha(1) bravo(3) charlie(2) delta(0).
    ShowList(view, {"Port", "Name"}, {{"1", "delta"}, {"2", "alpha"}, {"3", "charlie"}, {"4", "bravo"}});
    ClickHeader(&view, 1);
    QSignalSpy changed(&view, &QxListView::SelectionChanged);
    QSignalSpy item(&view, &QxListView::ItemSelected);
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Home);
    // Home selects screen place 0, which is alpha, so SelectedRow reports its row number 1, not
    // the place.
    QCOMPARE(view.SelectedRow(), 1);  // alpha
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.SelectedRow(), 3);  // bravo
    // SelectionChanged also carries the row number 3, although bravo sits at place 1. ItemSelected
    // carries the row and true for a selection.
    QCOMPARE(changed.last().first().toInt(), 3);
    QCOMPARE(item.last(), (QList<QVariant>{3, true}));
    // Sorting again moves the row on the screen, not the selection to another row.
    ClickHeader(&view, 1);
    QCOMPARE(view.SelectedRow(), 3);
    // Descending the screen reads delta charlie bravo alpha, so bravo's place becomes 2 while the
    // selection keeps row 3.
    QCOMPARE(view.PlaceOfRow(3), 2);
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.SelectedRow(), 1);  // descending: delta charlie bravo alpha
    view.SelectRow(2);
    QCOMPARE(view.SelectedRow(), 2);
    // SelectRow takes a row number, while the selection model holds the screen place: row 2
    // (charlie) is at place 1 when descending.
    QCOMPARE(view.selectionModel()->selectedRows().first().row(), view.PlaceOfRow(2));
}

// Rows arriving in batches join a sorted (and filtered) view in their places.
void TestListTables::walkIntoSortedViewShowsEveryRowOnce()
{
    QxListView view;
    ShowList(view, {"Port", "MAC"}, {{"7", "000000000000"}});
    ClickHeader(&view, 0);
    // Two clicks on the Port header give a descending numeric sort, with row 0 (port 7) selected.
    ClickHeader(&view, 0);  // descending
    view.SelectRow(0);
    QStringList expected{"7"};
    for (int batch = 0; batch < 20; ++batch) {
        for (int k = 0; k < 25; ++k) {
            // Ports fall between 8 and 507, always above 7, so row 0 stays at the bottom. For
            // example, batch 1 and k 2 give (37 + 22) % 500 + 8 = 67. Values can repeat across
            // batches, and the expected list keeps every repeat.
            const int port = (batch * 37 + k * 11) % 500 + 8;
            // The MAC is eight zeros and the port in four hex digits, 12 digits in all; port 67
            // gives "000000000043".
            view.AddRow({QString::number(port), QStringLiteral("00000000%1").arg(port, 4, 16, QLatin1Char('0'))});
            expected << QString::number(port);
        }
        // A third of the batches are left to the view's own timer and the rest are flushed
        // explicitly, so both ways of showing held rows meet the sorted view.
        if (batch % 3 == 0) QTest::qWait(50);  // some batches shown by the view's own timer
        else view.ShowHeldRows();
    }
    view.ShowHeldRows();
    // With no filter, every held row must be on the screen, each exactly once.
    QCOMPARE(view.VisibleRowCount(), view.RowCount());
    // Numeric descending, like the view's sort on Port; a text sort would misplace, for example, 9
    // and 10.
    std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
    QCOMPARE(Shown(&view, 0), expected);
    // The selection stays on row 0 even though its place moved to the bottom as rows arrived.
    QCOMPARE(view.SelectedRow(), 0);
    QCOMPARE(view.Cell(view.SelectedRow(), 0), QStringLiteral("7"));
}

void TestListTables::filterKeepsMatchingRows()
{
    QxListView view;
    // The hidden Index column holds "secret", which lets the test check that hidden columns are
    // not searched.
    ShowList(view, {"~Index", "MAC", "Port"},
             {{"secret", "001A2B3C4D5E", "Port 3"}, {"x", "00:1a:2b:00:00:01", "port 12"}, {"y", "0050C2000003", "lag 1"}});
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Down);
    // Ctrl+End moves to the last place; with no sort, place and row coincide, giving row 2.
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.SelectedRow(), 2);
    auto* count = view.findChild<QLabel*>(QStringLiteral("ListFilterCount"));

    // The match ignores case: "PORT" keeps "Port 3" and "port 12" and drops "lag 1".
    TypeFilter(&view, QStringLiteral("PORT"));
    QCOMPARE(Shown(&view, 2), (QStringList{"Port 3", "port 12"}));
    QCOMPARE(count->text(), QStringLiteral("2 of 3 rows"));
    // Row 2 was selected and is now filtered out, so no row is selected.
    QCOMPARE(view.SelectedRow(), -1);  // the selected row is gone from the screen
    // Hidden columns are not searched.
    view.FilterField()->clear();
    QTest::keyClicks(view.FilterField(), QStringLiteral("secret"));
    QCOMPARE(view.VisibleRowCount(), 0);
    // A MAC address with or without separators.
    view.FilterField()->clear();
    // Separators are ignored on both sides, so "1a-2b" matches "001A2B..." and "00:1a:2b:...".
    // "1a2b3c" below then leaves out the second MAC, whose digits continue with 00.
    QTest::keyClicks(view.FilterField(), QStringLiteral("1a-2b"));
    QCOMPARE(Shown(&view, 1), (QStringList{"001A2B3C4D5E", "00:1a:2b:00:00:01"}));
    view.FilterField()->clear();
    QTest::keyClicks(view.FilterField(), QStringLiteral("1a2b3c"));
    QCOMPARE(Shown(&view, 1), QStringList{"001A2B3C4D5E"});

    // A row kept by the filter stays selected, unannounced; rows arriving are filtered too.
    view.FilterField()->clear();
    QTest::keyClicks(view.FilterField(), QStringLiteral("port"));
    view.SelectRow(1);
    QSignalSpy item(&view, &QxListView::ItemSelected);
    // The text becomes "port 1", which keeps only "port 12" (row 1). The selected row survives the
    // narrowing, and no ItemSelected is emitted.
    QTest::keyClicks(view.FilterField(), QStringLiteral(" 1"));
    QCOMPARE(Shown(&view, 2), QStringList{"port 12"});
    QCOMPARE(view.SelectedRow(), 1);
    QCOMPARE(item.size(), 0);
    // Rows added while filtering are tested too: "port 1" matches, and "port 2" does not. Without
    // a sort they appear in arrival order after "port 12".
    view.AddRow({QStringLiteral("z"), QStringLiteral("00:1b:00:00:00:00"), QStringLiteral("port 1")});
    view.AddRow({QStringLiteral("w"), QStringLiteral("001B00000000"), QStringLiteral("port 2")});
    view.ShowHeldRows();
    QCOMPARE(Shown(&view, 2), (QStringList{"port 12", "port 1"}));
    QCOMPARE(count->text(), QStringLiteral("2 of 5 rows"));

    // Escape clears it and gives the keys back to the rows.
    QTest::keyClick(view.FilterField(), Qt::Key_Escape);
    QCOMPARE(view.FilterField()->text(), QString());
    QCOMPARE(view.VisibleRowCount(), 5);
    QVERIFY(view.hasFocus());
    QCOMPARE(count->text(), QString());
    QCOMPARE(view.SelectedRow(), 1);
}

void TestListTables::copySelectedRowWithCaptions()
{
    QxListView view;
    // The first description holds a tab, which the copy must not let split the field.
    ShowList(view, {"~Index", "Port", "Description"}, {{"1", "1", "uplink\tto core"}, {"2", "2", "printer"}});
    // The clipboard is preset so that a copy made with no selected row can be seen to leave it
    // alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);  // no row: the clipboard stays
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QTest::keyClick(&view, Qt::Key_Home);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    // Only visible captions are copied, tab-separated, and each line ends with a newline. The tab
    // inside the cell is turned into a space, so the line keeps two fields.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Port\tDescription\n1\tuplink to core\n"));
    TypeFilter(&view, QStringLiteral("print"));
    // VisibleRowsText gives the same layout for every row on the screen, so after the filter only
    // "printer" is left.
    QCOMPARE(view.VisibleRowsText(), QStringLiteral("Port\tDescription\n2\tprinter\n"));

    // The context menu copies the cell under the mouse.
    const QPoint cell = view.visualRect(view.model()->index(0, 2)).center();
    // The event goes straight to the viewport at the centre of place 0, column 2, which after the
    // filter is the "printer" cell.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, cell, view.viewport()->mapToGlobal(cell));
    QApplication::sendEvent(view.viewport(), &menuEvent);
    auto* menu = view.findChild<QMenu*>();
    QVERIFY(menu);
    // QTRY_VERIFY polls, since the menu need not be visible when sendEvent returns.
    QTRY_VERIFY(menu->isVisible());
    QAction* copyCell = nullptr;
    // The action is found by its text, and the last match wins.
    for (QAction* action : menu->actions())
        if (action->text() == QLatin1String("Copy Cell")) copyCell = action;
    QVERIFY(copyCell);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copyCell).center());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("printer"));
}

void TestListTables::exportReadsBack_data()
{
    // The file name returned by the save hook decides the format by its extension.
    QTest::addColumn<QString>("file");
    QTest::newRow("CSV") << "rows.csv";
    QTest::newRow("JSON") << "rows.json";
}

void TestListTables::exportReadsBack()
{
    QFETCH(QString, file);
    QTemporaryDir dir;
    QWidget page;
    // The window title of the page holding the view is the first part of the suggested file name.
    page.setWindowTitle(QStringLiteral("Static VLAN Table"));
    auto* view = new QxListView(&page);
    // The text from this callback goes into the suggested name between the title and the date.
    view->SetExportSource([] { return QStringLiteral("10.90.90.90"); });
    view->AddColumn(QStringLiteral("Index"), 0);
    view->AddColumn(QStringLiteral("VLAN"));
    // A caption with a comma tests CSV quoting in the header and a JSON key with a comma.
    view->AddColumn(QStringLiteral("Name, short"));
    // The cells cover a comma, quotes, a line break and a non-ASCII letter; in every row the
    // hidden index equals the VLAN.
    const std::vector<QStringList> rows{{"1", "1", "plain"},
                                        {"2", "2", "with, comma"},
                                        {"3", "3", "with \"quotes\""},
                                        {"4", "4", "two\nlines"},
                                        {"5", "5", "ümlaut"}};
    // The second argument is the row's instance, "1.<index>", which the JSON export writes under
    // "instance".
    for (const QStringList& row : rows) view->AddRow(row, QStringLiteral("1.%1").arg(row[0]));
    page.show();
    SaveFileRequest asked;
    // The hook stands in for the save dialog: it records the request and answers with a path in
    // the temporary directory.
    SetSaveFileHook([&](const SaveFileRequest& request) {
        asked = request;
        return dir.filePath(file);
    });
    const bool written = view->ExportRows();
    // The hook is cleared right after the call because it captures asked and dir by reference.
    SetSaveFileHook({});
    QVERIFY(written);
    // The suggestion ends in ".csv" in both data rows; for example, a title T and source S give "T
    // S 2024-01-31.csv", with the ISO date of today.
    QCOMPARE(asked.suggestedPath,
             QStringLiteral("Static VLAN Table 10.90.90.90 %1.csv").arg(QDate::currentDate().toString(Qt::ISODate)));

    QFile saved(dir.filePath(file));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    std::vector<QStringList> read;
    if (file.endsWith(QLatin1String(".json"))) {
        // Each array element is one row object with exactly 3 keys: "instance" and the two visible
        // captions. The hidden Index is not a key, so mid(2) turns "1.3" back into "3".
        const QJsonArray array = QJsonDocument::fromJson(bytes).array();
        for (const QJsonValue& value : array) {
            const QJsonObject object = value.toObject();
            QCOMPARE(object.size(), 3);
            read.push_back({object.value(QStringLiteral("instance")).toString().mid(2), object.value(QStringLiteral("VLAN")).toString(),
                            object.value(QStringLiteral("Name, short")).toString()});
        }
    } else {
        // RFC 4180: quoted fields may hold commas, doubled quotes and line breaks; CRLF ends a record.
        const QString text = QString::fromUtf8(bytes);
        // Starts with one empty record; each CRLF closes the current record and opens the next.
        QList<QStringList> records{{}};
        QString field;
        bool quoted = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (quoted) {
                // Inside quotes, a doubled quote yields one quote and skips the second. A lone LF
                // or a comma stays part of the field, which keeps "two\nlines" whole.
                if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) field += c, ++i;
                else if (c == QLatin1Char('"')) quoted = false;
                else field += c;
            } else if (c == QLatin1Char('"')) {
                quoted = true;
            } else if (c == QLatin1Char(',')) {
                records.last() << field;
                field.clear();
            } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                records.last() << field;
                field.clear();
                records.append(QStringList{});
                ++i;
            } else {
                field += c;
            }
        }
        // The final CRLF leaves an empty last record and an empty field. If either were not empty,
        // the file did not end with CRLF.
        QVERIFY(records.last().isEmpty() && field.isEmpty());  // the last record ends with CRLF too
        records.removeLast();
        // The header holds only the visible captions; neither the hidden Index nor the instance is
        // exported to CSV.
        QCOMPARE(records.first(), (QStringList{"VLAN", "Name, short"}));
        // The CSV has no index column, so each record gets its VLAN value put in front: {"2",
        // "with, comma"} becomes {"2", "2", "with, comma"}. This works only because the index
        // equals the VLAN here.
        for (qsizetype r = 1; r < records.size(); ++r) read.push_back(QStringList{records[r][0]} + records[r]);
    }
    QCOMPARE(read, rows);
}

// QTEST_MAIN creates the application object the widgets need and runs every slot.
QTEST_MAIN(TestListTables)
#include "test_list_tables.moc"
