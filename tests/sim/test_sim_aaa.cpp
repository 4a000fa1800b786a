// ksw-sim's AAA tables without the agent: the lists and groups a switch keeps whatever is
// written, server groups filled and emptied through the control table, and the memberships a
// destroyed group or server takes with it.

#include <QtTest>

#include "aaa_objects.h"
#include "set_transaction.h"
#include "switch_sim.h"
#include "table_cells.h"

using namespace ksw::sim;
using simtest::CellOf;
using simtest::Frozen;
using simtest::NameIndex;

Q_DECLARE_METATYPE(ErrorStatus)

namespace {

const Oid kTacacsPlusServer = {10, 90, 90, 30, 3};
const Oid kTacacsServer = {10, 90, 90, 31, 1};

Oid control(const std::string& group, const Oid& server)
{
    return CellOf(aaa::kServerControlEntry, aaa::kControlOperation, concat(NameIndex(group), server));
}

// What slot k of a group shows: "a.b.c.d/protocol".
QString slot(ObjectStore& store, const std::string& group, int k)
{
    const auto address = store.read(CellOf(aaa::kServerGroupEntry, aaa::SlotAddressColumn(k), NameIndex(group)));
    const auto protocol = store.read(CellOf(aaa::kServerGroupEntry, aaa::SlotProtocolColumn(k), NameIndex(group)));
    if (!address || !protocol) return "missing";
    QStringList parts;
    for (unsigned char c : address->octets) parts << QString::number(c);
    return parts.join('.') + '/' + QString::number(protocol->integer);
}

ErrorStatus set(SwitchSim& sim, const std::vector<std::pair<Oid, Value>>& varbinds)
{
    return applySet(sim.store(), varbinds, &sim.behaviour()).status;
}

}  // namespace

class TestSimAaa : public QObject {
    Q_OBJECT

private slots:
    void defaultListsAndBuiltInGroupsStay_data();
    void defaultListsAndBuiltInGroupsStay();
    void listDestroyTakesTheFirstMethodAlong();
    void serverControl_data();
    void serverControl();
    void destroyedGroupOrServerLeavesNoMember();
};

void TestSimAaa::defaultListsAndBuiltInGroupsStay_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<uint32_t>("statusColumn");
    QTest::addColumn<QString>("row");
    QTest::newRow("login list default") << aaa::kLoginMethodListEntry << 10u << "default";
    QTest::newRow("enable list default") << aaa::kEnableMethodListEntry << 10u << "default";
    for (const char* group : {"TACACS", "XTACACS", "TACACS+", "RADIUS"})
        QTest::newRow(group) << aaa::kServerGroupEntry << aaa::kGroupRowStatus << group;
}

void TestSimAaa::defaultListsAndBuiltInGroupsStay()
{
    QFETCH(QString, entry);
    QFETCH(uint32_t, statusColumn);
    QFETCH(QString, row);
    SwitchSim sim(Frozen());
    const Oid status = CellOf(entry.toLatin1().constData(), statusColumn, NameIndex(row.toStdString()));
    QCOMPARE(sim.store().read(status)->integer, rowstatus::Active);
    QCOMPARE(set(sim, {{status, Value::Integer(rowstatus::Destroy)}}), ErrorStatus::InconsistentValue);
    QCOMPARE(sim.store().read(status)->integer, rowstatus::Active);
}

// The pages delete a method list with its first method's type in the same set.
void TestSimAaa::listDestroyTakesTheFirstMethodAlong()
{
    SwitchSim sim(Frozen());
    const Oid row = NameIndex("admins");
    const Oid status = CellOf(aaa::kLoginMethodListEntry, 10, row);
    const Oid type1 = CellOf(aaa::kLoginMethodListEntry, 2, row);
    QCOMPARE(set(sim, {{type1, Value::Integer(1)}, {status, Value::Integer(rowstatus::CreateAndGo)}}), ErrorStatus::NoError);
    QCOMPARE(set(sim, {{type1, Value::Integer(7)}}), ErrorStatus::WrongValue);  // local-enable is no login method
    QCOMPARE(set(sim, {{type1, Value::Integer(1)}, {status, Value::Integer(rowstatus::Destroy)}}), ErrorStatus::NoError);
    QVERIFY(!sim.store().read(status));
    QVERIFY(!sim.store().read(type1));
}

