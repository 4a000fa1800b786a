// The simulated switch's multicast and static forwarding tables without the agent: static
// addresses added by a lasting status and removed by invalid, the multicast VLAN limit and
// profile lists, static and forbidden ports kept apart, per-VLAN rows following the static
// VLANs, and the snooped groups coming and going on the simulated clock.

#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "mib_oids.h"
#include "set_transaction.h"
#include "state_file.h"
#include "switch_sim.h"

using namespace ksw::sim;

Q_DECLARE_METATYPE(ErrorStatus)

namespace {

SimSettings frozenAt(uint64_t seconds, std::set<std::string> rulesOff = {})
{
    SimSettings s;
    s.clockRate = 0;
    s.clockStartMs = seconds * 1000;
    s.disabledRules = std::move(rulesOff);
    return s;
}

Oid cell(const char* entry, uint32_t column, const Oid& row)
{
    return concat(concat(oidOf(entry), {column}), row);
}

// VLAN 1, 00:00:00:00:00:09, receive port 0.
const Oid kUnicastRow = {1, 0, 0, 0, 0, 0, 9, 0};
const std::string kPort2 = std::string("\x40\0\0\0", 4);
const std::string kPorts12 = std::string("\xc0\0\0\0", 4);
const std::string kPort1 = std::string("\x80\0\0\0", 4);

SetOutcome set(SwitchSim& sim, const std::vector<std::pair<Oid, Value>>& varbinds)
{
    return applySet(sim.store(), varbinds, &sim.behaviour());
}

Value Ports(const std::string& octets)
{
    return Value::Octets(octets);
}

Oid groupRow(std::initializer_list<uint32_t> address, std::initializer_list<uint32_t> source)
{
    Oid row = {1};
    row.insert(row.end(), address);
    row.insert(row.end(), source);
    return row;
}

}  // namespace

class TestSimMulticast : public QObject {
    Q_OBJECT

private slots:
    void staticAddressStatus_data();
    void staticAddressStatus();
    void staticAddressKeptInState();
    void multicastVlans_data();
    void multicastVlans();
    void staticAndForbiddenApart_data();
    void staticAndForbiddenApart();
    void perVlanRowsFollowStaticVlans();
    void snoopedGroupsOnTheClock_data();
    void snoopedGroupsOnTheClock();
    void snoopedGroupLeavesWhenItsTimeComes();
};

// Each case starts from the switch's own rows plus the unicast row, added with permanent(3).
void TestSimMulticast::staticAddressStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("withPorts");
    QTest::addColumn<bool>("onNewRow");
    QTest::addColumn<ErrorStatus>("expected");
    QTest::addColumn<int>("statusAfter");  // 0: no row
    QTest::newRow("deleteOnReset adds") << 4 << true << true << ErrorStatus::NoError << 4;
    QTest::newRow("deleteOnTimeout changes") << 5 << false << false << ErrorStatus::NoError << 5;
    QTest::newRow("invalid removes") << 2 << false << false << ErrorStatus::NoError << 0;
    QTest::newRow("invalid removes with the ports") << 2 << true << false << ErrorStatus::NoError << 0;
    // RFC 4363: invalid(2) removes an entry; with none to remove it cannot be written.
    QTest::newRow("invalid of no row") << 2 << false << true << ErrorStatus::InconsistentValue << 0;
    QTest::newRow("other is not written") << 1 << false << false << ErrorStatus::WrongValue << 3;
    QTest::newRow("ports of no row") << 0 << true << true << ErrorStatus::NoCreation << 0;
}

void TestSimMulticast::staticAddressStatus()
{
    QFETCH(int, status);
    QFETCH(bool, withPorts);
    QFETCH(bool, onNewRow);
    QFETCH(ErrorStatus, expected);
    QFETCH(int, statusAfter);
    SwitchSim sim(frozenAt(0));
    QCOMPARE(set(sim, {{cell(oids::kStaticUnicastEntry, 3, kUnicastRow), Ports(kPort2)},
                       {cell(oids::kStaticUnicastEntry, 4, kUnicastRow), Value::Integer(3)}})
                 .status,
             ErrorStatus::NoError);
    const Oid row = onNewRow ? Oid{1, 0, 0, 0, 0, 0, 10, 3} : kUnicastRow;
    std::vector<std::pair<Oid, Value>> varbinds;
    if (withPorts) varbinds.emplace_back(cell(oids::kStaticUnicastEntry, 3, row), Ports(kPorts12));
    if (status) varbinds.emplace_back(cell(oids::kStaticUnicastEntry, 4, row), Value::Integer(status));
    QCOMPARE(set(sim, varbinds).status, expected);

    const auto after = sim.store().read(cell(oids::kStaticUnicastEntry, 4, row));
    QCOMPARE(after ? static_cast<int>(after->integer) : 0, statusAfter);
    if (statusAfter && withPorts) QCOMPARE(sim.store().read(cell(oids::kStaticUnicastEntry, 3, row))->octets, kPorts12);
    // The switch's own entry is never touched.
    QCOMPARE(sim.store().read(cell(oids::kStaticUnicastEntry, 4, {1, 2, 0x1a, 0x2b, 0x3c, 0x4d, 5, 0}))->integer, 3);
}

