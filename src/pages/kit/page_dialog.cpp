#include "pages/kit/page_dialog.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dpi_scale.h"

namespace {

// Before the window system has framed a window its frame is unknown; a title bar and borders
// of this size are kept free for it.
constexpr int kFrameWidthAllowance = 16;
constexpr int kFrameHeightAllowance = 40;

QSize FrameAllowance(const QWidget* window)
{
    const QSize known = window->frameGeometry().size() - window->geometry().size();
    return known.expandedTo(QSize(Scaled(kFrameWidthAllowance), Scaled(kFrameHeightAllowance)));
}

}  // namespace

TPageDialog::TPageDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void TPageDialog::keyPressEvent(QKeyEvent* event)
{
    // A focused auto-default button has taken Enter before it propagates here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TPageDialog::setVisible(bool visible)
{
    if (visible && !fitted_ && isWindow()) {
        fitted_ = true;
        FitOnScreen();
    }
    QDialog::setVisible(visible);
}

void TPageDialog::FitOnScreen()
{
    const QScreen* shownOn = parentWidget() ? parentWidget()->screen() : screen();
    if (!shownOn) return;
    const QRect available = shownOn->availableGeometry();
    const QSize allowance = FrameAllowance(this);
    const QSize room = available.size() - allowance;

    // A window its code has not sized gets its size hint now, as Qt would give it on showing.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    const QPoint centre = QRect(pos(), size() + allowance).center();
    QSize wanted = size();
    if (QLayout* own = layout()) {
        own->activate();
        wanted = wanted.expandedTo(own->totalMinimumSize());
        if (wanted.width() > room.width() || wanted.height() > room.height()) {
            // The controls move, with their layout, into a scroll area that fills the window.
            auto* content = new QWidget;
            content->setObjectName(QStringLiteral("pageContent"));
            content->setLayout(own);
            auto* scroll = new QScrollArea(this);
            scroll->setObjectName(QStringLiteral("pageScrollArea"));
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setWidgetResizable(true);
            scroll->setWidget(content);
            auto* frame = new QVBoxLayout(this);
            frame->setContentsMargins(0, 0, 0, 0);
            frame->addWidget(scroll);
            frame->activate();  // the window's minimum size is the scroll area's from now on
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
            if (wanted.height() > room.height()) wanted.rwidth() += bar;
            if (wanted.width() > room.width()) wanted.rheight() += bar;
        }
    }
    resize(wanted.boundedTo(room));

    // A window its code has not placed is centred over its parent and kept on the screen by
    // QDialog itself; one placed keeps its centre as far as the screen allows.
    if (!testAttribute(Qt::WA_Moved)) return;
    QRect placed(QPoint(), size() + allowance);
    placed.moveCenter(centre);
    placed.moveLeft(std::clamp(placed.left(), available.left(), std::max(available.left(), available.right() + 1 - placed.width())));
    placed.moveTop(std::clamp(placed.top(), available.top(), std::max(available.top(), available.bottom() + 1 - placed.height())));
    move(placed.topLeft());
}
