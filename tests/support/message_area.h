#pragma once
// The whole text of a page's message area, whatever kind it is: a memo's lines, a label, or a
// status bar's message followed by the texts of its panels (pages write their status lines to
// the first panel).

#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>

inline QString MessageAreaText(const QWidget* area)
{
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(area)) return memo->toPlainText();
    if (const auto* text = qobject_cast<const QTextEdit*>(area)) return text->toPlainText();
    if (const auto* label = qobject_cast<const QLabel*>(area)) return label->text();
    if (const auto* bar = qobject_cast<const QStatusBar*>(area)) {
        QString all = bar->currentMessage();
        for (const QLabel* panel : bar->findChildren<QLabel*>()) all += u'\n' + panel->text();
        return all;
    }
    return {};
}