void TestSimMulticast::staticAddressKeptInState()
{
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/state").toStdString();
    const Oid row = {1, 1, 0, 0x5e, 1, 2, 3, 4};  // VLAN 1, 01:00:5e:01:02:03, receive port 4
    {
        SwitchSim sim(frozenAt(0));
        QCOMPARE(set(sim, {{cell(oids::kStaticMulticastEntry, 3, row), Ports(kPorts12)},
                           {cell(oids::kStaticMulticastEntry, 5, row), Value::Integer(5)}})
                     .status,
                 ErrorStatus::NoError);
        std::string why;
        QVERIFY2(saveState(path, sim.store(), "KSW-7116", &why), why.c_str());
    }
    SwitchSim restarted(frozenAt(0));
    const auto error = loadState(path, restarted.store(), "KSW-7116");
    QVERIFY2(!error, error ? error->message.c_str() : "");
    QCOMPARE(restarted.store().read(cell(oids::kStaticMulticastEntry, 5, row))->integer, 5);
    QCOMPARE(restarted.store().read(cell(oids::kStaticMulticastEntry, 3, row))->octets, kPorts12);
}

void TestSimMulticast::multicastVlans_data()
{
    QTest::addColumn<QString>("rule");  // "on" or "off"
    QTest::addColumn<QList<int>>("created");  // VLANs created, one set each
    QTest::addColumn<QList<int>>("together");  // then these in one set
    QTest::addColumn<ErrorStatus>("expected");  // of the last set
    QTest::newRow("fifth") << "on" << QList<int>{20, 30, 40} << QList<int>{50} << ErrorStatus::NoError;
    QTest::newRow("sixth") << "on" << QList<int>{20, 30, 40, 50} << QList<int>{60} << ErrorStatus::ResourceUnavailable;
    QTest::newRow("fifth and sixth together") << "on" << QList<int>{20, 30, 40} << QList<int>{50, 60}
                                              << ErrorStatus::ResourceUnavailable;
    QTest::newRow("sixth with the rule off") << "off" << QList<int>{20, 30, 40, 50} << QList<int>{60}
                                             << ErrorStatus::NoError;
    QTest::newRow("VID 1") << "on" << QList<int>{} << QList<int>{1} << ErrorStatus::NoCreation;
    QTest::newRow("VID 4095") << "on" << QList<int>{} << QList<int>{4095} << ErrorStatus::NoCreation;
}

void TestSimMulticast::multicastVlans()
{
    QFETCH(QString, rule);
    QFETCH(QList<int>, created);
    QFETCH(QList<int>, together);
    QFETCH(ErrorStatus, expected);
    SwitchSim sim(frozenAt(0, rule == "off" ? std::set<std::string>{"multicast-vlans"} : std::set<std::string>{}));
    auto create = [](int vid) {
        return std::pair{cell(oids::kMulticastVlanEntry, 13, {static_cast<uint32_t>(vid)}), Value::Integer(4)};
    };
    for (int vid : created) QCOMPARE(set(sim, {create(vid)}).status, ErrorStatus::NoError);
    std::vector<std::pair<Oid, Value>> last;
    for (int vid : together) last.push_back(create(vid));
    QCOMPARE(set(sim, last).status, expected);
    const size_t rows = sim.store().table(oidOf(oids::kMulticastVlanEntry))->rows.size();
    QCOMPARE(rows, 1 + created.size() + (expected == ErrorStatus::NoError ? together.size() : 0));

    // Profile lists: numbers 0 to 255 separated by commas.
    const Oid profiles = cell(oids::kMulticastVlanEntry, 12, {10});
    for (const char* good : {"", "0", "1,3,255"}) QCOMPARE(set(sim, {{profiles, Value::Octets(good)}}).status, ErrorStatus::NoError);
    const ErrorStatus refused = rule == "off" ? ErrorStatus::NoError : ErrorStatus::WrongValue;
    for (const char* bad : {"1,,3", "256", "1;3", "-1", ",1", "1,"})
        QVERIFY2(set(sim, {{profiles, Value::Octets(bad)}}).status == refused, bad);
}

