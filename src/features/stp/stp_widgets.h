#pragma once
// The spanning-tree pages make their controls under the names tests find them by, and two of
// them report on the first panel of a status bar.

#include <QLabel>
#include <QStatusBar>
#include <QString>

#include "features/form_widgets.h"
#include "pages/kit/named_widget.h"

// A status bar called `name` and its first panel, "<name>Panel0", which the page's bindings
// write their lines to.
inline QLabel* NewStatusBarPanel(QWidget* parent, const char* name, QStatusBar** bar)
{
    *bar = NamedStatusBar(parent, name);
    return FirstStatusPanel(*bar);
}
