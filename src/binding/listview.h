#pragma once
// A report-style list view: columns with captions, rows of texts (the first is the item's
// caption, the others its sub-items), grid lines, whole-row selection, read-only. Rows are
// appended cheaply so that long table walks fill it without stalling the window: an appended
// row is held at once (RowCount, RowTexts and Cell see it) and shown with the rows appended
// after it a few tens of milliseconds later, so the view lays out and repaints once per batch
// rather than once per row.
//
// What every table tool offers comes with it: a click on a column header sorts by that column
// (again: reversed, a third time: back to the order the rows came in) as the column's values are
// (see values/sort_key.h); a filter field above the rows (Ctrl+F) keeps those where a shown
// column contains the text, with "N of M rows" beside it; Ctrl+C and the context menu copy rows
// as tab-separated text with a header line; "Export..." saves the rows shown as CSV or JSON.
// Rows are numbered as they came in (RowCount, Cell, SelectedRow, SelectRow, the signals),
// never by their place on the screen, so that the row selected after sorting or filtering is the
// row a page reads and writes.

#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTimer;
class QxListViewModel;

class QxListView : public QTableView {
    Q_OBJECT
public:
    explicit QxListView(QWidget* parent = nullptr);

    int ColumnCount() const;
    void ClearColumns();
    // Width 0 hides the column; -1 fits the header text, and the texts of the first rows shown
    // once they come (unless a person set that column's width on this page before).
    void AddColumn(const QString& caption, int width = -1);
    QString ColumnCaption(int column) const;

    int RowCount() const;
    void ClearRows();
    // `instance`: the row's instance in its table, for exports (empty when there is none).
    void AddRow(const QStringList& texts, const QString& instance = QString());
    QStringList RowTexts(int row) const;
    QString Cell(int row, int column) const;
    // Rows appended and not shown yet; ShowHeldRows shows them now (at the end of a walk).
    bool HasHeldRows() const;
    void ShowHeldRows();

    // -1 when no row is selected.
    int SelectedRow() const;
    void SelectRow(int row);
    void ClearSelection();

    // Rows on the screen, in their order there (sorted, filtered): the row at that place, and
    // the place of a row (-1 when the filter hides it or it is held).
    int VisibleRowCount() const;
    int RowAtPlace(int place) const;
    int PlaceOfRow(int row) const;

    QLineEdit* FilterField() const;
    void SetFilter(const QString& text);
    // The tab-separated text of the selected row (with the header line); empty without one.
    QString SelectedRowsText() const;
    // The text of all rows shown.
    QString VisibleRowsText() const;
    // Asks for a file and saves the rows shown; false when cancelled or not written.
    bool ExportRows();
    // What the exported file's default name carries besides the page caption (the agent).
    void SetExportSource(std::function<QString()> source);
    // "Chart counters" in the context menu of a row for which `charted` holds; `chart` opens
    // the chart of that row. The list knows texts only: whoever fills it knows the counters.
    void SetRowChart(std::function<bool(int row)> charted, std::function<void(int row)> chart);

signals:
    // A row became selected or unselected.
    void ItemSelected(int row, bool selected);
    // The selected row is now `row` (-1: none), however that came about: the mouse, a key, a
    // click beside the rows, the program, or rows cleared under the selection. Sent once per
    // change, after ItemSelected, so that what a binding fills from the row is there.
    void SelectionChanged(int row);
    void Clicked();
    void DoubleClicked();
    // The number of rows changed.
    void Changed();
    // Held rows became visible: what depends on the rows on the screen follows them here,
    // once per batch rather than once per appended row.
    void RowsShown();
    // The mouse moved; row -1 when it is not over a row.
    void MouseMoved(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void NoteSelection();
    void ShowFilterCount();
    QString CellText(int row, int column) const;
    QString RowsText(const std::vector<int>& rows) const;
    void CopyText(const QString& text) const;
    QString WidthsSection() const;
    void FitColumns();

    QxListViewModel* model_;
    QTimer* showRowsTimer_;
    int selectedRow_ = -1;  // as last sent with SelectionChanged
    bool keepingSelection_ = false;  // the filter changed: the row selected stays, unannounced
    QList<bool> fitToRows_;  // per column: added with width -1
    bool fitted_ = false;    // the first rows have sized the columns
    bool sizing_ = false;    // widths set by the program, not by a person
    QLineEdit* filter_ = nullptr;
    QLabel* filterCount_ = nullptr;
    std::function<QString()> exportSource_;
    std::function<bool(int)> charted_;
    std::function<void(int)> chart_;
};
