// Basic Configuration > System Log and Time Management, and Layer 2 Management > Time Range:
// the tables of the hand-built system service pages.

#include "catalogue/pages/system.h"

#include "catalogue/menu_parts.h"
#include "catalogue/shared_options.h"

namespace ksw::catalogue {

const QxOptionList kSysLogServerIndexes{
    {1, "swSysLogServerIndex-1"}, {2, "swSysLogServerIndex-2"}, {3, "swSysLogServerIndex-3"}, {4, "swSysLogServerIndex-4"},
};
const QxOptionList kSysLogFacilities{
    {0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"}, {5, "local5"}, {6, "local6"}, {7, "local7"},
};
const QxOptionList kSysLogSeverities{{1, "all"}, {2, "warning"}, {3, "informational"}};
const QxOptionList kLogSaveMethods{{1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}};
const QxOptionList kSummerTimeStatus{{0, "disable"}, {1, "repeating"}, {2, "annual"}};

const QxOptionList kWeeksOfMonth{{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {255, "last"}};
const QxOptionList kWeekdays{{1, "Sun"}, {2, "Mon"}, {3, "Tue"}, {4, "Wed"}, {5, "Thu"}, {6, "Fri"}, {7, "Sat"}};
const QxOptionList kMonths{
    {1, "Jan"}, {2, "Feb"}, {3, "Mar"}, {4, "Apr"}, {5, "May"}, {6, "Jun"},
    {7, "Jul"}, {8, "Aug"}, {9, "Sep"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"},
};

namespace {

constexpr QxSNMPVarDesc kSysLogServerRows[] = {
    {"1.3.6.1.4.1.58126.12.12.2.1.1", "Index", VarType::Integer, AccessIndex, &kSysLogServerIndexes},
    {"1.3.6.1.4.1.58126.12.12.2.1.2", "IP Address", VarType::IpAddress, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.12.2.1.3", "Facility", VarType::Integer, AccessReadWrite, &kSysLogFacilities},
    {"1.3.6.1.4.1.58126.12.12.2.1.4", "Severity", VarType::Integer, AccessReadWrite, &kSysLogSeverities},
    {"1.3.6.1.4.1.58126.12.12.2.1.5", "UDP Port", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.12.2.1.6", "State", VarType::Integer, AccessReadWrite, &kDisabledEnabled23},
    {"1.3.6.1.4.1.58126.12.12.2.1.7", "Row Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

constexpr QxSNMPVarDesc kLogSaveControlRows[] = {
    {"1.3.6.1.4.1.58126.12.12.3.1", "Method", VarType::Integer, AccessReadWrite, &kLogSaveMethods},
    {"1.3.6.1.4.1.58126.12.12.3.2", "Time Interval", VarType::Integer, AccessReadWrite},
    {},
};

constexpr QxSNMPVarDesc kTimeRangeRows[] = {
    {"1.3.6.1.4.1.58126.12.50.3.1.1.1", "Time Range Name", VarType::DisplayString, AccessIndex},
    {"1.3.6.1.4.1.58126.12.50.3.1.1.2", "Time Range  Weekdays", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.50.3.1.1.3", "Time Range Start Time", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.50.3.1.1.4", "Time Range End Time", VarType::DisplayString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.50.3.1.1.5", "Time Range Status", VarType::Integer, AccessReadWrite, &kRowStatus},
    {},
};

constexpr QxSNMPVarDesc kSummerTimeRows[] = {
    {"1.3.6.1.4.1.58126.12.10.12.1", "Summer Time Status", VarType::Integer, AccessReadWrite, &kSummerTimeStatus},
    {"1.3.6.1.4.1.58126.12.10.12.2", "Summer Time Offset", VarType::Integer, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.10.12.3", "Repeat Summer Time Start", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.10.12.4", "Repeat Summer Time End", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.10.12.5", "Annual Summer Time Start", VarType::OctetString, AccessReadWrite},
    {"1.3.6.1.4.1.58126.12.10.12.6", "Annual Summer Time End", VarType::OctetString, AccessReadWrite},
    {},
};

}  // namespace

const std::span<const QxSNMPVarDesc> kSysLogServerTable = kSysLogServerRows;
const std::span<const QxSNMPVarDesc> kLogSaveControl = kLogSaveControlRows;
const std::span<const QxSNMPVarDesc> kTimeRangeTable = kTimeRangeRows;
const std::span<const QxSNMPVarDesc> kSummerTime = kSummerTimeRows;

}  // namespace ksw::catalogue
