#include "pages/kit/row_count.h"

#include <QLabel>

#include "binding/listview.h"

void FollowRowCount(QLabel* label, const QxListView* list)
{
    auto show = [label, list] {
        if (!list->HasHeldRows()) label->setText(QString::number(list->RowCount()));
    };
    QObject::connect(list, &QxListView::Changed, label, show);
    QObject::connect(list, &QxListView::RowsShown, label, show);
}
