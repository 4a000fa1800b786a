#include "counter_chart.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeAxis>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "guarded.h"
#include "platform/file_dialog.h"
#include "platform/message_box.h"
#include "request2controls.h"
#include "values/table_text.h"

namespace {

const char* const kIntervalItems[] = {"2s", "5s", "10s", "30s", "1m"};
// sysUpTime.0: when it goes back, the agent restarted and its counters with it.
const QString kSysUpTime = QStringLiteral("1.3.6.1.2.1.1.3.0");
// Polls kept: an hour at the shortest interval; older ones leave the chart in one step.
constexpr size_t kPollsKept = 1800;
constexpr int kWindowSeconds = 60;  // the time shown before there is more
// Each poll is marked while there are few; beyond that the marks run together into the line and
// only cost drawing (the line's tooltip still gives each poll).
constexpr size_t kMarkedPolls = 90;
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

QString TimeText(double seconds, const QString& format)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000))).toString(format);
}

}  // namespace

bool IsChartedType(uint32_t type)
{
    return IsCountingType(type) || type == VarType::Gauge;
}

bool IsCountingType(uint32_t type)
{
    return type == VarType::Counter || type == VarType::Counter64;
}

CounterKind CounterKindOf(uint32_t type)
{
    return type == VarType::Counter64 ? CounterKind::Counter64
           : type == VarType::Counter ? CounterKind::Counter32 : CounterKind::Gauge;
}

// ---- The chart ------------------------------------------------------------------------------

QxCounterChart::QxCounterChart(const QStringList& captions, const std::vector<CounterKind>& kinds, QWidget* parent)
    : QWidget(parent), rates_(kinds), captions_(captions), kinds_(kinds)
{
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
    timeAxis_ = new QDateTimeAxis;
    timeAxis_->setFormat(kTimeFormat);
    timeAxis_->setTitleText(QStringLiteral("Time"));
    valueAxis_ = new QValueAxis;
    const bool counting = std::any_of(kinds.begin(), kinds.end(), [](CounterKind k) { return k != CounterKind::Gauge; });
    valueAxis_->setTitleText(counting ? QStringLiteral("per second") : QStringLiteral("value"));
    valueAxis_->setLabelFormat(QStringLiteral("%.6g"));
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    for (int i = 0; i < static_cast<int>(kinds_.size()); ++i) {
        auto* series = new QLineSeries;
        series->setName(captions_.value(i));
        chart_->addSeries(series);
        series->attachAxis(timeAxis_);
        series->attachAxis(valueAxis_);
        series->setPointsVisible(true);
        connect(series, &QLineSeries::hovered, this,
                Guarded([this, i](const QPointF& at, bool state) { ShowPointAt(i, at, state); }));
        main_.push_back(series);
    }
    open_.assign(kinds_.size(), nullptr);

    view_ = new QChartView(chart_, this);
    view_->setObjectName(QStringLiteral("ChartView"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumSize(240, 160);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("ChartStatus"));
    pause_ = new QPushButton(QStringLiteral("Pause"), this);
    pause_->setObjectName(QStringLiteral("btnPause"));
    auto* png = new QPushButton(QStringLiteral("Save PNG..."), this);
    png->setObjectName(QStringLiteral("btnSavePng"));
    auto* csv = new QPushButton(QStringLiteral("Save CSV..."), this);
    csv->setObjectName(QStringLiteral("btnSaveCsv"));
    controls_ = new QHBoxLayout;
    controls_->addWidget(status_, 1);
    controls_->addWidget(pause_);
    controls_->addWidget(png);
    controls_->addWidget(csv);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_, 1);
    layout->addLayout(controls_);
    connect(pause_, &QPushButton::clicked, this, Guarded([this] { SetPaused(!paused_); }));
    connect(png, &QPushButton::clicked, this, Guarded([this] { SavePng(); }));
    connect(csv, &QPushButton::clicked, this, Guarded([this] { SaveCsv(); }));
    FitAxes();
}

QxCounterChart::~QxCounterChart() = default;

void QxCounterChart::SetPaused(bool paused)
{
    if (paused == paused_) return;
    paused_ = paused;
    pause_->setText(paused ? QStringLiteral("Resume") : QStringLiteral("Pause"));
    // What came while paused is not known: the line goes on from the next poll after two.
    if (!paused) Take(rates_.AddFailure(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000));
    emit PausedChanged(paused);
}

