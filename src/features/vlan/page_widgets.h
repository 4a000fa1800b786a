#pragma once
// The pieces the VLAN pages build their windows from: widgets named for the tests and the
// manual, the read-only memo that takes the bindings' status lines, static texts and the
// "Samples" counter of the table pages.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class QxListView;

template <typename Widget>
Widget* Named(Widget* widget, const char* objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

QPushButton* NewButton(QWidget* parent, const char* objectName, const char* caption);
// "Memo1": read-only, a few lines high; every binding of the page writes its status lines here.
QPlainTextEdit* NewMessageMemo(QWidget* parent);
// A sunken text the page or a binding fills.
QLabel* NewStaticText(QWidget* parent, const char* objectName);

// The "Samples" counter beside a table page's list: its row count, kept up to date.
QLabel* NewRowCounter(QWidget* parent, const char* objectName, QxListView* list);