void TestSimAaa::serverControl_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("server");  // "tacacs+", "tacacs", or "unknown"
    QTest::addColumn<int>("operation");
    QTest::addColumn<ErrorStatus>("expected");
    QTest::addColumn<QStringList>("shown");  // slots 1 and 2 afterwards; "ops" holds the TACACS server before

    const QString member = "10.90.90.31/1";
    const QString empty = "0.0.0.0/5";
    // Members fill the slots in the order of their addresses.
    QTest::newRow("add") << "ops" << "tacacs+" << 1 << ErrorStatus::NoError << QStringList{"10.90.90.30/3", member};
    QTest::newRow("add a member again") << "ops" << "tacacs" << 1 << ErrorStatus::NoError << QStringList{member, empty};
    QTest::newRow("delete") << "ops" << "tacacs" << 2 << ErrorStatus::NoError << QStringList{empty, empty};
    QTest::newRow("delete a non-member") << "ops" << "tacacs+" << 2 << ErrorStatus::InconsistentValue
                                         << QStringList{member, empty};
    QTest::newRow("unknown group") << "NOGROUP" << "tacacs+" << 1 << ErrorStatus::InconsistentValue
                                   << QStringList{member, empty};
    QTest::newRow("unknown server") << "ops" << "unknown" << 1 << ErrorStatus::InconsistentValue
                                    << QStringList{member, empty};
    QTest::newRow("other operation") << "ops" << "tacacs+" << 3 << ErrorStatus::WrongValue
                                     << QStringList{member, empty};
}

void TestSimAaa::serverControl()
{
    QFETCH(QString, group);
    QFETCH(QString, server);
    QFETCH(int, operation);
    QFETCH(ErrorStatus, expected);
    QFETCH(QStringList, shown);
    SwitchSim sim(Frozen());
    // A group of the user's, which takes servers of any protocol.
    QCOMPARE(set(sim, {{CellOf(aaa::kServerGroupEntry, aaa::kGroupRowStatus, NameIndex("ops")),
                        Value::Integer(rowstatus::CreateAndGo)}}),
             ErrorStatus::NoError);
    QCOMPARE(set(sim, {{control("ops", kTacacsServer), Value::Integer(1)}}), ErrorStatus::NoError);

    const Oid target = server == "tacacs+" ? kTacacsPlusServer : server == "tacacs" ? kTacacsServer : Oid{10, 9, 9, 9, 4};
    QCOMPARE(set(sim, {{control(group.toStdString(), target), Value::Integer(operation)}}), expected);
    QCOMPARE((QStringList{slot(sim.store(), "ops", 1), slot(sim.store(), "ops", 2)}), shown);
}

void TestSimAaa::destroyedGroupOrServerLeavesNoMember()
{
    SwitchSim sim(Frozen());
    const Oid groupStatus = CellOf(aaa::kServerGroupEntry, aaa::kGroupRowStatus, NameIndex("ops"));
    QCOMPARE(set(sim, {{groupStatus, Value::Integer(rowstatus::CreateAndGo)}}), ErrorStatus::NoError);

    // Eight servers fill the group; a ninth is refused.
    for (uint32_t host = 1; host <= 9; ++host) {
        const Oid server = {10, 1, 1, host, 4};
        QCOMPARE(set(sim, {{CellOf(aaa::kServerEntry, aaa::kServerRowStatus, server), Value::Integer(rowstatus::CreateAndGo)}}),
                 ErrorStatus::NoError);
        QCOMPARE(set(sim, {{control("ops", server), Value::Integer(1)}}),
                 host <= 8 ? ErrorStatus::NoError : ErrorStatus::ResourceUnavailable);
    }
    QCOMPARE(slot(sim.store(), "ops", 8), "10.1.1.8/4");

    // A server that goes leaves its slot; the others move up.
    QCOMPARE(set(sim, {{CellOf(aaa::kServerEntry, aaa::kServerRowStatus, {10, 1, 1, 1, 4}), Value::Integer(rowstatus::Destroy)}}),
             ErrorStatus::NoError);
    QCOMPARE(slot(sim.store(), "ops", 1), "10.1.1.2/4");
    QCOMPARE(slot(sim.store(), "ops", 8), "0.0.0.0/5");

    // A group that goes takes its members; made again, it starts empty.
    QCOMPARE(set(sim, {{groupStatus, Value::Integer(rowstatus::Destroy)}}), ErrorStatus::NoError);
    QVERIFY(!sim.store().read(control("ops", {10, 1, 1, 2, 4})));
    QCOMPARE(set(sim, {{groupStatus, Value::Integer(rowstatus::CreateAndGo)}}), ErrorStatus::NoError);
    QCOMPARE(slot(sim.store(), "ops", 1), "0.0.0.0/5");
}

QTEST_MAIN(TestSimAaa)
#include "test_sim_aaa.moc"