void QxCounterChart::AddSample(std::optional<uint32_t> upTime, const std::vector<uint64_t>& values,
                               const QDateTime& arrival)
{
    if (paused_) return;
    status_->setText(QStringLiteral("Last poll %1").arg(arrival.toString(kTimeFormat)));
    Take(rates_.Add(static_cast<double>(arrival.toMSecsSinceEpoch()) / 1000, upTime, values));
}

void QxCounterChart::AddFailure(const QString& message, const QDateTime& arrival)
{
    if (paused_) return;
    status_->setText(QStringLiteral("%1 %2").arg(arrival.toString(kTimeFormat), message));
    Take(rates_.AddFailure(static_cast<double>(arrival.toMSecsSinceEpoch()) / 1000));
}

void QxCounterChart::Clear()
{
    rates_.Clear();
    polls_.clear();
    status_->clear();
    Redraw();
}

QString QxCounterChart::StatusText() const
{
    return status_->text();
}

void QxCounterChart::Take(const std::vector<RatePoint>& points)
{
    Poll poll;
    poll.time = points.empty() ? 0 : points.front().Time;
    for (const RatePoint& p : points) poll.values.push_back(p.Value);
    polls_.push_back(std::move(poll));
    if (polls_.size() >= 2 * kPollsKept) {
        polls_.erase(polls_.begin(), polls_.end() - kPollsKept);
        Redraw();
    } else {
        Draw(polls_.back());
        FitAxes();
    }
    if (polls_.size() == kMarkedPolls + 1) MarkPolls(false);
    emit Updated();
}

QLineSeries* QxCounterChart::NewSegment(int series)
{
    QLineSeries* first = main_[static_cast<size_t>(series)];
    if (first->count() == 0) return first;
    auto* segment = new QLineSeries;
    segment->setName(first->name());
    segment->setPen(first->pen());
    segment->setPointsVisible(polls_.size() <= kMarkedPolls);
    chart_->addSeries(segment);
    segment->attachAxis(timeAxis_);
    segment->attachAxis(valueAxis_);
    // One legend entry per counter: its first segment's.
    for (QLegendMarker* marker : chart_->legend()->markers(segment)) marker->setVisible(false);
    connect(segment, &QLineSeries::hovered, this,
            Guarded([this, series](const QPointF& at, bool state) { ShowPointAt(series, at, state); }));
    segments_.push_back(segment);
    return segment;
}

void QxCounterChart::Draw(const Poll& poll)
{
    for (size_t i = 0; i < poll.values.size() && i < main_.size(); ++i) {
        if (!poll.values[i]) {
            open_[i] = nullptr;
            continue;
        }
        if (!open_[i]) open_[i] = NewSegment(static_cast<int>(i));
        open_[i]->append(poll.time * 1000, *poll.values[i]);
    }
}

void QxCounterChart::MarkPolls(bool marked)
{
    for (QLineSeries* series : main_) series->setPointsVisible(marked);
    for (QLineSeries* segment : segments_) segment->setPointsVisible(marked);
}

void QxCounterChart::Redraw()
{
    for (QLineSeries* segment : segments_) {
        chart_->removeSeries(segment);
        delete segment;
    }
    segments_.clear();
    for (QLineSeries* series : main_) series->clear();
    open_.assign(main_.size(), nullptr);
    MarkPolls(polls_.size() <= kMarkedPolls);
    for (const Poll& poll : polls_) Draw(poll);
    FitAxes();
}

