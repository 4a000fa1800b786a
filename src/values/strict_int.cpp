#include "values/strict_int.h"

#include <charconv>
#include <limits>

#include "snmp/errors.h"

namespace {

[[noreturn]] void Raise(QString message, const QString& where)
{
    if (!where.isEmpty()) message += u' ' + where;
    throw AppException(message);
}

}  // namespace

std::optional<long long> CheckedNumberIn(const QString& text, long long minimum, long long maximum)
{
    const QByteArray latin = text.toLatin1();
    if (latin.isEmpty()) return std::nullopt;
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    long long value = 0;
    // from_chars takes no "+" and no blanks; it refuses what does not fit instead of wrapping.
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    if (value < minimum || value > maximum) return std::nullopt;
    return value;
}

int StrictToInt(const QString& text, const QString& where)
{
    // A "+" is allowed only where a digit follows it ("+-5" stays refused).
    const bool plus = text.size() > 1 && text.front() == u'+' && text.at(1) >= u'0' && text.at(1) <= u'9';
    const std::optional<long long> value = CheckedNumberIn(plus ? text.mid(1) : text, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max());
    if (!value) Raise(QStringLiteral("'%1' is not a valid integer value").arg(text), where);
    return static_cast<int>(*value);
}

int StrictToIntIn(const QString& text, int minimum, int maximum, const QString& where)
{
    const int value = StrictToInt(text, where);
    if (value < minimum || value > maximum)
        Raise(QStringLiteral("'%1' is out of range (%2 to %3)").arg(text).arg(minimum).arg(maximum), where);
    return value;
}
