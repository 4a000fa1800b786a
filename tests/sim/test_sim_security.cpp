// ksw-sim's security objects without the agent: the access-profile entries that follow the
// IP-MAC bindings, blocked hosts released, the port-security delete with what it refuses and the
// address it deletes, the safeguard thresholds kept apart, and the MAC-based access password as
// each --mba-password mode reads it back.

#include <QtTest>

#include "mib_oids.h"
#include "security_objects.h"
#include "set_transaction.h"
#include "switch_sim.h"
#include "table_cells.h"

using namespace ksw::sim;
using namespace ksw::sim::security;
using simtest::CellOf;
using simtest::Frozen;

// Registers ErrorStatus with Qt's meta-type system, so it can be a QTest data column and be read
// back with QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(ErrorStatus)

namespace {

// Runs the varbinds as one set transaction straight on the simulator's object store, with its
// behaviour rules. No agent or network is involved. Only the error status is returned, so a test
// sees whether the whole set was accepted or refused.
ErrorStatus set(SwitchSim& sim, const std::vector<std::pair<Oid, Value>>& varbinds)
{
    return applySet(sim.store(), varbinds, &sim.behaviour()).status;
}

// Packs each int into one octet of a raw string. For example, {0xc0, 0, 0, 0} gives the four-octet
// port list with ports 1 and 2 set.
std::string bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// Builds a scalar's instance OID: the group's OID, then the object number, then the trailing 0.
Oid scalar(const char* group, uint32_t object)
{
    return concat(oidOf(group), {object, 0});
}

// A binding as the binding page adds it: MAC, createAndGo, ports.
std::vector<std::pair<Oid, Value>> addBinding(const Oid& ip, const std::string& mac, const std::string& ports)
{
    // The row index is the host's IP address. All three cells go in one set, so the row is created
    // and filled in a single transaction.
    return {{CellOf(kBindingEntry, kBindingMac, ip), Value::Octets(mac)},
            {CellOf(kBindingEntry, kBindingStatus, ip), Value::Integer(rowstatus::CreateAndGo)},
            {CellOf(kBindingEntry, kBindingPorts, ip), Value::Octets(ports)}};
}

// Uppercase hex with no separators. For example, octets 0x08 0x00 read as "0800", which is how the
// rule type is compared below.
QString hex(const std::string& octets)
{
    return QString::fromLatin1(QByteArray::fromStdString(octets).toHex().toUpper());
}

// The binding profiles and rules as "table index: values", in table order.
QStringList bindingAcl(SwitchSim& sim)
{
    // Reads four tables in a fixed order: Ethernet masks, IP masks, Ethernet rules, IP rules. Each
    // table's rows come in the store's own order, so the expected lists in the tests depend on
    // that order.
    QStringList shown;
    ObjectStore& store = sim.store();
    // An absent cell shows as "missing". Integers show as decimal, IpAddress as dotted quad from
    // its first four octets, and every other type as hex.
    auto read = [&](const char* entry, uint32_t column, const Oid& row) {
        const auto value = store.read(CellOf(entry, column, row));
        if (!value) return QString("missing");
        if (value->type == Smi::Integer) return QString::number(value->integer);
        if (value->type == Smi::IpAddress)
            return QString("%1.%2.%3.%4").arg(uint8_t(value->octets[0])).arg(uint8_t(value->octets[1]))
                .arg(uint8_t(value->octets[2])).arg(uint8_t(value->octets[3]));
        return hex(value->octets);
    };
    // Joins a row index's arcs with dots. For example, {14, 1} becomes "14.1", the profile ID
    // followed by the access ID.
    auto rowText = [](const Oid& row) {
        QStringList arcs;
        for (uint32_t arc : row) arcs << QString::number(arc);
        return arcs.join('.');
    };
    for (const Oid& row : store.table(oidOf(kBindingEthernetMaskEntry))->rows)
        shown << "ethernet mask " + rowText(row) + ": " + read(kBindingEthernetMaskEntry, 2, row);
    for (const Oid& row : store.table(oidOf(kBindingIpMaskEntry))->rows)
        shown << "ip mask " + rowText(row) + ": " + read(kBindingIpMaskEntry, 2, row) + " " +
                     read(kBindingIpMaskEntry, 3, row);
    for (const Oid& row : store.table(oidOf(kBindingEthernetRuleEntry))->rows)
        shown << "ethernet rule " + rowText(row) + ": " + read(kBindingEthernetRuleEntry, kEthernetRuleType, row) +
                     " " + read(kBindingEthernetRuleEntry, kEthernetRulePermit, row) + " " +
                     read(kBindingEthernetRuleEntry, kEthernetRulePorts, row);
    for (const Oid& row : store.table(oidOf(kBindingIpRuleEntry))->rows)
        shown << "ip rule " + rowText(row) + ": " + read(kBindingIpRuleEntry, kIpRuleSourceMac, row) + " " +
                     read(kBindingIpRuleEntry, kIpRuleSourceIp, row) + " " +
                     read(kBindingIpRuleEntry, kIpRulePermit, row) + " " + read(kBindingIpRuleEntry, kIpRulePorts, row);
    return shown;
}

// The printer is the one binding present when the simulator starts, so its access entries are the
// baseline for the ACL test.
const Oid kPrinter = {10, 90, 90, 99};  // bound at start, on ports 1 and 2
const std::string kPrinterMac = bytes({0x00, 0x12, 0x34, 0x56, 0x78, 0x9a});

}  // namespace

