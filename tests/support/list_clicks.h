#pragma once
// A person's clicks on a list view: on a row (scrolled into view first), and on the empty part
// of the list beside the rows. They go through the view's viewport as mouse events, so that the
// page sees the selection change the way it does on the screen.

#include <QtTest>

#include "binding/listview.h"

namespace listclicks {

inline void ClickRow(QxListView* list, int row, Qt::KeyboardModifiers modifiers = {})
{
    list->ShowHeldRows();
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    // The first visible column: a hidden one has no place on the screen.
    int column = 0;
    while (column < list->ColumnCount() && list->isColumnHidden(column)) ++column;
    const QRect cell = list->visualRect(list->model()->index(row, column));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// False when the rows fill the list and there is nowhere beside them.
inline bool ClickBesideRows(QxListView* list)
{
    const QRect area = list->viewport()->rect();
    const QPoint beside(area.right() - 2, area.bottom() - 2);
    if (list->indexAt(beside).isValid()) return false;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beside);
    return true;
}

}  // namespace listclicks
