// ksw-sim's system log servers, time ranges and summer time without the agent: what the switch
// takes and what it refuses, each value on its own.

#include <QtTest>

#include "log_time_objects.h"
#include "set_transaction.h"
#include "switch_sim.h"
#include "table_cells.h"

using namespace ksw::sim;
using simtest::CellOf;
using simtest::Frozen;
using simtest::NameIndex;

Q_DECLARE_METATYPE(ErrorStatus)
Q_DECLARE_METATYPE(Oid)
Q_DECLARE_METATYPE(Value)

namespace {

Oid summer(uint32_t object)
{
    return concat(oidOf(logtime::kSummerTime), {object, 0});
}

Value bytes(const QList<int>& values)
{
    std::string octets;
    for (int v : values) octets.push_back(static_cast<char>(v));
    return Value::Octets(octets);
}

}  // namespace

class TestSimSystemServices : public QObject {
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void timeRangeNeedsItsDaysAndTimes();
};

void TestSimSystemServices::values_data()
{
    QTest::addColumn<Oid>("instance");
    QTest::addColumn<Value>("value");
    QTest::addColumn<ErrorStatus>("expected");

    const Oid server4 = CellOf(logtime::kSysLogServerEntry, 7, {4});
    QTest::newRow("log server 4") << server4 << Value::Integer(rowstatus::CreateAndGo) << ErrorStatus::NoError;
    QTest::newRow("log server 5") << CellOf(logtime::kSysLogServerEntry, 7, {5}) << Value::Integer(rowstatus::CreateAndGo)
                                  << ErrorStatus::NoCreation;
    QTest::newRow("log server 0") << CellOf(logtime::kSysLogServerEntry, 7, {0}) << Value::Integer(rowstatus::CreateAndGo)
                                  << ErrorStatus::NoCreation;
    const Oid port = CellOf(logtime::kSysLogServerEntry, 5, {1});
    for (int p : {514, 6000, 65535}) QTest::addRow("UDP port %d", p) << port << Value::Integer(p) << ErrorStatus::NoError;
    for (int p : {515, 5999}) QTest::addRow("UDP port %d", p) << port << Value::Integer(p) << ErrorStatus::WrongValue;

    const Oid weekdays = CellOf(logtime::kTimeRangeEntry, logtime::kTimeRangeWeekdays, NameIndex("workday"));
    const Oid start = CellOf(logtime::kTimeRangeEntry, logtime::kTimeRangeStart, NameIndex("workday"));
    for (const char* ok : {"Mon", "Sun,Sat", "Mon,Tue,Wed,Thu,Fri,Sat,Sun"})
        QTest::addRow("weekdays %s", ok) << weekdays << Value::Octets(ok) << ErrorStatus::NoError;
    for (const char* bad : {"", "mon", "Mon,", "Mon,Mon", "Mon Tue", "Monday"})
        QTest::addRow("weekdays \"%s\"", bad) << weekdays << Value::Octets(bad) << ErrorStatus::WrongValue;
    for (const char* ok : {"00:00:00", "23:59:59"})
        QTest::addRow("time %s", ok) << start << Value::Octets(ok) << ErrorStatus::NoError;
    for (const char* bad : {"24:00:00", "12:60:00", "12:00:60", "9:00:00", "09:00", "09-00-00"})
        QTest::addRow("time \"%s\"", bad) << start << Value::Octets(bad) << ErrorStatus::WrongValue;

    QTest::newRow("offset 90") << summer(2) << Value::Integer(90) << ErrorStatus::NoError;
    QTest::newRow("offset 45") << summer(2) << Value::Integer(45) << ErrorStatus::WrongValue;
    // Repeating: week, weekday (two octets), month, hour, minute.
    const Oid repeat = summer(logtime::kRepeatStart);
    QTest::newRow("last Sat of Dec 23:59") << repeat << bytes({255, 0, 7, 12, 23, 59}) << ErrorStatus::NoError;
    QTest::newRow("week 5") << repeat << bytes({5, 0, 1, 4, 2, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("weekday 8") << repeat << bytes({1, 0, 8, 4, 2, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("weekday 257") << repeat << bytes({1, 1, 1, 4, 2, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("month 13") << repeat << bytes({1, 0, 1, 13, 2, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("hour 24") << repeat << bytes({1, 0, 1, 4, 24, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("five octets") << repeat << bytes({1, 0, 1, 4, 2}) << ErrorStatus::WrongLength;
    // Annual: day, month, hour, minute.
    const Oid annual = summer(logtime::kAnnualEnd);
    QTest::newRow("28 Feb") << annual << bytes({28, 2, 2, 0}) << ErrorStatus::NoError;
    QTest::newRow("29 Feb") << annual << bytes({29, 2, 2, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("30 Apr") << annual << bytes({30, 4, 2, 0}) << ErrorStatus::NoError;
    QTest::newRow("31 Apr") << annual << bytes({31, 4, 2, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("day 0") << annual << bytes({0, 5, 2, 0}) << ErrorStatus::WrongValue;
    QTest::newRow("minute 60") << annual << bytes({1, 5, 2, 60}) << ErrorStatus::WrongValue;
    QTest::newRow("six octets") << annual << bytes({1, 0, 1, 4, 2, 0}) << ErrorStatus::WrongLength;
}

void TestSimSystemServices::values()
{
    QFETCH(Oid, instance);
    QFETCH(Value, value);
    QFETCH(ErrorStatus, expected);
    SwitchSim sim(Frozen());
    const std::optional<Value> before = sim.store().read(instance);
    QCOMPARE(applySet(sim.store(), {{instance, value}}, &sim.behaviour()).status, expected);
    const std::optional<Value> after = sim.store().read(instance);
    if (expected != ErrorStatus::NoError)
        QVERIFY(after == before);
    else if (value.integer == rowstatus::CreateAndGo)
        QCOMPARE(after->integer, rowstatus::Active);
    else
        QVERIFY(after == value);
}

void TestSimSystemServices::timeRangeNeedsItsDaysAndTimes()
{
    SwitchSim sim(Frozen());
    const Oid row = NameIndex("night");
    const auto cell = [&](uint32_t c) { return CellOf(logtime::kTimeRangeEntry, c, row); };
    const Value go = Value::Integer(rowstatus::CreateAndGo);
    QCOMPARE(applySet(sim.store(), {{cell(logtime::kTimeRangeStatus), go}}, &sim.behaviour()).status,
             ErrorStatus::InconsistentValue);
    QCOMPARE(applySet(sim.store(),
                      {{cell(logtime::kTimeRangeWeekdays), Value::Octets("Sat,Sun")},
                       {cell(logtime::kTimeRangeStart), Value::Octets("22:00:00")},
                       {cell(logtime::kTimeRangeStatus), go}},
                      &sim.behaviour())
                 .status,
             ErrorStatus::InconsistentValue);
    QVERIFY(!sim.store().read(cell(logtime::kTimeRangeStatus)));
    QCOMPARE(applySet(sim.store(),
                      {{cell(logtime::kTimeRangeWeekdays), Value::Octets("Sat,Sun")},
                       {cell(logtime::kTimeRangeStart), Value::Octets("22:00:00")},
                       {cell(logtime::kTimeRangeEnd), Value::Octets("23:30:00")},
                       {cell(logtime::kTimeRangeStatus), go}},
                      &sim.behaviour())
                 .status,
             ErrorStatus::NoError);
    // The pages delete a range with its columns in the same set.
    QCOMPARE(applySet(sim.store(),
                      {{cell(logtime::kTimeRangeWeekdays), Value::Octets("Sat,Sun")},
                       {cell(logtime::kTimeRangeStatus), Value::Integer(rowstatus::Destroy)}},
                      &sim.behaviour())
                 .status,
             ErrorStatus::NoError);
    QVERIFY(!sim.store().read(cell(logtime::kTimeRangeWeekdays)));
}

QTEST_MAIN(TestSimSystemServices)
#include "test_sim_system_services.moc"
