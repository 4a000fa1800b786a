#pragma once
// The tables of the system service pages: remote system log servers, how the log is saved,
// named time ranges and summer time.

#include <span>

#include "snmp/vardesc.h"
#include "values/optionlist.h"

namespace ksw::catalogue {

extern const QxOptionList kSysLogServerIndexes;  // 1 to 4
extern const QxOptionList kSysLogFacilities;     // 0 local0 to 7 local7
extern const QxOptionList kSysLogSeverities;     // 1 all, 2 warning, 3 informational
extern const QxOptionList kLogSaveMethods;       // 1 time-interval, 2 on-demand, 3 log-trigger
extern const QxOptionList kSummerTimeStatus;     // 0 disable, 1 repeating, 2 annual

// The parts of the summer time dates (octet strings, one octet per part but the weekday's two).
extern const QxOptionList kWeeksOfMonth;  // 1 1st to 4 4th, 255 last
extern const QxOptionList kWeekdays;      // 1 Sun to 7 Sat
extern const QxOptionList kMonths;        // 1 Jan to 12 Dec

// Each with its terminating record: hand .data() to QxSNMPVarList.
extern const std::span<const QxSNMPVarDesc> kSysLogServerTable;  // index; address, facility, ...; row status
extern const std::span<const QxSNMPVarDesc> kLogSaveControl;     // method, time interval
extern const std::span<const QxSNMPVarDesc> kTimeRangeTable;     // name; weekdays, start, end; row status
extern const std::span<const QxSNMPVarDesc> kSummerTime;         // status, offset, 2 repeating and 2 annual dates

}  // namespace ksw::catalogue
