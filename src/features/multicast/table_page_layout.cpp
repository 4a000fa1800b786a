#include "features/multicast/table_page_layout.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "binding/guarded.h"
#include "binding/listview.h"
#include "binding/request2edits.h"
#include "catalogue/model.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/data_complete.h"
#include "pages/kit/write_sequence.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"
#include "platform/message_box.h"
#include "snmp/errors.h"

namespace {

const QString kModelShown = QStringLiteral("KSW-7116");
constexpr int kBoxesPerUnit = 32;
constexpr int kColumns = 12;
constexpr int kButtonWidth = 96;

}  // namespace

TablePageLayout::TablePageLayout(QWidget* page, MessageArea area) : page_(page)
{
    auto* outer = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    outer->addLayout(row, 1);
    content_ = new QVBoxLayout;
    row->addLayout(content_, 1);
    buttons_ = new QVBoxLayout;
    buttons_->setAlignment(Qt::AlignTop);
    row->addLayout(buttons_);
    if (area == MessageArea::Memo) {
        memo_ = new QPlainTextEdit(page);
        memo_->setObjectName(QStringLiteral("Memo1"));
        memo_->setReadOnly(true);
        memo_->setMaximumHeight(Scaled(80));
        outer->addWidget(memo_);
    } else {
        statusBar_ = new QStatusBar(page);
        statusBar_->setObjectName(QStringLiteral("StatusBar1"));
        statusBar_->setSizeGripEnabled(false);
        outer->addWidget(statusBar_);
    }
}

QxListView* TablePageLayout::AddListView(const char* name)
{
    auto* list = new QxListView(page_);
    list->setObjectName(QString::fromLatin1(name));
    content_->addWidget(list, 1);
    return list;
}

QGridLayout* TablePageLayout::AddDetails()
{
    auto* grid = new QGridLayout;
    content_->addLayout(grid);
    return grid;
}

QTabWidget* TablePageLayout::AddTabs(const char* name)
{
    auto* tabs = new QTabWidget(page_);
    tabs->setObjectName(QString::fromLatin1(name));
    tabs->setMinimumHeight(Scaled(130));
    content_->addWidget(tabs, 1);
    return tabs;
}

void TablePageLayout::AddContent(QWidget* widget)
{
    content_->addWidget(widget);
}

QPushButton* TablePageLayout::AddButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, page_);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setFixedWidth(Scaled(kButtonWidth));
    buttons_->addWidget(button);
    return button;
}

QLabel* TablePageLayout::AddSamplesCount()
{
    auto* count = new QLabel(QStringLiteral("0"), page_);
    count->setObjectName(QStringLiteral("ST_Count"));
    count->setAlignment(Qt::AlignCenter);
    count->setFrameShape(QFrame::Panel);
    count->setFrameShadow(QFrame::Sunken);
    count->setFixedWidth(Scaled(kButtonWidth));
    auto* caption = new QLabel(QStringLiteral("Samples"), page_);
    caption->setAlignment(Qt::AlignCenter);
    buttons_->addWidget(count);
    buttons_->addWidget(caption);
    return count;
}

void TablePageLayout::SetStatusTarget(QxSNMPRequest2Controls* binding) const
{
    if (memo_) binding->SetStatusTarget(memo_);
    else binding->SetStatusTarget(statusBar_);
}

TStackingPortUitForm* AddPortPanel(QWidget* parent, int unitSheets)
{
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* panel = new TStackingPortUitForm(parent);
    layout->addWidget(panel);
    for (int unit = 1; unit <= unitSheets; ++unit)
        panel->AddUnitSheet(QStringLiteral("Unit%1").arg(unit), 1 + kBoxesPerUnit * (unit - 1), kBoxesPerUnit, kColumns);
    panel->ShowUnit(QStringLiteral("1"), kModelShown, PortCountOfModel(kModelShown), kColumns);
    return panel;
}

QList<TStackingPortUitForm*> AddPortTabs(QTabWidget* tabs, const QStringList& captions, int unitSheets)
{
    QList<TStackingPortUitForm*> panels;
    for (const QString& caption : captions) {
        auto* scrollBox = new QWidget(tabs);
        scrollBox->setObjectName(QStringLiteral("ScrollBox%1").arg(panels.size() + 1));
        tabs->addTab(scrollBox, caption);
        panels << AddPortPanel(scrollBox, unitSheets);
    }
    return panels;
}

void ClearPanels(const QList<TStackingPortUitForm*>& panels)
{
    for (TStackingPortUitForm* panel : panels) panel->Clear();
}

void ReadAgain(QxSNMPRequest2Controls* binding)
{
    GuardedStatus(binding, [binding] {
        binding->Request().Enabled = true;
        binding->Get();
    });
}

bool IdleOrRefuse(QWidget* owner, QxSNMPRequest2Controls* binding)
{
    try {
        binding->RaiseIfBusy();  // a read that waits counts as running
        return true;
    } catch (const AppException&) {
        ShowMessage(owner, QString::fromLatin1(kGetDataNotComplete));
        return false;
    }
}

bool WriteAndReread(QxSNMPRequest2Edits* binding, const std::vector<int>& excluded)
{
    binding->Request().Enabled = true;
    return RunWriteSequence({.steps = {{binding, excluded}}, .reread = binding, .nothingChosen = {}});
}

void OnClick(QPushButton* button, std::function<void()> handler)
{
    QObject::connect(button, &QPushButton::clicked, button, Guarded([handler = std::move(handler)] { handler(); }));
}
