/*
 * Shows a message box owned by a window and reports the answer, or hands the request to a
 * process-wide hook when one is set. Each public call builds a request captioned with the
 * program's file name and passes it to Show. Show opens an ExchangeScope on the owner first, so
 * the owner counts as busy even while a hook answers.
 */
#include "message_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "exchange_scope.h"

namespace {

MessageBoxHook& Hook()
{
    static MessageBoxHook hook;
    return hook;
}

bool Show(const MessageBoxRequest& request)
{
    // The box's own event loop runs the owner's events: its window waits for the answer.
    const ExchangeScope waiting(request.owner);
    if (Hook()) return Hook()(request);
    // A yes/no question has Yes as its default button and returns true only when Yes is pressed.
    if (request.buttons == MessageButtons::YesNo) {
        QMessageBox box(QMessageBox::Question, request.caption, request.text, QMessageBox::Yes | QMessageBox::No, request.owner);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes;
    }
    // Any value other than Ok gets both Ok and Cancel, and both forms return true only for Ok.
    const auto buttons = request.buttons == MessageButtons::Ok ? QMessageBox::Ok : QMessageBox::Ok | QMessageBox::Cancel;
    QMessageBox box(QMessageBox::NoIcon, request.caption, request.text, buttons, request.owner);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

}  // namespace

QString ProgramFileName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

void ShowMessage(QWidget* owner, const QString& text)
{
    Show({owner, ProgramFileName(), text, MessageButtons::Ok});
}

bool ConfirmOkCancel(QWidget* owner, const QString& text)
{
    return Show({owner, ProgramFileName(), text, MessageButtons::OkCancel});
}

bool AskYesNo(QWidget* owner, const QString& text)
{
    return Show({owner, ProgramFileName(), text, MessageButtons::YesNo});
}

void SetMessageBoxHook(MessageBoxHook hook)
{
    Hook() = std::move(hook);
}
