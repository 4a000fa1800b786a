#pragma once
// A page's input check that failed: its message box, then the focus goes to the control the
// check names, when that control can take it (a disabled control is left alone).
//
//   if (name.isEmpty()) return RefuseInput(this, "Server IP must be set.", IPEdit);

#include <QString>

class QWidget;

void RefuseInput(QWidget* owner, const QString& message, QWidget* focus = nullptr);
