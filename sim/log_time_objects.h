#pragma once
// The system log, time range and summer time objects ksw-sim declares by hand
// (mib_log_time.cpp) and whose values its rules check as the switch does (rules_system.cpp).

#include <cstdint>

namespace ksw::sim::logtime {

inline constexpr const char* kSysLogServerEntry = "1.3.6.1.4.1.58126.12.12.2.1";
inline constexpr const char* kLogSaveMethod = "1.3.6.1.4.1.58126.12.12.3.1";
inline constexpr const char* kLogSaveInterval = "1.3.6.1.4.1.58126.12.12.3.2";

inline constexpr const char* kTimeRangeEntry = "1.3.6.1.4.1.58126.12.50.3.1.1";
inline constexpr uint32_t kTimeRangeWeekdays = 2;
inline constexpr uint32_t kTimeRangeStart = 3;
inline constexpr uint32_t kTimeRangeEnd = 4;
inline constexpr uint32_t kTimeRangeStatus = 5;
// The access rules' time ranges (forwarded and CPU filter): a range's name in column 3.
inline constexpr const char* kTimeRangeUsers[] = {"1.3.6.1.4.1.58126.12.50.3.2.1", "1.3.6.1.4.1.58126.12.50.3.3.1"};
inline constexpr uint32_t kTimeRangeUserName = 3;

// Summer time: status, offset, then the repeating dates (6 octets: week of the month, weekday
// in two octets, month, hour, minute) and the annual dates (4 octets: day, month, hour, minute).
inline constexpr const char* kSummerTime = "1.3.6.1.4.1.58126.12.10.12";
inline constexpr uint32_t kRepeatStart = 3;
inline constexpr uint32_t kRepeatEnd = 4;
inline constexpr uint32_t kAnnualStart = 5;
inline constexpr uint32_t kAnnualEnd = 6;

}  // namespace ksw::sim::logtime
