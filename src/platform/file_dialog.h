#pragma once
// The file dialog that asks where to save a file, owned by a window.

#include <QString>
#include <functional>

class QWidget;

struct SaveFileRequest {
    QWidget* owner = nullptr;
    QString caption;
    QString suggestedPath;  // the file name offered, in the directory offered
    QString filters;        // "CSV (*.csv);;JSON (*.json)"
};

// The path chosen, or empty when the user cancelled.
QString AskSaveFileName(const SaveFileRequest& request);

// Replaces the real dialog for the whole process (tests answer with a path of their own). An
// empty hook restores the real dialog.
using SaveFileHook = std::function<QString(const SaveFileRequest&)>;
void SetSaveFileHook(SaveFileHook hook);
