#include "counter_rate.h"

#include <cmath>

namespace {

int WidthOf(CounterKind kind, uint64_t previous, uint64_t current)
{
    if (kind == CounterKind::Counter64 || previous > UINT32_MAX || current > UINT32_MAX) return 64;
    return 32;
}

}  // namespace

uint64_t CounterDelta(uint64_t previous, uint64_t current, int bits)
{
    if (bits < 64 && (previous > UINT32_MAX || current > UINT32_MAX)) bits = 64;
    // Unsigned arithmetic is modulo 2^64; a 32-bit counter's wrap is modulo 2^32.
    const uint64_t delta = current - previous;
    return bits >= 64 ? delta : delta & UINT64_C(0xFFFFFFFF);
}

CounterRates::CounterRates(std::vector<CounterKind> kinds) : kinds_(std::move(kinds)) {}

void CounterRates::Clear()
{
    last_.reset();
}

std::vector<RatePoint> CounterRates::AddFailure(double arrival)
{
    last_.reset();
    return std::vector<RatePoint>(kinds_.size(), RatePoint{arrival, std::nullopt});
}

std::vector<RatePoint> CounterRates::Add(double arrival, std::optional<uint32_t> upTime,
                                         const std::vector<uint64_t>& values)
{
    std::vector<RatePoint> points(kinds_.size(), RatePoint{arrival, std::nullopt});
    if (values.size() != kinds_.size()) return AddFailure(arrival);
    const bool restarted = last_ && upTime && last_->upTime && *upTime < *last_->upTime;
    const double seconds = last_ ? arrival - last_->arrival : 0;
    for (size_t i = 0; i < kinds_.size(); ++i) {
        if (kinds_[i] == CounterKind::Gauge) {
            points[i].Value = static_cast<double>(values[i]);
            continue;
        }
        if (!last_ || restarted || !(seconds > 0)) continue;
        const uint64_t previous = last_->values[i];
        const int bits = WidthOf(kinds_[i], previous, values[i]);
        const uint64_t delta = CounterDelta(previous, values[i], bits);
        // Without sysUpTime a counter that went back a little was cleared; one that came round
        // wrapped (a wrap passes more than half the range only at rates no link has).
        if (!upTime && values[i] < previous) {
            const uint64_t half = bits >= 64 ? UINT64_C(1) << 63 : UINT64_C(1) << 31;
            if (delta > half) continue;
        }
        points[i].Value = static_cast<double>(delta) / seconds;
    }
    last_ = Last{arrival, upTime, values};
    return points;
}

QString RateText(double value)
{
    if (std::isnan(value)) return QString();
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(static_cast<qint64>(value));
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    return text;
}
