#include "pages/kit/list_page_face.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "pages/kit/named_widget.h"
#include "pages/kit/row_count.h"
#include "platform/dpi_scale.h"

namespace {
constexpr int kMemoHeight = 70;
constexpr int kButtonWidth = 96;
}  // namespace

ListPageFace::ListPageFace(QWidget* page, const std::vector<PageButton>& buttons, RowCounter counter)
{
    List = NewNamed<QxListView>(page, "ListView1");
    Memo = NewNamed<QPlainTextEdit>(page, "Memo1");
    Memo->setReadOnly(true);
    Memo->setMaximumHeight(Scaled(kMemoHeight));

    auto* column = new QVBoxLayout;
    if (counter == WithCounter) {
        Counter = NewNamed<QLabel>(page, "StaticText1", QStringLiteral("0"));
        Counter->setAlignment(Qt::AlignCenter);
        Counter->setFrameShape(QFrame::Panel);
        Counter->setFrameShadow(QFrame::Sunken);
        auto* samples = new QLabel(QStringLiteral("Samples"), page);
        samples->setAlignment(Qt::AlignCenter);
        column->addWidget(Counter);
        column->addWidget(samples);
        FollowRowCount(Counter, List);
    }
    for (const PageButton& wanted : buttons) {
        auto* button = NewNamed<QPushButton>(page, wanted.name, QString::fromLatin1(wanted.caption));
        button->setAutoDefault(false);
        button->setFixedWidth(Scaled(kButtonWidth));
        column->addWidget(button);
        buttons_.push_back(button);
    }
    column->addStretch();

    auto* left = new QVBoxLayout;
    left->addWidget(List, 1);
    left->addWidget(Memo);
    auto* all = new QHBoxLayout(page);
    all->addLayout(left, 1);
    all->addLayout(column);
}

QPushButton* ListPageFace::Button(const char* name) const
{
    for (QPushButton* button : buttons_)
        if (button->objectName() == QLatin1String(name)) return button;
    return nullptr;
}
