// Values the switch checks itself: a time range's weekdays (Mon to Sun, each once, separated by
// commas) and times (hh:mm:ss on the 24-hour clock), and the summer time dates field by field.

#include <array>
#include <set>
#include <sstream>

#include "behaviour.h"
#include "log_time_objects.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

bool validWeekdays(const std::string& text)
{
    static const std::set<std::string> days = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    if (text.empty() || text.back() == ',') return false;
    std::set<std::string> seen;
    std::stringstream list(text);
    for (std::string day; std::getline(list, day, ',');)
        if (!days.count(day) || !seen.insert(day).second) return false;
    return true;
}

bool twoDigits(const std::string& text, size_t at, int highest)
{
    const char tens = text[at];
    const char ones = text[at + 1];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') return false;
    return (tens - '0') * 10 + (ones - '0') <= highest;
}

bool validTime(const std::string& text)
{
    return text.size() == 8 && text[2] == ':' && text[5] == ':' && twoDigits(text, 0, 23) && twoDigits(text, 3, 59) &&
           twoDigits(text, 6, 59);
}

bool validColumn(uint32_t column, const std::string& text)
{
    return column == logtime::kTimeRangeWeekdays ? validWeekdays(text) : validTime(text);
}

int daysIn(int month)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return days[static_cast<size_t>(month - 1)];
}

bool validClock(int hour, int minute)
{
    return hour <= 23 && minute <= 59;
}

// Week of the month (1 to 4, 255 the last), weekday (two octets, 1 Sunday to 7 Saturday), month,
// hour, minute.
bool validRepeatingDate(const std::string& v)
{
    const auto octet = [&](size_t i) { return static_cast<unsigned char>(v[i]); };
    const int week = octet(0);
    const int weekday = octet(1) * 256 + octet(2);
    const int month = octet(3);
    return ((week >= 1 && week <= 4) || week == 255) && weekday >= 1 && weekday <= 7 && month >= 1 && month <= 12 &&
           validClock(octet(4), octet(5));
}

// Day, month, hour, minute; February has 28 days.
bool validAnnualDate(const std::string& v)
{
    const auto octet = [&](size_t i) { return static_cast<unsigned char>(v[i]); };
    const int day = octet(0);
    const int month = octet(1);
    return month >= 1 && month <= 12 && day >= 1 && day <= daysIn(month) && validClock(octet(2), octet(3));
}

}  // namespace

void declareSystemRules(SwitchSim& sim)
{
    const Oid ranges = oidOf(logtime::kTimeRangeEntry);
    sim.behaviour().onSet("time-range-values", ranges, [ranges](const Oid& instance, const Value& value,
                                                                  const PendingValues& set) {
        const uint32_t column = instance.size() > ranges.size() ? instance[ranges.size()] : 0;
        if (column != logtime::kTimeRangeWeekdays && column != logtime::kTimeRangeStart && column != logtime::kTimeRangeEnd)
            return ErrorStatus::NoError;
        // Values written together with destroy go with the row.
        const auto status = set.after(concat(concat(ranges, {logtime::kTimeRangeStatus}), tailAfter(instance, ranges.size() + 1)));
        if (status && status->integer == rowstatus::Destroy) return ErrorStatus::NoError;
        return validColumn(column, value.octets) ? ErrorStatus::NoError : ErrorStatus::WrongValue;
    });
    // A range is in service only with its days and times: until then it reads notReady.
    if (sim.behaviour().enabled("time-range-values"))
        if (TableDef* table = sim.store().table(ranges))
            table->ready = [](const TableDef::ColumnValue& column) {
                for (uint32_t c : {logtime::kTimeRangeWeekdays, logtime::kTimeRangeStart, logtime::kTimeRangeEnd}) {
                    const auto given = column(c);
                    if (!given || !validColumn(c, given->octets)) return false;
                }
                return true;
            };

    // The access rules name time ranges that exist, and a range they name stays.
    auto rangeStatus = [ranges](const std::string& name) {
        Oid index = {static_cast<uint32_t>(name.size())};
        for (unsigned char c : name) index.push_back(c);
        return concat(concat(ranges, {logtime::kTimeRangeStatus}), index);
    };
    for (const char* users : logtime::kTimeRangeUsers) {
        const Oid names = concat(oidOf(users), {logtime::kTimeRangeUserName});
        sim.behaviour().onSet("time-range-references", names, [rangeStatus](const Oid&, const Value& value,
                                                                             const PendingValues& set) {
            if (value.octets.empty()) return ErrorStatus::NoError;  // no time range
            const auto status = set.after(rangeStatus(value.octets));
            return status && status->integer != rowstatus::Destroy ? ErrorStatus::NoError
                                                                   : ErrorStatus::InconsistentValue;
        });
    }
    SwitchSim* s = &sim;
    const Oid statusColumn = concat(ranges, {logtime::kTimeRangeStatus});
    sim.behaviour().onSet("time-range-references", statusColumn, [s, statusColumn](const Oid& instance,
                                                                                   const Value& value,
                                                                                   const PendingValues& set) {
        if (value.integer != rowstatus::Destroy) return ErrorStatus::NoError;
        const Oid range = tailAfter(instance, statusColumn.size());
        std::string name;
        for (size_t i = 1; i < range.size(); ++i) name.push_back(static_cast<char>(range[i]));
        for (const char* users : logtime::kTimeRangeUsers) {
            const Oid names = concat(oidOf(users), {logtime::kTimeRangeUserName});
            for (auto it = s->store().cells().lower_bound(names);
                 it != s->store().cells().end() && startsWith(it->first, names); ++it) {
                const auto named = set.after(it->first);
                if (named && named->octets == name) return ErrorStatus::InconsistentValue;
            }
        }
        return ErrorStatus::NoError;
    });

    const Oid summer = oidOf(logtime::kSummerTime);
    sim.behaviour().onSet("summer-time-dates", summer, [summer](const Oid& instance, const Value& value,
                                                                 const PendingValues&) {
        const uint32_t object = instance.size() > summer.size() ? instance[summer.size()] : 0;
        bool valid = true;
        if (object == logtime::kRepeatStart || object == logtime::kRepeatEnd) valid = validRepeatingDate(value.octets);
        if (object == logtime::kAnnualStart || object == logtime::kAnnualEnd) valid = validAnnualDate(value.octets);
        return valid ? ErrorStatus::NoError : ErrorStatus::WrongValue;
    });
}

}  // namespace ksw::sim
