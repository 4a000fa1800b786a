#pragma once
// Live charts of a row's counters. QxCounterChart draws what it is given: one line per counter
// (its rate per second between polls; a gauge its level), with the column captions in the
// legend, a gap where a poll failed and a new segment where the agent restarted (see
// values/counter_rate.h), the exact value and time of a point under the mouse, pause and
// resume, and saving as PNG or CSV. The monitor pages feed it from their own poll;
// QxCounterChartWindow polls a table row by itself: a non-modal window that reads the row's
// counters and sysUpTime at the interval chosen, asynchronously through the session like every
// other exchange, and stops when it closes.

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "snmp/request.h"
#include "values/counter_rate.h"

class QChart;
class QChartView;
class QComboBox;
class QDateTimeAxis;
class QHBoxLayout;
class QLabel;
class QLineSeries;
class QPushButton;
class QTimer;
class QValueAxis;
class QxCounterChartPoll;

// One column of a row that a chart draws.
struct ChartCounter {
    QString Caption;
    QString Oid;  // the cell: column and instance
    uint32_t Type = 0;  // VarType::Counter, Counter64 or Gauge
};

// Whether a column of that type is drawn, and whether it counts (a row is charted when one
// column counts; gauges go along as levels).
bool IsChartedType(uint32_t type);
bool IsCountingType(uint32_t type);
CounterKind CounterKindOf(uint32_t type);

class QxCounterChart : public QWidget {
    Q_OBJECT
public:
    QxCounterChart(const QStringList& captions, const std::vector<CounterKind>& kinds, QWidget* parent = nullptr);
    ~QxCounterChart() override;

    // A poll's answer, arrived now (or at `arrival`); upTime none when the poll does not read it.
    void AddSample(std::optional<uint32_t> upTime, const std::vector<uint64_t>& values,
                   const QDateTime& arrival = QDateTime::currentDateTime());
    // A poll that failed: a gap, and the message under the chart.
    void AddFailure(const QString& message, const QDateTime& arrival = QDateTime::currentDateTime());
    // Forgets every point (another row).
    void Clear();

    // Paused, the chart takes no samples; resumed, it starts a new segment.
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    // Ask for a file and save; false when cancelled or not written.
    bool SavePng();
    bool SaveCsv();
    // The CSV text of every poll: arrival time, then each series' value ("" where none).
    QByteArray CsvText() const;

    // The points of one series as drawn, oldest first; the tooltip's text of a point.
    std::vector<RatePoint> Points(int series) const;
    QString PointText(int series, const RatePoint& point) const;
    QString StatusText() const;
    QChartView* View() const { return view_; }
    // Where a window puts its own controls (the interval), before the buttons.
    QHBoxLayout* Controls() const { return controls_; }
    // The name the saved files are offered under.
    void SetFileName(const QString& name) { fileName_ = name; }

signals:
    void PausedChanged(bool paused);
    // A sample or a failure was taken.
    void Updated();

private:
    struct Poll {
        double time = 0;
        std::vector<std::optional<double>> values;
    };
    void Take(const std::vector<RatePoint>& points);
    void Draw(const Poll& poll);
    void Redraw();
    void FitAxes();
    void MarkPolls(bool marked);
    void ShowPointAt(int series, const QPointF& at, bool state);
    QLineSeries* NewSegment(int series);
    bool Save(const QString& caption, const QString& filter, const QString& suffix,
              const std::function<bool(const QString&)>& write);

    CounterRates rates_;
    QStringList captions_;
    std::vector<CounterKind> kinds_;
    std::vector<Poll> polls_;
    std::vector<QLineSeries*> main_;      // per series: the first segment, in the legend
    std::vector<QLineSeries*> segments_;  // every segment after the first ones
    std::vector<QLineSeries*> open_;      // per series: the segment the next point joins, or none
    bool paused_ = false;
    bool valueAxisFitted_ = false;  // FitAxes has set the value axis once
    QString fileName_;
    QChart* chart_;
    QChartView* view_;
    QDateTimeAxis* timeAxis_;
    QValueAxis* valueAxis_;
    QHBoxLayout* controls_;
    QPushButton* pause_;
    QLabel* status_;
};

class QxCounterChartWindow : public QWidget {
    Q_OBJECT
public:
    // The interval choices, in milliseconds, with their captions as the monitor pages have them.
    static constexpr int kIntervalsMs[] = {2000, 5000, 10000, 30000, 60000};

    // `source`: the request whose agent and security the polls use. A window of `owner`'s, closed
    // with it; deletes itself when closed.
    QxCounterChartWindow(QWidget* owner, const QString& title, const std::vector<ChartCounter>& counters,
                         const QxSNMPRequest& source);
    ~QxCounterChartWindow() override;

    QxCounterChart* Chart() const { return chart_; }
    QComboBox* Interval() const { return interval_; }
    // Polls now unless a poll is on its way (the timer's step).
    void PollNow();
    bool Polling() const;
    // A poll is on its way.
    bool Busy() const;

private:
    void IntervalChanged(int item);
    void Restart();

    QxCounterChart* chart_;
    QComboBox* interval_;
    QTimer* timer_;
    QxCounterChartPoll* poll_;
};
