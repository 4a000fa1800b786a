#pragma once
// Controls made with the names the tests and the manual know them by.
//
//   auto* index = NamedWidget<QLineEdit>(this, "ED_Index");
//   auto* refresh = NamedButton(this, "BT_Get", "Refresh");

#include <QPushButton>
#include <QString>

template <typename Widget>
Widget* NamedWidget(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

inline QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = NamedWidget<QPushButton>(parent, name);
    button->setText(QString::fromLatin1(caption));
    return button;
}
