#include "file_dialog.h"

#include <QFileDialog>

#include "exchange_scope.h"

namespace {

SaveFileHook& Hook()
{
    static SaveFileHook hook;
    return hook;
}

}  // namespace

QString AskSaveFileName(const SaveFileRequest& request)
{
    // The dialog's own event loop runs the owner's events: its window waits for the answer.
    const ExchangeScope waiting(request.owner);
    if (Hook()) return Hook()(request);
    return QFileDialog::getSaveFileName(request.owner, request.caption, request.suggestedPath, request.filters);
}

void SetSaveFileHook(SaveFileHook hook)
{
    Hook() = std::move(hook);
}
