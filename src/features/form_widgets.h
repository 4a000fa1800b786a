#pragma once
// Widgets the hand-built pages make over and over: named controls (tests and the bindings find
// them by objectName; see pages/kit/named_widget.h) and rows of a caption beside its control.

#include <QString>

#include <initializer_list>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QWidget;
class QxListView;

QLineEdit* NamedEdit(QWidget* parent, const char* name);
QComboBox* NamedComboBox(QWidget* parent, const char* name);
QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption);
QxListView* NamedListView(QWidget* parent, const char* name);
QStatusBar* NamedStatusBar(QWidget* parent, const char* name);
// The first panel of a status bar, where a page's status lines go: a label named after the bar
// ("StatusBar1Panel0") filling it.
QLabel* FirstStatusPanel(QStatusBar* bar);

// A table page's row count: a label that shows how many rows the list holds, whenever that changes.
QLabel* RowCountLabel(QWidget* parent, const char* name, const QxListView* list);
// Buttons from the left, and `right` (a row count) at the far end.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, QWidget* right = nullptr);

// The caption in `column`, the control in the next column of the same grid row.
void AddCaptioned(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control);