class TestSimSecurity : public QObject {
    Q_OBJECT

private slots:
    void bindingsAreEnforcedByAccessEntries();
    void bindingEntriesOffWithTheRule();
    void blockedHostReleased();
    void portSecurityDeleteRefuses_data();
    void portSecurityDeleteRefuses();
    void portSecurityDeleteRemovesTheLearntAddress();
    void safeguardThresholds_data();
    void safeguardThresholds();
    void mbaPasswordReadBack_data();
    void mbaPasswordReadBack();
    void mbaVlanDelete();
};

// The access entries are checked after each binding change: add, edit, destroy, re-add, and
// removal of the last binding.
void TestSimSecurity::bindingsAreEnforcedByAccessEntries()
{
    SwitchSim sim(Frozen());
    // The two profiles stay the same while any binding exists. Only the rules under them change.
    const QStringList profiles = {"ethernet mask 13: 1", "ip mask 14: FFFFFFFFFFFF 255.255.255.255"};
    QCOMPARE(bindingAcl(sim), (profiles + QStringList{"ethernet rule 13.1: 0800 1 C0000000",
                                                     "ip rule 14.1: 00123456789A 10.90.90.99 2 C0000000"}));

    const Oid host = {10, 1, 1, 5};
    // 0xa0 sets ports 1 and 3, which the new rules show as A0000000.
    QCOMPARE(set(sim, addBinding(host, bytes({0x00, 0x11, 0x22, 0x33, 0xaa, 0xbb}), bytes({0xa0, 0, 0, 0}))),
             ErrorStatus::NoError);
    // The printer keeps its access ID although the new host's address sorts first.
    QCOMPARE(bindingAcl(sim), (profiles + QStringList{"ethernet rule 13.1: 0800 1 C0000000",
                                                     "ethernet rule 13.2: 0800 1 A0000000",
                                                     "ip rule 14.1: 00123456789A 10.90.90.99 2 C0000000",
                                                     "ip rule 14.2: 00112233AABB 10.1.1.5 2 A0000000"}));

    // The rules follow an edited binding; the binding page removes one with its MAC address.
    QCOMPARE(set(sim, {{CellOf(kBindingEntry, kBindingPorts, host), Value::Octets(bytes({0x01, 0, 0, 0}))}}),
             ErrorStatus::NoError);
    // The destroy carries the binding's MAC alongside the row status, as the binding page sends
    // it.
    QCOMPARE(set(sim, {{CellOf(kBindingEntry, kBindingMac, kPrinter), Value::Octets(kPrinterMac)},
                       {CellOf(kBindingEntry, kBindingStatus, kPrinter), Value::Integer(rowstatus::Destroy)}}),
             ErrorStatus::NoError);
    // The printer's rules 13.1 and 14.1 are gone. The host's rules now carry its edited port list,
    // 0x01 (port 8).
    QCOMPARE(bindingAcl(sim), (profiles + QStringList{"ethernet rule 13.2: 0800 1 01000000",
                                                     "ip rule 14.2: 00112233AABB 10.1.1.5 2 01000000"}));
    // A host bound again takes the lowest free ID.
    QCOMPARE(set(sim, addBinding({10, 1, 1, 6}, kPrinterMac, bytes({0x80, 0, 0, 0}))), ErrorStatus::NoError);
    // Access ID 1 is free again after the printer's removal, so the new binding takes it, with the
    // printer's MAC and the new IP.
    QVERIFY(bindingAcl(sim).contains("ip rule 14.1: 00123456789A 10.1.1.6 2 80000000"));

    // The profiles go with the last binding.
    for (const Oid& ip : {host, Oid{10, 1, 1, 6}})
        QCOMPARE(set(sim, {{CellOf(kBindingEntry, kBindingStatus, ip), Value::Integer(rowstatus::Destroy)}}),
                 ErrorStatus::NoError);
    // With no bindings left, the two profiles are removed as well and nothing is shown.
    QCOMPARE(bindingAcl(sim), QStringList{});
}

