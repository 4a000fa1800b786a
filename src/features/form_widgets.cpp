#include "features/form_widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "binding/listview.h"
#include "pages/kit/named_widget.h"
#include "pages/kit/row_count.h"

QLineEdit* NamedEdit(QWidget* parent, const char* name)
{
    return NewNamed<QLineEdit>(parent, name);
}

QComboBox* NamedComboBox(QWidget* parent, const char* name)
{
    return NewNamed<QComboBox>(parent, name);
}

QPushButton* NamedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = NewNamed<QPushButton>(parent, name);
    button->setText(caption);
    button->setAutoDefault(false);
    return button;
}

QxListView* NamedListView(QWidget* parent, const char* name)
{
    return NewNamed<QxListView>(parent, name);
}

QStatusBar* NamedStatusBar(QWidget* parent, const char* name)
{
    auto* bar = NewNamed<QStatusBar>(parent, name);
    bar->setSizeGripEnabled(false);
    return bar;
}

QLabel* FirstStatusPanel(QStatusBar* bar)
{
    auto* panel = NewNamed<QLabel>(bar, (bar->objectName() + QStringLiteral("Panel0")).toLatin1().constData());
    bar->addWidget(panel, 1);
    return panel;
}

QLabel* RowCountLabel(QWidget* parent, const char* name, const QxListView* list)
{
    auto* count = NewNamed<QLabel>(parent, name);
    count->setText(QStringLiteral("0"));
    FollowRowCount(count, list);
    return count;
}

QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons, QWidget* right)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* button : buttons) row->addWidget(button);
    row->addStretch();
    if (right) row->addWidget(right);
    return row;
}

void AddCaptioned(QGridLayout* grid, int row, int column, const QString& caption, QWidget* control)
{
    auto* label = new QLabel(caption);  // the layout gives it its parent
    label->setBuddy(control);
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1);
}