// The axes change only when the points would leave them (or fill a quarter of the value axis at
// most): a change lays out every label of the chart again, which costs more than the points.
void QxCounterChart::FitAxes()
{
    const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000;
    const double first = polls_.empty() ? now : polls_.front().time;
    const double last = polls_.empty() ? now : polls_.back().time;
    // Whole windows from the first poll.
    const double windows = std::max(1.0, std::ceil((last - first) / kWindowSeconds));
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(first * 1000));
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>((first + windows * kWindowSeconds) * 1000));
    if (timeAxis_->min() != from || timeAxis_->max() != to) timeAxis_->setRange(from, to);
    double top = 0;
    double bottom = 0;
    for (const Poll& poll : polls_)
        for (const std::optional<double>& v : poll.values)
            if (v) {
                top = std::max(top, *v);
                bottom = std::min(bottom, *v);
            }
    const bool fits = bottom >= valueAxis_->min() && top <= valueAxis_->max() && (top > 0 || valueAxis_->max() <= 1) &&
                      top * 4 >= valueAxis_->max() - bottom;
    if (fits && valueAxisFitted_) return;
    valueAxis_->setRange(bottom, top > 0 ? top * 1.1 : 1);
    valueAxis_->applyNiceNumbers();  // round steps: 0, 200, 400 rather than 0, 342.891
    valueAxisFitted_ = true;
}

std::vector<RatePoint> QxCounterChart::Points(int series) const
{
    std::vector<RatePoint> points;
    for (const Poll& poll : polls_) points.push_back({poll.time, poll.values.at(static_cast<size_t>(series))});
    return points;
}

QString QxCounterChart::PointText(int series, const RatePoint& point) const
{
    const QString value = point.Value ? RateText(*point.Value) : QStringLiteral("-");
    const bool level = kinds_.at(static_cast<size_t>(series)) == CounterKind::Gauge;
    return QStringLiteral("%1\n%2%3\n%4")
        .arg(captions_.value(series), value, level ? QString() : QStringLiteral(" per second"),
             TimeText(point.Time, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")));
}

// The point of that series nearest the mouse in time, with its exact value.
void QxCounterChart::ShowPointAt(int series, const QPointF& at, bool state)
{
    if (!state) {
        QToolTip::hideText();
        return;
    }
    const double time = at.x() / 1000;
    const RatePoint* nearest = nullptr;
    const std::vector<RatePoint> points = Points(series);
    for (const RatePoint& p : points)
        if (p.Value && (!nearest || std::fabs(p.Time - time) < std::fabs(nearest->Time - time))) nearest = &p;
    if (nearest) QToolTip::showText(QCursor::pos(), PointText(series, *nearest), view_);
}

QByteArray QxCounterChart::CsvText() const
{
    TableText table;
    table.captions << QStringLiteral("Time");
    for (size_t i = 0; i < kinds_.size(); ++i)
        table.captions << (kinds_[i] == CounterKind::Gauge ? captions_.value(static_cast<int>(i))
                                                           : captions_.value(static_cast<int>(i)) + QStringLiteral(" per second"));
    for (const Poll& poll : polls_) {
        QStringList cells{TimeText(poll.time, QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))};
        for (const std::optional<double>& v : poll.values) cells << (v ? RateText(*v) : QString());
        table.rows.push_back(std::move(cells));
    }
    return ::CsvText(table);
}

bool QxCounterChart::Save(const QString& caption, const QString& filter, const QString& suffix,
                          const std::function<bool(const QString&)>& write)
{
    SaveFileRequest request;
    request.owner = this;
    request.caption = caption;
    request.suggestedPath = FileNameText(fileName_.isEmpty() ? window()->windowTitle() : fileName_) + suffix;
    request.filters = filter;
    const QPointer<QxCounterChart> self(this);
    const QString path = AskSaveFileName(request);
    // The dialog let events run: the chart may be gone.
    if (!self || path.isEmpty()) return false;
    if (write(path)) return true;
    ShowMessage(this, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(path)));
    return false;
}

bool QxCounterChart::SavePng()
{
    return Save(QStringLiteral("Save PNG"), QStringLiteral("PNG (*.png)"), QStringLiteral(".png"),
                [this](const QString& path) { return view_->grab().save(path, "PNG"); });
}

bool QxCounterChart::SaveCsv()
{
    return Save(QStringLiteral("Save CSV"), QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv"), [this](const QString& path) {
        QSaveFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(CsvText()) >= 0 && file.commit();
    });
}

// ---- The window that polls ------------------------------------------------------------------

