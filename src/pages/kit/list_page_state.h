#pragma once
// The state of a page that edits the rows of a list, and the one way it follows the list:
//   - ready: no row selected (after creation, a Refresh, a write, a click beside the rows, a
//     Ctrl+click on the selected row, rows cleared under the selection);
//   - row selected: the bound controls show that row, its index controls cannot be edited, and
//     what the page writes addresses that row;
//   - busy: one of the page's bindings runs (a read or a write).
// The page's handler runs on every change of the selected row, whatever made it (the mouse, the
// arrow, Home/End and Page keys, the program, a read that clears the rows), after the binding has
// filled the controls from the row; the index controls are locked after the handler, since the
// binding enables every bound control when a row is selected.
//
//   state_ = new ListPageState(this, list, Guarded([this] { ListView1Click(); }));
//   state_->LockInRowSelected({ED_Index});
//   state_->TrackBusy({binding});

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;
class QxListView;
class QxSNMPRequest2Controls;

class ListPageState : public QObject {
    Q_OBJECT
public:
    enum class State { Ready, RowSelected, Busy };

    // Owned by `page`; `follow` runs with the new selection in place (list->SelectedRow()).
    ListPageState(QWidget* page, QxListView* list, std::function<void()> follow);

    // Controls that name the row (its index): disabled while a row is selected, given back to
    // the page (enabled again, then the page's handler) when none is.
    void LockInRowSelected(const std::vector<QWidget*>& indexControls);
    void TrackBusy(const std::vector<QxSNMPRequest2Controls*>& bindings);

    State Current() const;
    // The selected row, -1 when none.
    int Row() const;

private:
    void Follow();

    QPointer<QxListView> list_;
    std::function<void()> follow_;
    std::vector<QPointer<QWidget>> indexControls_;
    std::vector<QPointer<QxSNMPRequest2Controls>> bindings_;
    std::vector<QPointer<QWidget>> locked_;  // disabled by the row-selected state
};
