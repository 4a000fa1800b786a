#pragma once
// The state of a page that edits the rows of a list, and the one way it follows the list:
//   - ready: no row selected (after creation, a Refresh, a write, a click beside the rows, a
//     Ctrl+click on the selected row, rows cleared under the selection);
//   - row selected: the bound controls show that row, its index controls cannot be edited, and
//     what the page writes addresses that row.
// (While a synchronous read or write of the page runs, the page is busy: that is the exchange's
// concern, not the selection's.)
// The page's handler (its exceptions reported) runs on every change of the selected row, whatever made it (the mouse, the
// arrow, Home/End and Page keys, the program, a read that clears the rows), after the binding has
// filled the controls from the row; the index controls are locked after the handler, since the
// binding enables every bound control when a row is selected.
//
//   auto* state = new ListPageState(this, list, [this] { ListView1Click(); });
//   state->LockInRowSelected({ED_Index});

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;
class QxListView;

class ListPageState : public QObject {
    Q_OBJECT
public:
    // Owned by `page`; `follow` runs with the new selection in place (list->SelectedRow()).
    ListPageState(QWidget* page, QxListView* list, std::function<void()> follow);

    // Controls that name the row (its index): disabled while a row is selected, given back to
    // the page (enabled again, then the page's handler) when none is.
    void LockInRowSelected(const std::vector<QWidget*>& indexControls);

private:
    int Row() const;
    void Follow();

    QPointer<QxListView> list_;
    std::function<void()> follow_;
    std::vector<QPointer<QWidget>> indexControls_;
    std::vector<QPointer<QWidget>> locked_;  // disabled by the row-selected state
};
