#pragma once
// A synchronous exchange, or any other nested event loop, that code of a window has on the stack
// right now. While one runs, the window's events (a click, a close, a timer) are processed
// inside it, so nothing the exchange touches when it returns may be freed or replaced there:
// the window asks ExchangeRunning before it closes or starts another operation.
//
//   ExchangeScope scope(Owner());   // around a synchronous walk that processes events

#include <vector>

class QWidget;

class ExchangeScope {
public:
    // Marks the window of `widget` and the windows it belongs to (a dialog's owner page);
    // a null widget marks nothing.
    explicit ExchangeScope(const QWidget* widget);
    ~ExchangeScope();
    ExchangeScope(const ExchangeScope&) = delete;
    ExchangeScope& operator=(const ExchangeScope&) = delete;

private:
    std::vector<const QWidget*> windows_;
};

// True while a scope marks the window, or while a modal window opened over it (a message box,
// an edit dialog, a progress window) waits in its own event loop.
bool ExchangeRunning(const QWidget* window);
