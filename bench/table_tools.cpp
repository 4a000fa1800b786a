/*
 * Measures the table tools of a list view that a forwarding-table walk has filled. The first walk
 * shows the page, and its afterRead step times these, keeping the slowest of each: sorting every
 * visible column both ways, typing and then erasing part of a MAC address in the filter key by
 * key, and exporting to CSV and JSON in a temporary directory. Two more walks then start from a
 * descending sort and from a filter, and only the longest event-loop stall of each is recorded.
 * The first failing step ends the run with its error.
 */
#include "table_tools.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>

#include "binding/listview.h"
#include "platform/file_dialog.h"
#include "table_walk.h"

namespace {

double Ms(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// What the person waits for: the work and the repaint it causes.
template <typename Work>
double Timed(QxListView* list, Work work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    // Repainting the list and its header synchronously puts the paint the work caused inside the
    // timing, instead of leaving it to the event loop.
    list->viewport()->repaint();
    list->horizontalHeader()->viewport()->repaint();
    return Ms(clock);
}

void Key(QWidget* field, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    // sendEvent delivers both events synchronously, so the filter has reacted to the key before
    // Timed stops its clock.
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

}  // namespace

TableToolsResult MeasureTableTools(const QxSNMPProfile& profile)
{
    TableToolsResult result;
    QTemporaryDir dir;
    TableWalkOptions options;
    options.afterRead = [&](QxListView* list) {
        // Held rows are shown first so that sorting, filtering and exporting act on every row the
        // walk read.
        list->ShowHeldRows();
        result.rows = list->RowCount();
        for (int column = 0; column < list->ColumnCount(); ++column) {
            if (list->isColumnHidden(column)) continue;
            for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder})
                result.sortMs = std::max(result.sortMs, Timed(list, [&] { list->sortByColumn(column, order); }));
        }
        list->sortByColumn(-1, Qt::AscendingOrder);
        // Part of a MAC address of a row in the middle, typed and taken back key by key.
        int macColumn = 0;
        // Picks the first shown column whose first row is at least 12 characters long.
        while (macColumn < list->ColumnCount() && (list->isColumnHidden(macColumn) || list->Cell(0, macColumn).size() < 12))
            ++macColumn;
        // Takes four characters from position 4 of the middle row's cell; e.g. with 100 rows that
        // is row 50, and "0050C2ABCDEF" gives "C2AB".
        const QString typed = list->Cell(list->RowCount() / 2, macColumn).mid(4, 4);
        QLineEdit* field = list->FilterField();
        field->setFocus();
        for (QChar c : typed)
            result.filterKeyMs = std::max(result.filterKeyMs, Timed(list, [&] { Key(field, c.unicode(), QString(c)); }));
        // One backspace per typed character, each timed like a keystroke, brings the field back to
        // its starting text.
        for (qsizetype i = 0; i < typed.size(); ++i)
            result.filterKeyMs = std::max(result.filterKeyMs, Timed(list, [&] { Key(field, Qt::Key_Backspace, {}); }));
        for (const char* suffix : {"csv", "json"}) {
            const QString path = dir.filePath(QStringLiteral("rows.") + QLatin1String(suffix));
            // The save hook returns the fixed path so that ExportRows writes without a dialog; the
            // hook is cleared after each export.
            SetSaveFileHook([path](const SaveFileRequest&) { return path; });
            QElapsedTimer clock;
            clock.start();
            const bool written = list->ExportRows();
            (QLatin1String(suffix) == QLatin1String("csv") ? result.exportCsvMs : result.exportJsonMs) = Ms(clock);
            SetSaveFileHook({});
            if (!written) result.error = QStringLiteral("export to %1 failed").arg(path);
        }
    };
    options.showPage = true;
    TableWalkResult walk = WalkForwardingTable(profile, options);
    // Stops on a failed walk or a failed export; afterRead runs only after a successful walk, so
    // the two errors never both occur.
    if (!walk.ok || !result.error.isEmpty()) {
        result.error = walk.ok ? result.error : walk.error;
        return result;
    }

    // Walks into a view sorted by its first column shown, descending (every batch lands all over the
    // list), and into a filtered one.
    TableWalkOptions sorted;
    sorted.watchEventLoop = true;
    sorted.beforeRead = [](QxListView* list) {
        int column = 0;
        while (column + 1 < list->ColumnCount() && list->isColumnHidden(column)) ++column;
        list->sortByColumn(column, Qt::DescendingOrder);
    };
    walk = WalkForwardingTable(profile, sorted);
    if (!walk.ok) {
        result.error = walk.error;
        return result;
    }
    result.sortedWalkStallMs = walk.longestStallMs;
    TableWalkOptions filtered;
    filtered.watchEventLoop = true;
    filtered.beforeRead = [](QxListView* list) { list->SetFilter(QStringLiteral("1")); };
    walk = WalkForwardingTable(profile, filtered);
    if (!walk.ok) {
        result.error = walk.error;
        return result;
    }
    result.filteredWalkStallMs = walk.longestStallMs;
    result.ok = true;
    return result;
}
