#include "exchange_scope.h"

#include <QApplication>
#include <QHash>
#include <QWidget>
#include <vector>

namespace {

// Scopes open per window; GUI thread only.
QHash<const QWidget*, int>& Depths()
{
    static QHash<const QWidget*, int> depths;
    return depths;
}

// The window of `widget`, then the window its owner lives in, and so on up.
std::vector<const QWidget*> WindowsOf(const QWidget* widget)
{
    std::vector<const QWidget*> windows;
    for (const QWidget* w = widget ? widget->window() : nullptr; w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        windows.push_back(w);
    return windows;
}

}  // namespace

ExchangeScope::ExchangeScope(const QWidget* widget) : windows_(WindowsOf(widget))
{
    for (const QWidget* window : windows_) ++Depths()[window];
}

ExchangeScope::~ExchangeScope()
{
    // A window destroyed meanwhile keeps its entry until its last scope ends; its address is
    // only compared, never followed.
    for (const QWidget* window : windows_) {
        auto it = Depths().find(window);
        if (it != Depths().end() && --it.value() <= 0) Depths().erase(it);
    }
}

bool ExchangeRunning(const QWidget* window)
{
    if (!window) return false;
    if (Depths().value(window, 0) > 0) return true;
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == window) return false;
    for (const QWidget* w : WindowsOf(modal))
        if (w == window) return true;
    return false;
}
