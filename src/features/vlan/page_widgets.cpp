#include "features/vlan/page_widgets.h"

#include "binding/listview.h"
#include "platform/dpi_scale.h"

QPushButton* NewButton(QWidget* parent, const char* objectName, const char* caption)
{
    return Named(new QPushButton(QLatin1String(caption), parent), objectName);
}

QPlainTextEdit* NewMessageMemo(QWidget* parent)
{
    auto* memo = Named(new QPlainTextEdit(parent), "Memo1");
    memo->setReadOnly(true);
    memo->setFixedHeight(Scaled(60));
    return memo;
}

QLabel* NewStaticText(QWidget* parent, const char* objectName)
{
    auto* text = Named(new QLabel(parent), objectName);
    text->setFrameShape(QFrame::Panel);
    text->setFrameShadow(QFrame::Sunken);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

QLabel* NewRowCounter(QWidget* parent, const char* objectName, QxListView* list)
{
    QLabel* counter = NewStaticText(parent, objectName);
    counter->setAlignment(Qt::AlignCenter);
    counter->setText(QStringLiteral("0"));
    QObject::connect(list, &QxListView::Changed, counter, [counter, list] { counter->setText(QString::number(list->RowCount())); });
    return counter;
}
