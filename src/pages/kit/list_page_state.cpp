#include "pages/kit/list_page_state.h"

#include <QWidget>

#include "binding/guarded.h"
#include "binding/listview.h"

ListPageState::ListPageState(QWidget* page, QxListView* list, std::function<void()> follow)
    : QObject(page), list_(list), follow_(std::move(follow))
{
    connect(list, &QxListView::SelectionChanged, this, Guarded([this](int) { Follow(); }));
}

void ListPageState::LockInRowSelected(const std::vector<QWidget*>& indexControls)
{
    indexControls_.assign(indexControls.begin(), indexControls.end());
}

int ListPageState::Row() const
{
    return list_ ? list_->SelectedRow() : -1;
}

void ListPageState::Follow()
{
    // Back from row selected: what the state locked comes back before the page's handler, so
    // that the page has the last word on its ready state.
    if (Row() < 0) {
        for (const auto& control : locked_)
            if (control) control->setEnabled(true);
        locked_.clear();
    }
    if (follow_) follow_();
    // The handler may have changed the selection again (a page that clears it): lock for what
    // holds now.
    if (Row() < 0) return;
    for (const auto& control : indexControls_) {
        if (!control || !control->isEnabled()) continue;
        control->setEnabled(false);
        locked_.emplace_back(control);
    }
}