// With the rule switched off, the binding is still accepted, but no access profile or rule follows
// it.
void TestSimSecurity::bindingEntriesOffWithTheRule()
{
    SimSettings settings = Frozen();
    settings.disabledRules = {"ip-mac-binding-acl"};
    SwitchSim sim(settings);
    QCOMPARE(set(sim, addBinding({10, 1, 1, 5}, kPrinterMac, bytes({0x80, 0, 0, 0}))), ErrorStatus::NoError);
    QCOMPARE(bindingAcl(sim), QStringList{});
}

// Status 1 creates the blocked-host row and kBlockedRemove deletes it with its other cells. A
// second remove on a row that no longer exists is refused with NoCreation.
void TestSimSecurity::blockedHostReleased()
{
    SwitchSim sim(Frozen());
    const Oid host = {1, 0, 1, 2, 3, 4, 5};
    const Oid status = CellOf(kBlockedEntry, kBlockedStatus, host);
    QCOMPARE(set(sim, {{status, Value::Integer(1)}}), ErrorStatus::NoError);
    QVERIFY(sim.store().read(status));
    QCOMPARE(set(sim, {{status, Value::Integer(kBlockedRemove)}}), ErrorStatus::NoError);
    QVERIFY(!sim.store().read(status));
    QVERIFY(!sim.store().read(CellOf(kBlockedEntry, 3, host)));
    // Only the released host's row goes; the table keeps its two other rows.
    QCOMPARE(sim.store().table(oidOf(kBlockedEntry))->rows.size(), size_t(2));
    QCOMPARE(set(sim, {{status, Value::Integer(kBlockedRemove)}}), ErrorStatus::NoCreation);
}

// Each row writes one deletion request. Only a known VLAN, a port in range and a six-octet
// unicast, non-zero MAC are accepted. The multicast case sets the low bit of the first octet.
void TestSimSecurity::portSecurityDeleteRefuses_data()
{
    QTest::addColumn<QString>("vlan");
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<ErrorStatus>("expected");
    const QByteArray unicast = QByteArray::fromHex("001122334455");
    QTest::newRow("as the page sends it") << "default" << 5 << unicast << ErrorStatus::NoError;
    QTest::newRow("unknown VLAN") << "lab" << 5 << unicast << ErrorStatus::InconsistentValue;
    QTest::newRow("port 0") << "default" << 0 << unicast << ErrorStatus::WrongValue;
    QTest::newRow("port 17") << "default" << 17 << unicast << ErrorStatus::WrongValue;
    QTest::newRow("port 37, unit 2") << "default" << 37 << unicast << ErrorStatus::WrongValue;
    QTest::newRow("multicast MAC") << "default" << 5 << QByteArray::fromHex("010203040506") << ErrorStatus::WrongValue;
    QTest::newRow("MAC of zeros") << "default" << 5 << QByteArray(6, '\0') << ErrorStatus::WrongValue;
    QTest::newRow("MAC of 5 octets") << "default" << 5 << QByteArray::fromHex("0011223344") << ErrorStatus::WrongLength;
}

