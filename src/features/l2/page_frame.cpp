#include "features/l2/page_frame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "binding/listview.h"
#include "binding/request2edits.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/row_count.h"

namespace {

const QString kModel = QStringLiteral("KSW-7116");

}  // namespace

QLabel* SamplesCount(QWidget* page, QxListView* list)
{
    auto* count = new QLabel(QStringLiteral("0"), page);
    count->setObjectName(QStringLiteral("StaticText1"));
    count->setAlignment(Qt::AlignCenter);
    count->setFrameShape(QFrame::Panel);
    count->setFrameShadow(QFrame::Sunken);
    FollowRowCount(count, list);
    return count;
}

void ArrangePage(QWidget* page, QLayout* content, const QList<QPushButton*>& buttons, QWidget* messageArea,
                 QLabel* samples)
{
    auto* column = new QVBoxLayout;
    if (samples) {
        column->addWidget(samples);
        column->addWidget(new QLabel(QStringLiteral("Samples"), page), 0, Qt::AlignHCenter);
    }
    for (QPushButton* button : buttons) column->addWidget(button);
    column->addStretch();
    auto* body = new QHBoxLayout;
    body->addLayout(content, 1);
    body->addLayout(column);
    auto* whole = new QVBoxLayout(page);
    whole->addLayout(body, 1);
    whole->addWidget(messageArea);
}

TStackingPortUitForm* UnitOnePortPanel(QWidget* container, const QString& name, int columns)
{
    auto* panel = new TStackingPortUitForm(container);
    panel->setObjectName(name);
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    panel->AddUnitSheet(QStringLiteral("Unit1"), 1, kUnitPortBoxes, columns);
    panel->ShowUnit(QStringLiteral("1"), kModel, PortCountOfModel(kModel), columns);
    return panel;
}

int UnitOnePortCount()
{
    return PortCountOfModel(kModel);
}

