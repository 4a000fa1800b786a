#include "features/monitor/counter_table_form.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>

#include "binding/listview.h"
#include "features/monitor/agent_rows_binding.h"
#include "pages/page_guard.h"

namespace {

constexpr int kHostIndexColumns = 2;  // MAC address and port

}  // namespace

TCounterTableForm::TCounterTableForm(const PageHost& host, std::span<const QxSNMPVarDesc> table,
                                     const QString& formCaption)
    : TFeaturePage(host, {640, 400})
{
    setWindowTitle(formCaption);
    ListView1 = new QxListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Button1 = new QPushButton(QStringLiteral("Refresh"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(ListView1, 0, 0);
    layout->addWidget(Button1, 0, 1, Qt::AlignTop);
    layout->addWidget(Memo1, 1, 0, 1, 2);
    layout->setRowStretch(0, 3);
    layout->setRowStretch(1, 1);

    table_ = AddBindingOf<AgentRowsBinding>(table.data(), VarListKind::Table, kHostIndexColumns);
    table_->Mode = QxSNMPRequest2Controls::ModeSync;
    table_->SetListView(ListView1);
    table_->SetStatusTarget(Memo1);
    connect(Button1, &QPushButton::clicked, this, Guarded([this] { Button1Click(); }));
}

void TCounterTableForm::FirstRead()
{
    table_->Get();
}

void TCounterTableForm::Button1Click()
{
    GuardedStatus(table_, [this] { table_->Get(); });
}
