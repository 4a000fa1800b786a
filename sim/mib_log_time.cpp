// The system log servers (indexes 1 to 4), how the log is saved, the named time ranges and
// summer time, with the values a switch starts with.

#include "log_time_objects.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int kTimeRangeNameLength = 32;

std::string octets(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values) bytes.push_back(static_cast<char>(v));
    return bytes;
}

std::string scalar(const char* object, uint32_t arc)
{
    return std::string(object) + "." + std::to_string(arc);
}

}  // namespace

void declareLogAndTime(SwitchSim& sim)
{
    ObjectStore& store = sim.store();

    Syntax udpPort = syntax::integer({514, 514});
    udpPort.ranges.push_back({6000, 65535});
    const TableDecl servers = {
        logtime::kSysLogServerEntry, "System Log Server", {IndexPart::integer(1, 4)},
        {
            {2, "IP Address", syntax::ipAddress(), Access::ReadCreate, Value::IpAddress(std::string(4, '\0'))},
            {3, "Facility", syntax::enumeration({0, 1, 2, 3, 4, 5, 6, 7}), Access::ReadCreate, Value::Integer(0)},
            {4, "Severity", syntax::enumeration({1, 2, 3}), Access::ReadCreate, Value::Integer(1)},
            {5, "UDP Port", udpPort, Access::ReadCreate, Value::Integer(514)},
            {6, "State", syntax::enumeration({2, 3}), Access::ReadCreate, Value::Integer(2)},
            {7, "Row Status", syntax::rowStatus(), Access::ReadCreate},
        },
    };
    TableDef& serverTable = store.declare(servers);
    store.addRow(serverTable, {1}, {{2, Value::IpAddress(octets({10, 90, 90, 50}))}, {6, Value::Integer(3)}});

    const std::string interval = logtime::kLogSaveInterval;
    const ScalarDecl logSave[] = {
        {logtime::kLogSaveMethod, "Log Save Method", syntax::enumeration({1, 2, 3}), Access::ReadWrite, Value::Integer(1)},
        {interval.c_str(), "Log Save Time Interval", syntax::integer({0, 65535}), Access::ReadWrite, Value::Integer(30)},
    };
    store.declare(logSave);

    const TableDecl timeRanges = {
        logtime::kTimeRangeEntry, "Time Range", {IndexPart::octets(1, kTimeRangeNameLength)},
        {
            {logtime::kTimeRangeWeekdays, "Weekdays", syntax::displayString(27), Access::ReadCreate, Value::Octets("")},
            {logtime::kTimeRangeStart, "Start Time", syntax::displayString(8), Access::ReadCreate, Value::Octets("")},
            {logtime::kTimeRangeEnd, "End Time", syntax::displayString(8), Access::ReadCreate, Value::Octets("")},
            {logtime::kTimeRangeStatus, "Status", syntax::rowStatus(), Access::ReadCreate},
        },
    };
    TableDef& ranges = store.declare(timeRanges);
    const std::string workday = "workday";
    Oid row = {static_cast<uint32_t>(workday.size())};
    for (unsigned char c : workday) row.push_back(c);
    store.addRow(ranges, row,
                 {{logtime::kTimeRangeWeekdays, Value::Octets("Mon,Tue,Wed,Thu,Fri")},
                  {logtime::kTimeRangeStart, Value::Octets("09:00:00")},
                  {logtime::kTimeRangeEnd, Value::Octets("18:00:00")}});

    const std::string status = scalar(logtime::kSummerTime, 1);
    const std::string offset = scalar(logtime::kSummerTime, 2);
    const std::string repeatStart = scalar(logtime::kSummerTime, logtime::kRepeatStart);
    const std::string repeatEnd = scalar(logtime::kSummerTime, logtime::kRepeatEnd);
    const std::string annualStart = scalar(logtime::kSummerTime, logtime::kAnnualStart);
    const std::string annualEnd = scalar(logtime::kSummerTime, logtime::kAnnualEnd);
    const ScalarDecl summerTime[] = {
        {status.c_str(), "Summer Time Status", syntax::enumeration({0, 1, 2}), Access::ReadWrite, Value::Integer(0)},
        {offset.c_str(), "Summer Time Offset", syntax::enumeration({30, 60, 90, 120}), Access::ReadWrite, Value::Integer(60)},
        // First Sunday of April at 02:00 to the last Sunday of October at 02:00.
        {repeatStart.c_str(), "Repeat Summer Time Start", syntax::octets({6, 6}), Access::ReadWrite,
         Value::Octets(octets({1, 0, 1, 4, 2, 0}))},
        {repeatEnd.c_str(), "Repeat Summer Time End", syntax::octets({6, 6}), Access::ReadWrite,
         Value::Octets(octets({255, 0, 1, 10, 2, 0}))},
        // 1 April at 02:00 to 31 October at 02:00.
        {annualStart.c_str(), "Annual Summer Time Start", syntax::octets({4, 4}), Access::ReadWrite,
         Value::Octets(octets({1, 4, 2, 0}))},
        {annualEnd.c_str(), "Annual Summer Time End", syntax::octets({4, 4}), Access::ReadWrite,
         Value::Octets(octets({31, 10, 2, 0}))},
    };
    store.declare(summerTime);
}

}  // namespace ksw::sim
