#pragma once
// A table page's row count beside its list.

class QLabel;
class QxListView;

// `label` shows how many rows `list` holds from now on. While a walk appends rows the list shows
// them in batches, and the count follows the batches: a new text for every appended row would
// repaint the window once per row.
void FollowRowCount(QLabel* label, const QxListView* list);
