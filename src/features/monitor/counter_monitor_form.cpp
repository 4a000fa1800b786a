#include "features/monitor/counter_monitor_form.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTreeWidget>
#include <iterator>

#include "binding/counter_chart.h"
#include "binding/listview.h"
#include "features/monitor/agent_rows_binding.h"
#include "pages/kit/list_page_state.h"
#include "pages/page_guard.h"
#include "platform/dpi_scale.h"
#include "snmp/errors.h"

namespace {

const char* const kIntervalItems[] = {"none", "2s", "5s", "10s", "30s", "1m"};
const QString kNoRowRead = QStringLiteral("Get data not completed!");
constexpr int kValueColumn = 1;

}  // namespace

TCounterMonitorForm::TCounterMonitorForm(const PageHost& host, std::span<const QxSNMPVarDesc> table,
                                         std::span<const QxSNMPVarDesc> poll, const QStringList& valueNames,
                                         QSize designSize)
    : TFeaturePage(host, designSize), pollTable_(poll)
{
    ListView1 = new QxListView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView2 = new QTreeWidget(this);
    ListView2->setObjectName(QStringLiteral("ListView2"));
    ListView2->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    ListView2->setRootIsDecorated(false);
    ListView2->setSelectionMode(QAbstractItemView::NoSelection);
    ListView2->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ListView2->header()->setStretchLastSection(true);
    for (const QString& name : valueNames) new QTreeWidgetItem(ListView2, {name, QString()});
    std::vector<CounterKind> kinds;
    for (int i = 0; i < CountVarDescs(poll.data()); ++i) kinds.push_back(CounterKindOf(poll[static_cast<size_t>(i)].Type));
    chart_ = new QxCounterChart(valueNames, kinds, this);
    chart_->setObjectName(QStringLiteral("CounterChart"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    btnGet = new QPushButton(QStringLiteral("Refresh"), this);
    btnGet->setObjectName(QStringLiteral("btnGet"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    cbxInterval = new QComboBox(this);
    cbxInterval->setObjectName(QStringLiteral("cbxInterval"));
    for (const char* item : kIntervalItems) cbxInterval->addItem(QString::fromLatin1(item));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(ListView1, 0, 0, 2, 1);
    auto* values = new QSplitter(Qt::Vertical, this);
    values->addWidget(ListView2);
    values->addWidget(chart_);
    values->setStretchFactor(1, 1);
    layout->addWidget(values, 0, 1);
    ownArea_ = new QGridLayout;
    layout->addLayout(ownArea_, 1, 1);
    buttons_ = new QGridLayout;
    buttons_->addWidget(btnGet, 0, 0);
    auto* intervalLabel = new QLabel(QStringLiteral("Interval Time"), this);
    buttons_->addWidget(intervalLabel, 10, 0);
    buttons_->addWidget(cbxInterval, 11, 0);
    buttons_->setRowStretch(12, 1);
    buttons_->addWidget(btnClose, 13, 0);
    layout->addLayout(buttons_, 0, 2, 2, 1);
    layout->addWidget(Memo1, 2, 0, 1, 3);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(0, 1);
    Memo1->setMaximumHeight(Scaled(90));  // a few status lines; the interfaces get the height

    monitor_ = AddBinding(table.data(), VarListKind::Table, 1);
    monitor_->SetListView(ListView1);
    monitor_->SetStatusTarget(Memo1);
    monitor_->Completion = [this](QxSNMPRequest2Controls*, const QxSNMPError&) { TableReadEnded(); };
    complete_.Track(monitor_);
    poll_ = AddBindingOf<AgentRowsBinding>(poll.data(), VarListKind::SingleInstance, 0);
    poll_->Mode = QxSNMPRequest2Controls::ModeSync;
    poll_->SetStatusTarget(Memo1);

    // A click beside the rows picks none, as in a report list.
    ListView1->viewport()->installEventFilter(this);
    new ListPageState(this, ListView1, [this] { ListView1Click(); });
    connect(cbxInterval, &QComboBox::currentIndexChanged, this, Guarded([this](int item) { cbxIntervalChange(item); }));
    connect(Timer1, &QTimer::timeout, this, Guarded([this] { Timer1Timer(); }));
    connect(btnGet, &QPushButton::clicked, this, Guarded([this] { btnGetClick(); }));
    connect(btnClose, &QPushButton::clicked, this, Guarded([this] { close(); }));
}

void TCounterMonitorForm::AddButton(QPushButton* button)
{
    buttons_->addWidget(button, nextButtonRow_++, 0);
}

void TCounterMonitorForm::done(int result)
{
    Timer1->stop();
    TFeaturePage::done(result);
}

void TCounterMonitorForm::FirstRead()
{
    StartTableRead();
}

void TCounterMonitorForm::StartTableRead()
{
    complete_.Clear();
    monitor_->Request().Enabled = true;
    try {
        monitor_->Get();
    } catch (...) {
        complete_.Set();
        throw;
    }
}

bool TCounterMonitorForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!ListView1->indexAt(press->position().toPoint()).isValid()) ListView1->ClearSelection();
    }
    return TFeaturePage::eventFilter(watched, event);
}

void TCounterMonitorForm::cbxIntervalChange(int item)
{
    if (item <= 0 || item >= static_cast<int>(std::size(kIntervalsMs))) {
        Timer1->stop();
        return;
    }
    Timer1->start(kIntervalsMs[item]);
}

void TCounterMonitorForm::ListView1Click()
{
    const int row = ListView1->SelectedRow();
    if (row < 0) {
        ResetDisplay();
        return;
    }
    if (poll_->Busy()) return;
    RowPicked();
    GuardedStatus(poll_, [&] {
        try {
            // The counters of the row picked: the poll list at the row's index.
            QxSNMPVarList list(pollTable_.data(), VarListKind::SingleInstance, 0);
            list.AppendInstanceToOids(ListView1->Cell(row, 0));
            poll_->SetVarList(list);
            chart_->Clear();
            chart_->SetFileName(QStringLiteral("%1 %2").arg(windowTitle(), ListView1->Cell(row, 0)));
            ReadPolledRow();
        } catch (const AppException& e) {
            chart_->AddFailure(e.message());
            ResetDisplay();
            throw;
        } catch (...) {
            ResetDisplay();
            throw;
        }
    });
    if (complete_.Complete()) RowPicked();
}

void TCounterMonitorForm::Timer1Timer()
{
    if (poll_->Busy()) return;
    GuardedStatus(poll_, [&] {
        try {
            ReadPolledRow();
        } catch (const AppException& e) {
            chart_->AddFailure(e.message());
            ResetDisplay();
            throw;
        } catch (...) {
            ResetDisplay();  // a monitor that fails stops rather than failing every interval
            throw;
        }
    });
}

void TCounterMonitorForm::ReadPolledRow()
{
    poll_->Get();
    CopyResult();
}

void TCounterMonitorForm::CopyResult()
{
    if (poll_->RowCount == 0) {
        Memo1->appendPlainText(kNoRowRead);
        chart_->AddFailure(kNoRowRead);
        ResetDisplay();
        return;
    }
    for (int i = 0; i < poll_->Vars().GetCount() && i < ListView2->topLevelItemCount(); ++i)
        ListView2->topLevelItem(i)->setText(kValueColumn, poll_->Vars().Get(i).Value);
    // The poll reads no sysUpTime (it sends what it always sent): a counter that goes back by
    // little is taken as cleared, not as a wrap.
    std::vector<uint64_t> counts;
    for (int i = 0; i < poll_->Vars().GetCount(); ++i) {
        bool number = false;
        counts.push_back(poll_->Vars().Get(i).Value.toULongLong(&number));
        if (!number) {
            chart_->AddFailure(QStringLiteral("%1: \"%2\"").arg(poll_->Vars().Get(i).Label, poll_->Vars().Get(i).Value));
            return;
        }
    }
    chart_->AddSample(std::nullopt, counts);
}

void TCounterMonitorForm::ResetDisplay()
{
    Timer1->stop();
    cbxInterval->setCurrentIndex(0);
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) ListView2->topLevelItem(i)->setText(kValueColumn, QString());
    ResetOwnControls();
}

void TCounterMonitorForm::btnGetClick()
{
    if (!complete_.Complete() || monitor_->Busy()) return;
    ResetDisplay();
    GuardedStatus(monitor_, [this] { StartTableRead(); });
}
