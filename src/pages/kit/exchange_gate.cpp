#include "pages/kit/exchange_gate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "binding/guarded.h"
#include "platform/exchange_scope.h"

namespace {

constexpr int kPollMs = 20;

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// Taken at once: ending the walk, and looking at the rows read so far.
bool TakenDuringExchange(QWidget* widget)
{
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QScrollBar*>(w)) return true;
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            return button->text().remove(u'&') == QLatin1String("Stop");
    }
    return false;
}

QAbstractButton* ButtonOf(QWidget* widget)
{
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (auto* button = qobject_cast<QAbstractButton*>(w)) return button;
    return nullptr;
}

// The event that would press the button: a left click ending on it, Space let go on it, Enter
// on a focused push button, its shortcut.
bool Presses(QAbstractButton* button, QWidget* target, QEvent* event)
{
    if (!button->isEnabled()) return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const QPoint at = target->mapTo(button, mouse->position().toPoint());
        return button->rect().contains(at);
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        return key->key() == Qt::Key_Space && !key->isAutoRepeat();
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && qobject_cast<QPushButton*>(button);
    }
    case QEvent::Shortcut: return true;
    default: return false;
    }
}

}  // namespace

PageExchangeGate::PageExchangeGate(QWidget* page) : QObject(page), page_(page)
{
    poll_.setInterval(kPollMs);
    connect(&poll_, &QTimer::timeout, this, Guarded([this] { CheckEnded(); }));
    qApp->installEventFilter(this);
}

PageExchangeGate::~PageExchangeGate()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool PageExchangeGate::DeferClose(std::function<void()> close)
{
    if (!ExchangeRunning(page_)) return false;
    close_ = std::move(close);
    held_ = nullptr;  // nothing starts after a close
    poll_.start();
    return true;
}

bool PageExchangeGate::Waiting() const
{
    return !held_.isNull() || bool(close_);
}

void PageExchangeGate::Shut()
{
    shut_ = true;
    held_ = nullptr;
    close_ = nullptr;
    poll_.stop();
}

void PageExchangeGate::Hold(QAbstractButton* button)
{
    if (close_) return;
    held_ = button;
    poll_.start();
}

// From the event loop: a nested loop still running keeps what waits for it.
void PageExchangeGate::CheckEnded()
{
    if (ExchangeRunning(page_)) return;
    poll_.stop();
    if (close_) {
        const std::function<void()> close = std::move(close_);
        close_ = nullptr;
        close();
        return;
    }
    const QPointer<QAbstractButton> button = held_;
    held_ = nullptr;
    if (button && button->isEnabled() && button->isVisible()) button->click();
}

bool PageExchangeGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!IsInput(event->type()) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != page_) return false;
    if (shut_) {
        event->accept();
        return true;
    }
    if (!ExchangeRunning(page_)) return false;
    if (TakenDuringExchange(widget)) return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) return false;
    if (QAbstractButton* button = ButtonOf(widget); button && Presses(button, widget, event)) Hold(button);
    event->accept();
    return true;
}