void TestSimMulticast::staticAndForbiddenApart_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("staticColumn");
    QTest::addColumn<int>("forbiddenColumn");
    QTest::addColumn<QList<uint32_t>>("row");
    QTest::newRow("IGMP router ports") << oids::kIgmpRouterPortsEntry << 3 << 5 << QList<uint32_t>{1};
    QTest::newRow("MLD router ports") << oids::kMldRouterPortsEntry << 2 << 4 << QList<uint32_t>{1};
    QTest::newRow("forward all") << oids::kForwardAllEntry << 2 << 3 << QList<uint32_t>{1};
    QTest::newRow("forward unregistered") << oids::kForwardUnregisteredEntry << 2 << 3 << QList<uint32_t>{1};
    QTest::newRow("static multicast") << oids::kStaticMulticastEntry << 3 << 4
                                      << QList<uint32_t>{1, 1, 0, 0x5e, 0x7f, 0, 1, 0};
}

void TestSimMulticast::staticAndForbiddenApart()
{
    QFETCH(QString, entry);
    QFETCH(int, staticColumn);
    QFETCH(int, forbiddenColumn);
    QFETCH(QList<uint32_t>, row);
    const std::string e = entry.toStdString();
    const Oid index(row.begin(), row.end());
    const Oid statics = cell(e.c_str(), static_cast<uint32_t>(staticColumn), index);
    const Oid forbidden = cell(e.c_str(), static_cast<uint32_t>(forbiddenColumn), index);
    for (const bool on : {true, false}) {
        SwitchSim sim(frozenAt(0, on ? std::set<std::string>{} : std::set<std::string>{"static-forbidden"}));
        const ErrorStatus shared = on ? ErrorStatus::InconsistentValue : ErrorStatus::NoError;
        QCOMPARE(set(sim, {{statics, Ports(kPort1)}, {forbidden, Ports(kPort2)}}).status, ErrorStatus::NoError);
        const Value before = *sim.store().read(statics);
        QCOMPARE(set(sim, {{forbidden, Ports(kPorts12)}}).status, shared);  // port 1 is static
        QCOMPARE(set(sim, {{statics, Ports(kPorts12)}}).status, shared);    // port 2 is forbidden
        if (on) QCOMPARE(*sim.store().read(statics), before);
        // Moving a port from one list to the other in one set.
        QCOMPARE(set(sim, {{statics, Ports(kPort2)}, {forbidden, Ports(kPort1)}}).status, ErrorStatus::NoError);
    }
}

void TestSimMulticast::perVlanRowsFollowStaticVlans()
{
    const char* perVlan[] = {oids::kIgmpRouterPortsEntry, oids::kMldRouterPortsEntry, oids::kForwardAllEntry,
                             oids::kForwardUnregisteredEntry};
    for (const bool on : {true, false}) {
        SwitchSim sim(frozenAt(0, on ? std::set<std::string>{} : std::set<std::string>{"vlan-rows"}));
        const Oid vlanStatus = cell(oids::kVlanStaticEntry, 5, {20});
        QCOMPARE(set(sim, {{vlanStatus, Value::Integer(rowstatus::CreateAndGo)}}).status, ErrorStatus::NoError);
        for (const char* entry : perVlan) QCOMPARE(sim.store().table(oidOf(entry))->rows.count({20}), size_t(on ? 1 : 0));
        if (on) {
            // A restart from the state file brings the VLAN back with its rows and what they hold.
            QTemporaryDir dir;
            const std::string path = (dir.path() + "/state").toStdString();
            const Oid forwardAll = cell(oids::kForwardAllEntry, oids::kForwardStaticPorts, {20});
            QCOMPARE(set(sim, {{forwardAll, Ports(kPort2)}}).status, ErrorStatus::NoError);
            std::string why;
            QVERIFY2(saveState(path, sim.store(), "KSW-7116", &why), why.c_str());
            SwitchSim restarted(frozenAt(0));
            const auto error = loadState(path, restarted.store(), "KSW-7116");
            QVERIFY2(!error, error ? error->message.c_str() : "");
            for (const char* entry : perVlan) QCOMPARE(restarted.store().table(oidOf(entry))->rows.count({20}), size_t(1));
            QCOMPARE(restarted.store().read(forwardAll)->octets, kPort2);
        }
        QCOMPARE(set(sim, {{vlanStatus, Value::Integer(rowstatus::Destroy)}}).status, ErrorStatus::NoError);
        for (const char* entry : perVlan) {
            QCOMPARE(sim.store().table(oidOf(entry))->rows.count({20}), size_t(0));
            QCOMPARE(sim.store().table(oidOf(entry))->rows.count({1}), size_t(1));
        }
    }
}

