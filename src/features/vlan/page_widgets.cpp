#include "features/vlan/page_widgets.h"

#include <QHBoxLayout>

#include "binding/listview.h"
#include "pages/kit/row_count.h"
#include "platform/dpi_scale.h"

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

PageFrame NewPageFrame(QWidget* page, const QList<QPushButton*>& buttons, QxListView* counted, const char* counterName)
{
    auto* column = new QVBoxLayout;
    if (counted) {
        QLabel* counter = NewStaticText(page, counterName);
        counter->setAlignment(Qt::AlignCenter);
        counter->setText(QStringLiteral("0"));
        FollowRowCount(counter, counted);
        column->addWidget(new QLabel(QStringLiteral("Samples"), page), 0, Qt::AlignHCenter);
        column->addWidget(counter);
    }
    for (qsizetype i = 0; i + 1 < buttons.size(); ++i) column->addWidget(buttons[i]);
    column->addStretch();
    if (!buttons.isEmpty()) column->addWidget(buttons.back());

    const PageFrame frame = {new QVBoxLayout, NewMessageMemo(page)};
    auto* left = new QVBoxLayout;
    left->addLayout(frame.content, 1);
    left->addWidget(frame.memo);
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addLayout(column);
    return frame;
}