// Reads the row's counters and sysUpTime (a single instance, asynchronously) and hands each
// answer, or failure, to the chart.
class QxCounterChartPoll : public QxSNMPRequest2Controls {
public:
    QxCounterChartPoll(QWidget* owner, QxCounterChart* chart) : QxSNMPRequest2Controls(owner), chart_(chart) {}

protected:
    void RowReceived() override
    {
        const QxSNMPVarList& vars = Vars();
        std::vector<uint64_t> values;
        for (int i = 0; i + 1 < vars.GetCount(); ++i) {
            bool ok = false;
            values.push_back(vars.Get(i).Value.toULongLong(&ok));
            if (!ok) {
                chart_->AddFailure(QStringLiteral("%1: \"%2\" is not a number").arg(vars.Get(i).Label, vars.Get(i).Value));
                return;
            }
        }
        bool ok = false;
        const uint32_t upTime = vars.Get(vars.GetCount() - 1).Value.toUInt(&ok);
        chart_->AddSample(ok ? std::optional<uint32_t>(upTime) : std::nullopt, values);
    }
    void GetFailed(const QxSNMPError& error) override { chart_->AddFailure(error.Message); }

private:
    QxCounterChart* chart_;
};

QxCounterChartWindow::QxCounterChartWindow(QWidget* owner, const QString& title,
                                           const std::vector<ChartCounter>& counters, const QxSNMPRequest& source)
    : QWidget(owner, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("CounterChart"));
    setWindowTitle(title);
    QStringList captions;
    std::vector<CounterKind> kinds;
    for (const ChartCounter& c : counters) {
        captions << c.Caption;
        kinds.push_back(CounterKindOf(c.Type));
    }
    chart_ = new QxCounterChart(captions, kinds, this);
    interval_ = new QComboBox(this);
    interval_->setObjectName(QStringLiteral("cbxInterval"));
    for (const char* item : kIntervalItems) interval_->addItem(QString::fromLatin1(item));
    chart_->Controls()->insertWidget(1, new QLabel(QStringLiteral("Interval Time"), this));
    chart_->Controls()->insertWidget(2, interval_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart_);
    resize(640, 400);

    timer_ = new QTimer(this);
    poll_ = new QxCounterChartPoll(this, chart_);
    QxSNMPRequest& request = poll_->Request();
    request.Device = source.Device;
    request.Scope = source.Scope;
    request.Security = source.Security;
    request.Timeout = source.Timeout;
    request.Retries = source.Retries;
    QxSNMPVarList& vars = poll_->Vars();
    vars.Kind = VarListKind::SingleInstance;
    for (const ChartCounter& c : counters) {
        QxSNMPVar v;
        v.Oid = c.Oid;
        v.Label = c.Caption;
        v.Type = c.Type;
        v.Access = AccessRead;
        vars.Items.push_back(v);
    }
    // Read as a plain number (hundredths), not as the text of a time.
    QxSNMPVar upTime;
    upTime.Oid = kSysUpTime;
    upTime.Label = QStringLiteral("sysUpTime");
    upTime.Type = VarType::Gauge;
    upTime.Access = AccessRead;
    vars.Items.push_back(upTime);

    connect(timer_, &QTimer::timeout, this, Guarded([this] { PollNow(); }));
    connect(interval_, &QComboBox::currentIndexChanged, this, Guarded([this](int item) { IntervalChanged(item); }));
    connect(chart_, &QxCounterChart::PausedChanged, this, Guarded([this](bool) { Restart(); }));
    Restart();
}

QxCounterChartWindow::~QxCounterChartWindow()
{
    timer_->stop();
}

bool QxCounterChartWindow::Polling() const
{
    return timer_->isActive();
}

bool QxCounterChartWindow::Busy() const
{
    return poll_->Busy();
}

void QxCounterChartWindow::IntervalChanged(int)
{
    Restart();
}

void QxCounterChartWindow::Restart()
{
    timer_->stop();
    if (chart_->Paused()) return;
    const int item = std::clamp(interval_->currentIndex(), 0, static_cast<int>(std::size(kIntervalsMs)) - 1);
    timer_->start(kIntervalsMs[item]);
    PollNow();
}

void QxCounterChartWindow::PollNow()
{
    if (poll_->Busy()) return;
    try {
        poll_->Get();
    } catch (const AppException& e) {
        // The engine refused to start (no session, a bad address): shown like a failed poll.
        chart_->AddFailure(e.message());
    }
}