// At a second of the simulated clock: which of the coming and going groups are there, and the
// times of a staying group.
void TestSimMulticast::snoopedGroupsOnTheClock_data()
{
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("igmp5");  // members 0-60 s of every two minutes
    QTest::addColumn<bool>("igmp6");  // members 60-150 s
    QTest::addColumn<int>("expirySeconds");  // of a staying group: 260 s less the time since its last report
    QTest::newRow("30 s") << 30 << true << false << 230;
    QTest::newRow("59 s") << 59 << true << false << 201;
    QTest::newRow("60 s") << 60 << false << true << 200;
    QTest::newRow("125 s") << 125 << true << true << 260;
    QTest::newRow("200 s") << 200 << false << true << 185;
}

void TestSimMulticast::snoopedGroupsOnTheClock()
{
    QFETCH(int, second);
    QFETCH(bool, igmp5);
    QFETCH(bool, igmp6);
    QFETCH(int, expirySeconds);
    SwitchSim sim(frozenAt(static_cast<uint64_t>(second)));
    const TableDef* groups = sim.store().table(oidOf(oids::kIgmpGroupEntry));
    const TableDef* learnt = sim.store().table(oidOf(oids::kTpGroupEntry));
    const Oid group5 = groupRow({239, 1, 1, 5}, {10, 90, 90, 20});
    const Oid group6 = groupRow({239, 1, 1, 6}, {0, 0, 0, 0});
    QCOMPARE(groups->rows.count(group5) == 1, igmp5);
    QCOMPARE(groups->rows.count(group6) == 1, igmp6);
    // The learnt group follows its snooped one.
    QCOMPARE(learnt->rows.count({1, 1, 0, 0x5e, 1, 1, 6}) == 1, igmp6);
    for (uint32_t k = 1; k <= 4; ++k) QVERIFY(groups->rows.count(groupRow({239, 1, 1, k}, {0, 0, 0, 0})));

    const Oid group1 = groupRow({239, 1, 1, 1}, {0, 0, 0, 0});
    QCOMPARE(sim.store().read(cell(oids::kIgmpGroupEntry, 7, group1))->number, uint64_t(second) * 100);
    QCOMPARE(sim.store().read(cell(oids::kIgmpGroupEntry, 8, group1))->number, uint64_t(expirySeconds) * 100);
    QCOMPARE(sim.store().read(cell(oids::kIgmpGroupEntry, 4, group1))->octets, std::string("\x80\x80\0\0", 4));
    if (igmp6) {
        // Up since 60 s of the two minutes, present for 90 s.
        const uint64_t up = static_cast<uint64_t>((second + 60) % 120);
        QCOMPARE(sim.store().read(cell(oids::kIgmpGroupEntry, 7, group6))->number, up * 100);
        QCOMPARE(sim.store().read(cell(oids::kIgmpGroupEntry, 8, group6))->number, (90 - up) * 100);
    }
}

void TestSimMulticast::snoopedGroupLeavesWhenItsTimeComes()
{
    // Twenty simulated seconds per real one from power-on: IGMP group 5 is there for the first
    // three real seconds (however long the switch takes to start) and leaves at 60 s.
    SimSettings settings;
    settings.clockRate = 20;
    SwitchSim sim(settings);
    const TableDef* groups = sim.store().table(oidOf(oids::kIgmpGroupEntry));
    const Oid group5 = groupRow({239, 1, 1, 5}, {10, 90, 90, 20});
    QVERIFY(groups->rows.count(group5));
    while (sim.nowMs() < 61'000) QThread::msleep(10);
    sim.tick();
    QVERIFY(!groups->rows.count(group5));
    QVERIFY(!sim.store().read(cell(oids::kIgmpGroupEntry, 7, group5)));
    QVERIFY(!sim.store().table(oidOf(oids::kTpGroupEntry))->rows.count({1, 1, 0, 0x5e, 1, 1, 5}));
}

QTEST_MAIN(TestSimMulticast)
#include "test_sim_multicast.moc"