// The second set sends only the start action. It succeeds only if the first set stored a valid
// request; after a refused set, nothing was stored, so it is InconsistentValue.
void TestSimSecurity::portSecurityDeleteRefuses()
{
    QFETCH(QString, vlan);
    QFETCH(int, port);
    QFETCH(QByteArray, mac);
    QFETCH(ErrorStatus, expected);
    SwitchSim sim(Frozen());
    QCOMPARE(set(sim, {{scalar(kPortSecurityDelete, kDeleteVlanName), Value::Octets(vlan.toStdString())},
                       {scalar(kPortSecurityDelete, kDeletePort), Value::Integer(port)},
                       {scalar(kPortSecurityDelete, kDeleteMac), Value::Octets(mac.toStdString())},
                       {scalar(kPortSecurityDelete, kDeleteActivity), Value::Integer(kActivityStart)}}),
             expected);
    // Start alone needs the stored values to name a deletion; the first read shows none.
    QCOMPARE(set(sim, {{scalar(kPortSecurityDelete, kDeleteActivity), Value::Integer(kActivityStart)}}),
             expected == ErrorStatus::NoError ? ErrorStatus::NoError : ErrorStatus::InconsistentValue);
    // Once the action has run, the activity object reads back as none whether the request was
    // accepted or refused.
    QCOMPARE(sim.store().read(scalar(kPortSecurityDelete, kDeleteActivity))->integer, kActivityNone);
}

// Takes the first learnt forwarding entry. The MAC comes from the row index arcs after the first
// arc, and the port from column 2. A delete naming the next port, which wraps from the last port
// to 1, must leave the entry alone.
void TestSimSecurity::portSecurityDeleteRemovesTheLearntAddress()
{
    SwitchSim sim(Frozen());
    ObjectStore& store = sim.store();
    TableDef* learnt = store.table(oidOf(oids::kTpFdbEntry));
    const Oid row = *learnt->rows.begin();
    const std::string mac(row.begin() + 1, row.end());
    const int64_t port = store.read(CellOf(oids::kTpFdbEntry, 2, row))->integer;
    const Oid dynamicCount = oidOf("1.3.6.1.2.1.17.7.1.2.1.1.2.1");
    const uint64_t countBefore = store.read(dynamicCount)->number;
    // Builds the whole request for one set, as the page sends it. Only the port differs between
    // the two calls.
    auto deletion = [&](int64_t onPort) {
        return std::vector<std::pair<Oid, Value>>{
            {scalar(kPortSecurityDelete, kDeleteVlanName), Value::Octets("default")},
            {scalar(kPortSecurityDelete, kDeletePort), Value::Integer(onPort)},
            {scalar(kPortSecurityDelete, kDeleteMac), Value::Octets(mac)},
            {scalar(kPortSecurityDelete, kDeleteActivity), Value::Integer(kActivityStart)}};
    };

    // Learnt on another port: nothing goes.
    QCOMPARE(set(sim, deletion(port % sim.model().ports + 1)), ErrorStatus::NoError);
    QVERIFY(learnt->rows.count(row));
    QCOMPARE(set(sim, deletion(port)), ErrorStatus::NoError);
    QVERIFY(!learnt->rows.count(row));
    // Removing the entry also lowers the dynamic-address count by exactly one.
    QCOMPARE(store.read(dynamicCount)->number, countBefore - 1);
    QCOMPARE(store.read(scalar(kPortSecurityDelete, kDeleteActivity))->integer, kActivityNone);
    // The request's port stays readable after the action, while the activity returns to none.
    QCOMPARE(store.read(scalar(kPortSecurityDelete, kDeletePort))->integer, port);
}

void TestSimSecurity::safeguardThresholds_data()
{
    QTest::addColumn<QList<int>>("writes");  // rising, falling; -1 leaves one out
    QTest::addColumn<ErrorStatus>("expected");
    // The switch holds 80 and 40.
    QTest::newRow("falling below rising") << QList<int>{-1, 20} << ErrorStatus::NoError;
    QTest::newRow("rising above falling") << QList<int>{90, -1} << ErrorStatus::NoError;
    // Rising must stay strictly above falling. Equal values are refused like crossed ones.
    QTest::newRow("rising to the falling") << QList<int>{40, -1} << ErrorStatus::InconsistentValue;
    QTest::newRow("falling above rising") << QList<int>{-1, 90} << ErrorStatus::InconsistentValue;
    // When both are written together, they are checked against each other, not against the stored
    // pair. So 30 over 25 passes, even though 30 is below the stored falling value of 40.
    QTest::newRow("both at once, apart") << QList<int>{30, 25} << ErrorStatus::NoError;
    QTest::newRow("both at once, crossed") << QList<int>{30, 60} << ErrorStatus::InconsistentValue;
    // Rising values of 19 and 101 fall outside the range the switch accepts, which gives
    // WrongValue rather than an inconsistency.
    QTest::newRow("rising 19") << QList<int>{19, -1} << ErrorStatus::WrongValue;
    QTest::newRow("rising 101") << QList<int>{101, -1} << ErrorStatus::WrongValue;
}

