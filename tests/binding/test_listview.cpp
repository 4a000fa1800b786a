// The report-style list view and the radio group: columns sized once from their captions,
// rows held at once and shown in batches, whole-row selection, and item indexes.

#include <QtTest>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QRadioButton>

#include "binding/listview.h"
#include "binding/radiogroup.h"
#include "platform/settings_file.h"

class TestListView : public QObject {
    Q_OBJECT

private slots:
    void reportStyle();
    void rowsAreHeldAndShownInBatches();
    void columnsKeepTheirWidths();
    void selection();
    void radioGroup();
};

void TestListView::reportStyle()
{
    QxListView view;
    // A new view is a grid in report style: whole rows, one at a time, not editable and without
    // row numbers.
    QVERIFY(view.showGrid());
    QCOMPARE(view.selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(view.selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view.editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(view.verticalHeader()->isHidden());
    // Width 0 hides the column, but it still counts in ColumnCount and in column numbering.
    view.AddColumn(QStringLiteral("hidden"), 0);
    view.AddColumn(QStringLiteral("Port"));
    QVERIFY(view.isColumnHidden(0));
    QCOMPARE(view.ColumnCount(), 2);
    QCOMPARE(view.ColumnCaption(1), QStringLiteral("Port"));
    // The caption is also served as the model's horizontal header data, which is what the header
    // draws.
    QCOMPARE(view.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Port"));
    view.ClearColumns();
    QCOMPARE(view.ColumnCount(), 0);
}

void TestListView::rowsAreHeldAndShownInBatches()
{
    QxListView view;
    // The tester checks the model's consistency on every insert and removal, and reports failures
    // through QtTest.
    QAbstractItemModelTester tester(view.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    view.AddColumn(QStringLiteral("Port"));
    view.AddColumn(QStringLiteral("Name"));
    view.show();
    QSignalSpy inserted(view.model(), &QAbstractItemModel::rowsInserted);
    // AddRow only holds the rows; the model gets them later.
    for (int k = 0; k < 500; ++k) view.AddRow({QString::number(k + 1), QStringLiteral("port %1").arg(k + 1)});
    // Held at once; the first row is shown at once, the rest together a little later.
    QCOMPARE(view.RowCount(), 500);
    QCOMPARE(view.RowTexts(499), (QStringList{"500", "port 500"}));
    QCOMPARE(view.Cell(41, 1), QStringLiteral("port 42"));
    // Only the first row has reached the model; the others wait for the batch timer.
    QCOMPARE(view.model()->rowCount(), 1);
    QTRY_COMPARE(view.model()->rowCount(), 500);
    // Exactly two inserts reach the model: the first row alone, then the other 499 together.
    QCOMPARE(inserted.size(), 2);
    QCOMPARE(view.model()->data(view.model()->index(41, 1)).toString(), QStringLiteral("port 42"));

    view.ClearRows();
    QCOMPARE(view.RowCount(), 0);
    QCOMPARE(view.model()->rowCount(), 0);
    // An out-of-range row number gives an empty list.
    QCOMPARE(view.RowTexts(0), QStringList{});
}

// Widths come from the captions, then once from the first rows shown (a column the page sized
// keeps its width): later rows never resize a column; a width a person drags is remembered for
// that page's table.
void TestListView::columnsKeepTheirWidths()
{
    // The settings file is removed so that no width remembered by an earlier run sets the starting
    // widths.
    QFile::remove(ksw::platform::SettingsFilePath());
    QWidget page;
    page.setObjectName(QStringLiteral("VlanPage"));
    auto* view = new QxListView(&page);
    view->resize(600, 300);
    view->AddColumn(QStringLiteral("Port"));
    view->AddColumn(QStringLiteral("A much longer caption"));
    // An explicit width of 77 is the page's own size, and rows never change it.
    view->AddColumn(QStringLiteral("Fixed"), 77);
    view->AddColumn(QStringLiteral("Name"));
    page.show();
    const int port = view->columnWidth(0);
    const int longer = view->columnWidth(1);
    const int name = view->columnWidth(3);
    // The Port column is at least as wide as its caption text in the header font.
    QVERIFY(port >= view->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Port")));
    QVERIFY(longer > port);
    QCOMPARE(view->columnWidth(2), 77);
    const QString wide(12, QLatin1Char('W'));
    // The first row shown fits once: "1" and "y" are narrower than their captions, so columns 0
    // and 1 keep their widths, the fixed column stays 77, and only Name grows to the 12 W's.
    view->AddRow({QStringLiteral("1"), QStringLiteral("y"), wide, wide});
    view->ShowHeldRows();
    QCOMPARE(view->columnWidth(0), port);
    QCOMPARE(view->columnWidth(1), longer);
    QCOMPARE(view->columnWidth(2), 77);
    const int fitted = view->columnWidth(3);
    QVERIFY(fitted > name && fitted >= view->fontMetrics().horizontalAdvance(wide));
    // 50 later rows with much wider cells change no width.
    for (int k = 0; k < 50; ++k) view->AddRow({QString(200, QLatin1Char('x')), QStringLiteral("y"), QStringLiteral("z"), wide + wide});
    // 1 shown row plus 50 held ones gives 51 once the batch is shown.
    QTRY_COMPARE(view->model()->rowCount(), 51);
    QCOMPARE(view->columnWidth(0), port);
    QCOMPARE(view->columnWidth(3), fitted);

    // Dragged wider by a person: the next list of that page's table starts so.
    QHeaderView* header = view->horizontalHeader();
    // The last pixel of section 0 is its right edge, where the header starts a resize drag.
    const int edge = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
    const int y = header->viewport()->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    QTest::mouseMove(header->viewport(), QPoint(edge + 40, y));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, y));
    QCOMPARE(view->columnWidth(0), port + 40);
    // A second view under the same page with the same columns starts with the dragged width. Name
    // is fitted again from its first row, as it was before.
    auto* again = new QxListView(&page);
    again->AddColumn(QStringLiteral("Port"));
    again->AddColumn(QStringLiteral("A much longer caption"));
    again->AddColumn(QStringLiteral("Fixed"), 77);
    again->AddColumn(QStringLiteral("Name"));
    again->AddRow({QStringLiteral("1"), QStringLiteral("y"), wide, wide});
    again->show();
    QCOMPARE(again->columnWidth(0), port + 40);
    QCOMPARE(again->columnWidth(3), fitted);
}

void TestListView::selection()
{
    QxListView view;
    view.AddColumn(QStringLiteral("Port"));
    for (int k = 0; k < 5; ++k) view.AddRow({QString::number(k)});
    QSignalSpy selected(&view, &QxListView::ItemSelected);
    QCOMPARE(view.SelectedRow(), -1);
    // Selecting a held row first puts the held rows into the model, so row 3 exists on the screen.
    view.SelectRow(3);  // shows held rows first
    QCOMPARE(view.SelectedRow(), 3);
    view.SelectRow(1);
    QCOMPARE(view.SelectedRow(), 1);
    // Moving from 3 to 1 emits the deselection of 3 before the selection of 1, so there are three
    // signals in all.
    QCOMPARE(selected.size(), 3);
    QCOMPARE(selected[0], (QList<QVariant>{3, true}));
    QCOMPARE(selected[1], (QList<QVariant>{3, false}));
    QCOMPARE(selected[2], (QList<QVariant>{1, true}));
    view.ClearSelection();
    QCOMPARE(view.SelectedRow(), -1);
    // ClearSelection emits the deselection of the last row it held.
    QCOMPARE(selected.last(), (QList<QVariant>{1, false}));
}

void TestListView::radioGroup()
{
    QxRadioGroup group;
    group.SetItems({QStringLiteral("enabled"), QStringLiteral("disabled")});
    // Setting items selects nothing; -1 means no item, and SelectedText is then empty.
    QCOMPARE(group.ItemIndex(), -1);
    QCOMPARE(group.SelectedText(), QString());
    group.SetItemIndex(1);
    QCOMPARE(group.SelectedText(), QStringLiteral("disabled"));
    group.SetItemIndex(-1);
    QCOMPARE(group.ItemIndex(), -1);
    group.AddItem(QStringLiteral("testing"));
    QCOMPARE(group.Items().size(), 3);

    QSignalSpy clicked(&group, &QxRadioGroup::Clicked);
    // Choosing from code emits no Clicked; only a button click does.
    group.SetItemIndex(0);
    QCOMPARE(clicked.size(), 0);  // the program's choice is no click
    // The buttons are named "item" plus their zero-based index, so "item2" is "testing".
    group.findChild<QRadioButton*>(QStringLiteral("item2"))->click();
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(group.ItemIndex(), 2);
    // Setting items again replaces all buttons and drops the selection.
    group.SetItems({QStringLiteral("one")});
    QCOMPARE(group.ItemIndex(), -1);
    QCOMPARE(group.findChildren<QRadioButton*>().size(), 1);
}

QTEST_MAIN(TestListView)
#include "test_listview.moc"
