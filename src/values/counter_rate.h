#pragma once
// Rates of counters between polls, for charts. A poll reads a row's counters together with the
// agent's sysUpTime; each series gets one point per poll: a counter the rate per second since
// the poll before (its wrap counted: a 32-bit counter at 2^32, a 64-bit one at 2^64), a gauge
// its level. Time is the time each answer arrived, so that polls late under load give their
// true rate. What is not a rate starts a new segment instead of a point: the first poll, the
// poll after a failed one (the failure is a gap, not a zero), and a poll whose sysUpTime went
// back (the agent restarted or cleared its counters: the counter going back is no wrap).

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

enum class CounterKind { Counter32, Counter64, Gauge };

// The value of one series at one poll: a rate (or level), or none, where a segment ends.
struct RatePoint {
    double Time = 0;  // seconds, as the answer's arrival was given
    std::optional<double> Value;
};

// The counted increase from `previous` to `current` for a counter that wraps after `bits` bits
// (32 or 64); a value above the width (a 64-bit value arriving for a 32-bit counter) counts at
// 64 bits.
uint64_t CounterDelta(uint64_t previous, uint64_t current, int bits);

class CounterRates {
public:
    explicit CounterRates(std::vector<CounterKind> kinds);

    // One poll's answer: arrival in seconds, sysUpTime in hundredths (none when the poll does not
    // read it: a counter that goes back by more than half its range is then taken as a wrap, by
    // less as a reset), and one value per series. Returns one point per series.
    std::vector<RatePoint> Add(double arrival, std::optional<uint32_t> upTime, const std::vector<uint64_t>& values);
    // A poll that failed: every series ends its segment here.
    std::vector<RatePoint> AddFailure(double arrival);
    // Forgets the polls before (a new row, a restart of the chart).
    void Clear();

    int SeriesCount() const { return static_cast<int>(kinds_.size()); }

private:
    std::vector<CounterKind> kinds_;
    struct Last {
        double arrival = 0;
        std::optional<uint32_t> upTime;
        std::vector<uint64_t> values;
    };
    std::optional<Last> last_;  // none: the next poll starts a segment
};

// A rate as shown in tooltips and saved in files: whole numbers without a fraction, others with up
// to three decimals ("12", "0.5", "1234.567").
QString RateText(double value);
