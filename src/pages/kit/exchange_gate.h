#pragma once
// What a page takes while one of its synchronous exchanges runs and processes window messages
// (a walk that lets events run after each row, a write sequence and its re-read, a message box,
// a progress window, an edit or row dialog): nothing that would free what the exchange touches
// when it returns, and nothing that starts another operation halfway through it.
//  - A close waits until the exchange has returned, then closes (asking CanClose then).
//  - A button pressed meanwhile (mouse, Space, Enter on it, its shortcut) is pressed once the
//    exchange has returned, with the whole table read; only the last one counts, and none
//    after a close.
//  - Other clicks and keys are dropped; Escape closes (and waits like any close).
//  - A button captioned "Stop" and the scroll bars are taken at once: "Stop" ends the walk.
//  - Once the page is going (Shut), none of its input is taken any more.
// TFeaturePage and the generic page each own one; a page needs nothing else.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QAbstractButton;
class QWidget;

class PageExchangeGate : public QObject {
    Q_OBJECT
public:
    explicit PageExchangeGate(QWidget* page);
    ~PageExchangeGate() override;

    // True when an exchange of the page runs: `close` then runs once none does (a later call
    // replaces it). False, and nothing kept, when the page may close right away.
    bool DeferClose(std::function<void()> close);

    // True while a held press or a deferred close waits for the exchange to return.
    bool Waiting() const;

    // The page is going (its bindings are being stopped and destroyed, which may process
    // window messages): from now on its input is dropped and nothing held is pressed.
    void Shut();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hold(QAbstractButton* button);
    void CheckEnded();

    QWidget* page_;
    QPointer<QAbstractButton> held_;
    std::function<void()> close_;
    QTimer poll_;
    bool shut_ = false;
};
