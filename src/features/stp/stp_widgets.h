#pragma once
// The spanning-tree pages make their controls under the names tests find them by, and two of
// them report on the first panel of a status bar.

#include <QLabel>
#include <QStatusBar>
#include <QString>

// A control of the page, found by `name`.
template <typename W>
W* NewNamed(QWidget* parent, const char* name)
{
    auto* widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

template <typename W>
W* NewNamed(QWidget* parent, const char* name, const QString& text)
{
    W* widget = NewNamed<W>(parent, name);
    widget->setText(text);
    return widget;
}

// A status bar called `name` and its first panel, "<name>Panel0", which the page's bindings
// write their lines to.
inline QLabel* NewStatusBarPanel(QWidget* parent, const char* name, QStatusBar** bar)
{
    *bar = NewNamed<QStatusBar>(parent, name);
    (*bar)->setSizeGripEnabled(false);
    auto* panel = NewNamed<QLabel>(*bar, (QByteArray(name) + "Panel0").constData());
    (*bar)->addWidget(panel, 1);
    return panel;
}
