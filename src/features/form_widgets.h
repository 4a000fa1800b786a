#pragma once
// Widgets the hand-built pages of the AAA and system areas make over and over: named controls
// (tests and the bindings find them by objectName) and rows of a caption beside its control.

#include <QString>

class QComboBox;
class QGridLayout;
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

// The caption in `column`, the control in the next column of the same grid row.
void AddCaptioned(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control);