void TestSimSecurity::safeguardThresholds()
{
    QFETCH(QList<int>, writes);
    QFETCH(ErrorStatus, expected);
    SwitchSim sim(Frozen());
    const Oid rising = scalar(kSafeguard, kRisingThreshold), falling = scalar(kSafeguard, kFallingThreshold);
    // Sets a known baseline of 80 and 40 first, so each row's expected status depends only on its
    // own writes.
    QCOMPARE(set(sim, {{rising, Value::Integer(80)}, {falling, Value::Integer(40)}}), ErrorStatus::NoError);
    std::vector<std::pair<Oid, Value>> varbinds;
    // A negative entry leaves that threshold out of the set entirely.
    if (writes[0] >= 0) varbinds.push_back({rising, Value::Integer(writes[0])});
    if (writes[1] >= 0) varbinds.push_back({falling, Value::Integer(writes[1])});
    QCOMPARE(set(sim, varbinds), expected);
    // A refused set must leave both stored thresholds at the baseline.
    if (expected != ErrorStatus::NoError) {
        QCOMPARE(sim.store().read(rising)->integer, 80);
        QCOMPARE(sim.store().read(falling)->integer, 40);
    }
}

// The mode travels as an int and is cast back to PasswordReadBack in the test. In every mode, the
// password reads back empty before any set.
void TestSimSecurity::mbaPasswordReadBack_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("beforeAnySet");
    QTest::addColumn<QString>("afterSet");
    QTest::newRow("verbatim") << int(PasswordReadBack::Verbatim) << "" << "s3cret";
    QTest::newRow("masked") << int(PasswordReadBack::Masked) << "" << "********";
    QTest::newRow("empty") << int(PasswordReadBack::Empty) << "" << "";
}

void TestSimSecurity::mbaPasswordReadBack()
{
    QFETCH(int, mode);
    QFETCH(QString, beforeAnySet);
    QFETCH(QString, afterSet);
    SimSettings settings = Frozen();
    settings.mbaPassword = static_cast<PasswordReadBack>(mode);
    SwitchSim sim(settings);
    const Oid password = scalar(kMba, kMbaPassword);
    // The read goes through the store, so the configured read-back mode applies to what the store
    // returns, not only to what the agent would send.
    QCOMPARE(QString::fromStdString(sim.store().read(password)->octets), beforeAnySet);
    QCOMPARE(set(sim, {{password, Value::Octets("s3cret")}}), ErrorStatus::NoError);
    QCOMPARE(QString::fromStdString(sim.store().read(password)->octets), afterSet);
}

// Configuring the MBA VLAN, then starting the delete action, resets the name to empty, the member
// ports to four zero octets, and the action back to none.
void TestSimSecurity::mbaVlanDelete()
{
    SwitchSim sim(Frozen());
    const Oid name = scalar(kMba, kMbaVlanName), ports = scalar(kMba, kMbaMemberPorts);
    const Oid remove = scalar(kMba, kMbaVlanDelete);
    QCOMPARE(set(sim, {{name, Value::Octets("guests")}, {ports, Value::Octets(bytes({0xc0, 0, 0, 0}))}}),
             ErrorStatus::NoError);
    QCOMPARE(set(sim, {{remove, Value::Integer(kActivityStart)}}), ErrorStatus::NoError);
    QCOMPARE(sim.store().read(name)->octets, std::string());
    QCOMPARE(sim.store().read(ports)->octets, std::string(4, '\0'));
    QCOMPARE(sim.store().read(remove)->integer, kActivityNone);
}

QTEST_MAIN(TestSimSecurity)
#include "test_sim_security.moc"
