#pragma once
// Controls are found by their object names: by the tests, by the bindings that fill them and by
// the manual's objects tables. Every page names its controls through these.
//
//   auto* edit = NewNamed<QLineEdit>(this, "edtVlan");
//   auto* list = Named(new QxListView(this), "ListView1");

#include <QString>
#include <QWidget>

template <typename W>
W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

template <typename W>
W* NewNamed(QWidget* parent, const char* name)
{
    return Named(new W(parent), name);
}

// A control with a text of its own (a button's caption, a label's text).
template <typename W>
W* NewNamed(QWidget* parent, const char* name, const QString& text)
{
    W* widget = NewNamed<W>(parent, name);
    widget->setText(text);
    return widget;
}
