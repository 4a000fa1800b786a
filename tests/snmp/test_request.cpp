// The request engine against ksw-sim: scalar groups, single instances and table walks in
// both modes, writes checked in the simulator's request log, the SNMPv1 end of the MIB,
// time-outs, and requests that go away while an answer is on its way.

#include <QtTest>

#include "silent_port.h"
#include "sim_agent.h"
#include "snmp/agent_address.h"
#include "snmp/errors.h"
#include "snmp/request.h"
#include "snmp/session.h"

namespace {

const QxSNMPVarDesc kSystem[] = {
    {"1.3.6.1.2.1.1.5", "sysName", VarType::DisplayString, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.1.3", "sysUpTime", VarType::TimeTicks, AccessRead},
    {"1.3.6.1.2.1.1.1", "sysDescr", VarType::DisplayString, AccessRead},
    {nullptr},
};

const QxSNMPVarDesc kIfTable[] = {
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", VarType::Integer, AccessIndex | AccessRead},
    {"1.3.6.1.2.1.2.2.1.2", "ifDescr", VarType::DisplayString, AccessRead},
    {"1.3.6.1.2.1.2.2.1.3", "ifType", VarType::Integer, AccessRead},
    {"1.3.6.1.2.1.2.2.1.7", "ifAdminStatus", VarType::Integer, AccessRead | AccessWrite},
    {nullptr},
};

// A column with one row (VLAN 1) walked beside one with sixteen; the index is not read.
const QxSNMPVarDesc kSparse[] = {
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "dot1qVlanStaticName", VarType::DisplayString, AccessRead},
    {"1.3.6.1.2.1.2.2.1.2", "ifDescr", VarType::DisplayString, AccessRead},
    {nullptr},
};

// The VLANs of the static table (the index is not read), and a row of it to create or destroy.
const QxSNMPVarDesc kVlans[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "dot1qVlanIndex", VarType::Integer, AccessIndex},
    {"1.3.6.1.2.1.17.7.1.4.3.1.1", "dot1qVlanStaticName", VarType::DisplayString, AccessRead},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "dot1qVlanStaticRowStatus", VarType::Integer, AccessRead},
    {nullptr},
};
const QxSNMPVarDesc kVlanRow[] = {
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "dot1qVlanIndex", VarType::Integer, AccessIndex | AccessRead},
    {"1.3.6.1.2.1.17.7.1.4.3.1.5", "dot1qVlanStaticRowStatus", VarType::Integer, AccessRead | AccessWrite},
    {nullptr},
};

const QxSNMPVarDesc kPortWrite[] = {
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", VarType::Integer, AccessIndex | AccessRead},
    {"1.3.6.1.2.1.2.2.1.7", "ifAdminStatus", VarType::Integer, AccessRead | AccessWrite},
    {"1.3.6.1.2.1.31.1.1.1.18", "ifAlias", VarType::DisplayString, AccessRead | AccessWrite},
    {nullptr},
};

// Derived values: a column computed from the index after each row, a value adjusted before it
// is written.
const QxSNMPVarDesc kDerived[] = {
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", VarType::Integer, AccessIndex | AccessRead},
    {"1.3.6.1.2.1.2.2.1.1", "tenfold", VarType::Integer, 0, nullptr, "$0*10+1"},
    {nullptr},
};
const QxSNMPVarDesc kAdjusted[] = {
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", VarType::Integer, AccessIndex | AccessRead},
    {"1.3.6.1.2.1.2.2.1.7", "ifAdminStatus", VarType::Integer, AccessRead | AccessWrite, nullptr, nullptr, "$1-1"},
    {nullptr},
};

// The simulator's last object, and a subtree beyond everything it serves.
const QxSNMPVarDesc kLastObject[] = {{"1.3.6.1.4.1.58126.12.15.1.2", "last", VarType::Integer, AccessRead}, {nullptr}};
const QxSNMPVarDesc kBeyondMib[] = {{"1.3.6.1.4.1.58126.99", "beyond", VarType::Integer, AccessRead}, {nullptr}};

struct Row {
    QStringList values;
    bool operator==(const Row&) const = default;
};

QStringList Values(const QxSNMPVarList& vars)
{
    QStringList values;
    for (int i = 0; i < vars.GetCount(); ++i) values << vars.Get(i).Value;
    return values;
}

// Walks the request's table to its end, one row per exchange; the rows' values in list order.
// `last` gets the outcome of the last exchange (synchronous: the error raised, if any).
QList<QStringList> Walk(QxSNMPRequest& request, bool async, QxSNMPError* last = nullptr)
{
    QList<QStringList> rows;
    if (!async) {
        try {
            for (bool more = request.ReadSync(true); more; more = request.ReadSync(false)) rows << Values(request.Vars);
        } catch (const AppException& e) {
            if (!last) throw;
            last->Code = e.code();
            last->Message = e.message();
        }
        return rows;
    }
    bool finished = false;
    std::function<void(const QxSNMPError&, QxSNMPVarList&)> next = [&](const QxSNMPError& error,
                                                                        QxSNMPVarList& vars) {
        if (last) *last = error;
        if (error.Code == 0 && !error.Done) {
            rows << Values(vars);
            request.ReadAsync(next, false);
            return;
        }
        finished = true;
    };
    request.ReadAsync(next, true);
    if (!QTest::qWaitFor([&] { return finished; }, 20000)) rows << QStringList{QStringLiteral("walk did not end")};
    return rows;
}

// The outcome of one asynchronous read; code 1 when no callback came.
QxSNMPError ReadOnce(QxSNMPRequest& request)
{
    QxSNMPError outcome;
    outcome.Code = 1;
    bool done = false;
    request.ReadAsync(
        [&](const QxSNMPError& error, QxSNMPVarList&) {
            outcome = error;
            done = true;
        },
        true);
    (void)QTest::qWaitFor([&] { return done; }, 10000);
    return outcome;
}

// The most requests the agent held at once (received, neither answered nor dropped), from a
// log of an agent that answers late: what a walk had in flight.
int MostHeldAtOnce(const QStringList& log)
{
    static const QRegularExpression event(QStringLiteral(R"( (recv|send|drop) (?:\S+ )*?reqid=(\d+))"));
    QSet<QString> held;
    int most = 0;
    for (const QString& line : log) {
        const auto match = event.match(line);
        if (!match.hasMatch()) continue;
        if (match.captured(1) == QLatin1String("recv"))
            held.insert(match.captured(2));
        else
            held.remove(match.captured(2));
        most = std::max(most, static_cast<int>(held.size()));
    }
    return most;
}

// Rows for a walk with 1, 2 and 4 GETBULKs in flight at most.
void AddInFlightBounds()
{
    QTest::addColumn<int>("inFlight");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("4") << 4;
}

// Rows for a test that runs once synchronously and once asynchronously.
void AddBothModes()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("sync") << false;
    QTest::newRow("async") << true;
}

}  // namespace

class TestRequest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void scalarGroup_data();
    void scalarGroup();
    void writeSendsOnlyWritableSelected();
    void writeRestoresVarsOnFailure();
    void singleInstance();
    void tableWalk_data();
    void tableWalk();
    void sparseColumnsKeepTheirRows();
    void bulkShowsWhatGetNextShows_data();
    void bulkShowsWhatGetNextShows();
    void bulkFallsBackToGetNext_data();
    void bulkFallsBackToGetNext();
    void walkKeepsItsBoundInFlight_data();
    void walkKeepsItsBoundInFlight();
    void parallelRequestsLostFallBackToOne();
    void rowsComeAndGoDuringTheWalk_data();
    void rowsComeAndGoDuringTheWalk();
    void stopOrCloseWithRequestsInFlight_data();
    void stopOrCloseWithRequestsInFlight();
    void walkThatDoesNotAdvance_data();
    void walkThatDoesNotAdvance();
    void getOfMissingObjects_data();
    void getOfMissingObjects();
    void agentNameLookedUpOnce_data();
    void agentNameLookedUpOnce();
    void endOfMibInSnmpV1_data();
    void endOfMibInSnmpV1();
    void v1ColumnEndingEarly_data();
    void v1ColumnEndingEarly();
    void timeout_data();
    void timeout();
    void notDoneIsNeverWritten();
    void endOfColumn_data();
    void endOfColumn();
    void expressionsAndFilters();
    void destroyWaitsForAnswer();
    void destroyGivesUpAfterSixSeconds();
    void callbackMayDestroyItsRequest();
    void destroyInsideAnotherCallbackDoesNotWait();

private:
    SimAgent sim_;
    QTemporaryDir dir_;
};

void TestRequest::initTestCase()
{
    QVERIFY2(sim_.Start(), qPrintable(sim_.Error()));
    CreateSession(dir_.path());
}

void TestRequest::init()
{
    DefaultProfile() = sim_.Profile(1);
}

void TestRequest::scalarGroup_data()
{
    AddBothModes();
}

// One get for the group's ".0" instances, values as text; a write sends only the writable one.
void TestRequest::scalarGroup()
{
    QFETCH(bool, async);
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kSystem, VarListKind::ScalarGroup, 0);
    const int mark = sim_.LogMark();
    if (async) {
        const QxSNMPError error = ReadOnce(request);
        QCOMPARE(error.Code, 0);
        QCOMPARE(error.Message, QStringLiteral("Ok!"));
        QVERIFY(error.Done);
        QCOMPARE(error.Agent.Port, sim_.Port());
        QCOMPARE(request.Outstanding, 0);
    } else {
        QVERIFY(!request.ReadSync(true));
    }
    QCOMPARE(sim_.Received("GET", mark),
             QStringList{"1.3.6.1.2.1.1.5.0=NULL 1.3.6.1.2.1.1.3.0=NULL 1.3.6.1.2.1.1.1.0=NULL"});
    QCOMPARE(request.Vars.Get(2).Value, QStringLiteral("KSW-7116 Gigabit Ethernet Switch"));
    QVERIFY(request.Vars.Get(1).Value.contains(QLatin1Char(':')));  // time-ticks text

    const QString name = async ? QStringLiteral("core async") : QStringLiteral("core sync");
    request.Vars.Get(0).Value = name;
    const int setMark = sim_.LogMark();
    if (async) {
        bool done = false;
        QxSNMPError outcome;
        request.WriteAsync([&](const QxSNMPError& error, QxSNMPVarList&) {
            outcome = error;
            done = true;
        });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QCOMPARE(outcome.Code, 0);
        QVERIFY(outcome.Done);
    } else {
        request.WriteSync();
    }
    QCOMPARE(sim_.Received("SET", setMark), QStringList{QStringLiteral("1.3.6.1.2.1.1.5.0=STRING:\"%1\"").arg(name)});
    request.Vars.Get(0).Value.clear();
    QVERIFY(!request.ReadSync(true));
    QCOMPARE(request.Vars.Get(0).Value, name);
}

// A selection with values writes those values to the selected writable descriptors only, in
// list order, and leaves Vars as they were.
void TestRequest::writeSendsOnlyWritableSelected()
{
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kPortWrite, VarListKind::Table, 1);
    request.Vars.Get(0).Value = QStringLiteral("5");
    request.Vars.Get(1).Value = QStringLiteral("1");
    request.Vars.Get(2).Value = QStringLiteral("old alias");
    const QStringList before = Values(request.Vars);
    const int mark = sim_.LogMark();
    const QStringList values{QStringLiteral("uplink 7"), QStringLiteral("7")};
    request.WriteSync(QStringLiteral("2,0"), &values);
    // Descriptor 1 is not selected and descriptor 0 is the index, which takes its new value
    // into the instance: only the alias of port 7 goes out.
    QCOMPARE(sim_.Received("SET", mark), QStringList{"1.3.6.1.2.1.31.1.1.1.18.7=STRING:\"uplink 7\""});
    QCOMPARE(Values(request.Vars), before);
    for (int i = 0; i < request.Vars.GetCount(); ++i) QCOMPARE(request.Vars.Get(i).Access & AccessExcluded, 0u);

    const int all = sim_.LogMark();
    request.WriteSync();
    QCOMPARE(sim_.Received("SET", all),
             QStringList{"1.3.6.1.2.1.2.2.1.7.5=INTEGER:1 1.3.6.1.2.1.31.1.1.1.18.5=STRING:\"old alias\""});
}

void TestRequest::writeRestoresVarsOnFailure()
{
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kPortWrite, VarListKind::Table, 1);
    request.Vars.Get(0).Value = QStringLiteral("2");
    request.Vars.Get(1).Value = QStringLiteral("1");
    request.Vars.Get(2).Value = QStringLiteral("x");
    const QStringList before = Values(request.Vars);
    const QStringList values{QStringLiteral("9")};  // not an admin status
    try {
        request.WriteSync(QStringLiteral("1"), &values);
        QFAIL("a wrong value was accepted");
    } catch (const AppException& e) {
        QCOMPARE(e.code(), -110);
        QCOMPARE(e.message(), QStringLiteral("(SNMP) Cannot create/set variable, Wrong Value!"));
    }
    QCOMPARE(Values(request.Vars), before);
    QCOMPARE(request.Vars.Get(2).Access & AccessExcluded, 0u);
}

void TestRequest::singleInstance()
{
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kIfTable + 1, VarListKind::SingleInstance, 0);
    request.Vars.Instance = QStringLiteral("3");
    const int mark = sim_.LogMark();
    QVERIFY(!request.ReadSync(true));
    QCOMPARE(sim_.Received("GET", mark).value(0).section(QLatin1Char(' '), 0, 0),
             QStringLiteral("1.3.6.1.2.1.2.2.1.2.3=NULL"));
    QCOMPARE(request.Vars.Get(0).Value, QStringLiteral("KSW-7116 Port 3"));
    try {
        request.ReadSync(false);
        QFAIL("a continuation of a single instance was sent");
    } catch (const AppException& e) {
        QCOMPARE(e.code(), -510);
    }
}

void TestRequest::tableWalk_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("bulk");  // the most rows a GETBULK asks for; 0 walks with get-next
    // One GETBULK at a time here, for the exchanges of a walk; the rows of walks with more in
    // flight are compared in bulkShowsWhatGetNextShows.
    QTest::newRow("sync v2c, get-next") << false << 1 << int(VarListKind::Table) << 0;
    QTest::newRow("async v2c, get-next") << true << 1 << int(VarListKind::Table) << 0;
    QTest::newRow("sync v2c, bulk") << false << 1 << int(VarListKind::Table) << 50;
    QTest::newRow("async v2c, bulk") << true << 1 << int(VarListKind::Table) << 50;
    QTest::newRow("async v2c, bulk of 3") << true << 1 << int(VarListKind::Table) << 3;
    QTest::newRow("sync v1") << false << 0 << int(VarListKind::TableU) << 50;
    QTest::newRow("async v1") << true << 0 << int(VarListKind::TableU) << 50;
}

// Column-parallel: one get-next per row and one more that finds every column ended, or the
// same rows from a few GETBULKs (SNMPv1 has none).
void TestRequest::tableWalk()
{
    QFETCH(bool, async);
    QFETCH(int, version);
    QFETCH(int, kind);
    QFETCH(int, bulk);
    DefaultProfile() = sim_.Profile(version);
    DefaultProfile().BulkMaxRepetitions = bulk;
    DefaultProfile().RequestsInFlight = 1;
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kIfTable, static_cast<uint8_t>(kind), 1);
    const int mark = sim_.LogMark();
    QxSNMPError last;
    const QList<QStringList> rows = Walk(request, async, &last);
    QCOMPARE(rows.size(), 16);
    for (int k = 1; k <= 16; ++k) {
        QCOMPARE(rows[k - 1].mid(0, 3), (QStringList{QString::number(k), QStringLiteral("KSW-7116 Port %1").arg(k), "6"}));
        QVERIFY(rows[k - 1][3] == QLatin1String("1") || rows[k - 1][3] == QLatin1String("2"));
    }
    const QString columns = QStringLiteral("1.3.6.1.2.1.2.2.1.1=NULL 1.3.6.1.2.1.2.2.1.2=NULL 1.3.6.1.2.1.2.2.1.3=NULL "
                                           "1.3.6.1.2.1.2.2.1.7=NULL");
    const QStringList nexts = sim_.Received("GETNEXT", mark);
    const QStringList bulks = sim_.Received("GETBULK", mark);
    if (bulk == 0 || version == 0) {
        QCOMPARE(bulks.size(), 0);
        QCOMPARE(nexts.size(), 17);
        QCOMPARE(nexts[0], columns);
        QVERIFY(nexts[5].startsWith(QStringLiteral("1.3.6.1.2.1.2.2.1.1.5=NULL 1.3.6.1.2.1.2.2.1.2.5=NULL")));
    } else {
        QCOMPARE(nexts.size(), 0);
        QVERIFY2(bulks.size() >= 1 && bulks.size() <= (16 + bulk) / bulk + 1, qPrintable(bulks.join(u'\n')));
        QVERIFY2(bulks[0].startsWith(QStringLiteral("non-repeaters=0 max-repetitions=")), qPrintable(bulks[0]));
        QVERIFY2(bulks[0].endsWith(columns), qPrintable(bulks[0]));
        for (const QString& sent : bulks) {
            const int asked = sent.section(u' ', 1, 1).section(u'=', 1).toInt();
            QVERIFY2(asked >= 1 && asked <= bulk, qPrintable(sent));
        }
    }
    if (async) {
        QCOMPARE(last.Code, 0);
        QVERIFY(last.Done);
    }
    // The values of the last row stay when the final exchange finds no row.
    QCOMPARE(request.Vars.Get(0).Value, QStringLiteral("16"));
    QCOMPARE(request.Outstanding, 0);
}

// A column that ends early shows "(NOTDONE)" while the others go on, and each row keeps the
// index of a column that has it.
void TestRequest::sparseColumnsKeepTheirRows()
{
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kSparse, VarListKind::Table, 1);
    const QList<QStringList> rows = Walk(request, false);
    QCOMPARE(rows.size(), 16);
    QCOMPARE(rows[0], (QStringList{"1", "default", "KSW-7116 Port 1"}));
    for (int k = 2; k <= 16; ++k)
        QCOMPARE(rows[k - 1], (QStringList{QString::number(k), "(NOTDONE)", QStringLiteral("KSW-7116 Port %1").arg(k)}));
}

void TestRequest::bulkShowsWhatGetNextShows_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("bulk");
    QTest::addColumn<int>("inFlight");  // GETBULKs fetching ahead at once (asynchronous walks)
    const char* names[] = {"ifTable", "sparse", "derived", "last object", "beyond the MIB"};
    for (int table = 0; table < 5; ++table)
        for (int bulk : {1, 3, 50}) {
            QTest::addRow("%s, %d rows a bulk, sync", names[table], bulk) << false << table << bulk << 1;
            for (int inFlight : {1, 2, 4})
                QTest::addRow("%s, %d rows a bulk, async, %d in flight", names[table], bulk, inFlight)
                    << true << table << bulk << inFlight;
        }
}

// The rows of a bulk walk are the get-next walk's, column by column, whatever the number of rows
// a GETBULK brings: columns that end early, a column with one row beside one with sixteen,
// computed values, the end of the agent's MIB.
void TestRequest::bulkShowsWhatGetNextShows()
{
    QFETCH(bool, async);
    QFETCH(int, table);
    QFETCH(int, bulk);
    QFETCH(int, inFlight);
    const QxSNMPVarDesc* tables[] = {kIfTable, kSparse, kDerived, kLastObject, kBeyondMib};
    const int indexCounts[] = {1, 1, 1, 0, 0};
    auto walk = [&](int repetitions, QxSNMPError& last) {
        DefaultProfile().BulkMaxRepetitions = repetitions;
        DefaultProfile().RequestsInFlight = inFlight;
        QxSNMPRequest request;
        request.Vars = QxSNMPVarList(tables[table], VarListKind::Table, indexCounts[table]);
        QList<QStringList> rows = Walk(request, async, &last);
        rows << Values(request.Vars);  // what stays after the walk
        return rows;
    };
    QxSNMPError byGetNext;
    QxSNMPError byBulk;
    const QList<QStringList> expected = walk(0, byGetNext);
    const int mark = sim_.LogMark();
    QCOMPARE(walk(bulk, byBulk), expected);
    QCOMPARE(sim_.Received("GETNEXT", mark).size(), 0);
    QCOMPARE(byBulk.Code, byGetNext.Code);
}

void TestRequest::bulkFallsBackToGetNext_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("remembered");  // the next walk of that agent goes without GETBULK
    for (bool async : {false, true}) {
        const char* mode = async ? "async" : "sync";
        QTest::addRow("error, %s", mode) << async << "refuse" << true;
        QTest::addRow("no answer, %s", mode) << async << "drop" << true;
        QTest::addRow("no progress, %s", mode) << async << "stuck" << true;
        QTest::addRow("tooBig, %s", mode) << async << "too-big:8" << false;
    }
}

// An agent that answers GETBULK with an error, not at all, or without advancing is walked with
// get-next from where the walk stands, and the session remembers it; one that finds the answer
// too big is asked for fewer rows until it fits. Every row arrives either way.
void TestRequest::bulkFallsBackToGetNext()
{
    QFETCH(bool, async);
    QFETCH(QString, fault);
    QFETCH(bool, remembered);
    SimAgent agent;
    QVERIFY2(agent.Start({QStringLiteral("--bulk"), fault}), qPrintable(agent.Error()));
    DefaultProfile() = agent.Profile(1);
    DefaultProfile().Timeout = 20;
    for (int walk = 0; walk < 2; ++walk) {
        const int mark = agent.LogMark();
        QxSNMPRequest request;
        request.Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
        QxSNMPError last;
        const QList<QStringList> rows = Walk(request, async, &last);
        QCOMPARE(rows.size(), 16);
        QCOMPARE(rows[15].mid(0, 2), (QStringList{"16", "KSW-7116 Port 16"}));
        if (async) QCOMPARE(last.Code, 0);
        const QStringList bulks = agent.Received("GETBULK", mark);
        const QStringList nexts = agent.Received("GETNEXT", mark);
        if (!remembered) {
            QCOMPARE(nexts.size(), 0);
            QVERIFY(bulks.size() > 1);
            // Asked again with fewer rows until four columns of them fit in eight bindings.
            QVERIFY2(bulks.last().startsWith(QStringLiteral("non-repeaters=0 max-repetitions=2 ")) ||
                         bulks.last().startsWith(QStringLiteral("non-repeaters=0 max-repetitions=1 ")),
                     qPrintable(bulks.last()));
        } else if (walk == 0) {
            // One GETBULK, then the walk from where it stood: the first row by get-next.
            QVERIFY2(bulks.size() >= 1 && bulks.size() <= 2, qPrintable(bulks.join(u'\n')));
            QCOMPARE(nexts.size(), 17);
            QVERIFY(nexts[0].startsWith(QStringLiteral("1.3.6.1.2.1.2.2.1.1=NULL")));
        } else {
            QCOMPARE(bulks.size(), 0);
            QCOMPARE(nexts.size(), 17);
        }
    }
}

void TestRequest::walkKeepsItsBoundInFlight_data()
{
    AddInFlightBounds();
}

// Over a slow link the walk keeps GETBULKs side by side, never more than its bound, and shows
// the rows a get-next walk shows.
void TestRequest::walkKeepsItsBoundInFlight()
{
    QFETCH(int, inFlight);
    SimAgent slow;
    QVERIFY2(slow.Start({QStringLiteral("--delay"), QStringLiteral("30")}), qPrintable(slow.Error()));
    DefaultProfile() = slow.Profile(1);
    DefaultProfile().BulkMaxRepetitions = 0;
    QxSNMPRequest byGetNext;
    byGetNext.Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
    const QList<QStringList> expected = Walk(byGetNext, true);
    QCOMPARE(expected.size(), 16);

    DefaultProfile().BulkMaxRepetitions = 2;
    DefaultProfile().RequestsInFlight = inFlight;
    const int mark = slow.LogMark();
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
    QxSNMPError last;
    QCOMPARE(Walk(request, true, &last), expected);
    QCOMPARE(last.Code, 0);
    QTRY_COMPARE(request.Outstanding, 0);
    QCOMPARE(slow.Received("GETNEXT", mark).size(), 0);
    const int held = MostHeldAtOnce(slow.LogLines(mark));
    // The fetches of the four columns go out together, long before the first of them is answered.
    QCOMPARE(held, inFlight);
}

// An agent that loses requests sent side by side still gives every row, and from then on the
// session walks it one request at a time, with GETBULK still.
void TestRequest::parallelRequestsLostFallBackToOne()
{
    SimAgent agent;
    // Every second request that arrives beside another is lost.
    QVERIFY2(agent.Start({QStringLiteral("--delay"), QStringLiteral("30"), QStringLiteral("--drop-parallel"), QStringLiteral("2")}),
             qPrintable(agent.Error()));
    DefaultProfile() = agent.Profile(1);
    DefaultProfile().Timeout = 30;
    DefaultProfile().BulkMaxRepetitions = 2;
    DefaultProfile().RequestsInFlight = 4;
    QList<QStringList> expected;
    for (int k = 1; k <= 16; ++k) expected << QStringList{QString::number(k), QStringLiteral("KSW-7116 Port %1").arg(k), "6"};
    for (int walk = 0; walk < 2; ++walk) {
        const int mark = agent.LogMark();
        QxSNMPRequest request;
        request.Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
        QxSNMPError last;
        const QList<QStringList> rows = Walk(request, true, &last);
        QCOMPARE(last.Code, 0);
        QCOMPARE(rows.size(), expected.size());
        for (qsizetype k = 0; k < rows.size(); ++k) QCOMPARE(rows[k].mid(0, 3), expected[k]);
        QTRY_COMPARE(request.Outstanding, 0);
        const QStringList log = agent.LogLines(mark);
        const qsizetype lost = log.filter(QStringLiteral("(in parallel)")).size();
        QCOMPARE(agent.Received("GETNEXT", mark).size(), 0);
        if (walk == 0) {
            QVERIFY2(lost >= 1, qPrintable(log.join(u'\n')));
        } else {
            QCOMPARE(lost, 0);
            QCOMPARE(MostHeldAtOnce(log), 1);
        }
    }
}

void TestRequest::rowsComeAndGoDuringTheWalk_data()
{
    AddInFlightBounds();
}

// Rows created and destroyed while the walk is under way (behind it and ahead of it, where
// streams started ahead may already have been): every other row is shown once, in order.
void TestRequest::rowsComeAndGoDuringTheWalk()
{
    QFETCH(int, inFlight);
    SimAgent slow;
    QVERIFY2(slow.Start({QStringLiteral("--delay"), QStringLiteral("20")}), qPrintable(slow.Error()));
    DefaultProfile() = slow.Profile(1);
    const auto setRow = [](int vlan, int status) {
        QxSNMPRequest write;
        write.Vars = QxSNMPVarList(kVlanRow, VarListKind::Table, 1);
        write.Vars.Get(0).Value = QString::number(vlan);
        write.Vars.Get(1).Value = QString::number(status);
        write.WriteSync();
    };
    QList<int> kept{1};
    for (int vlan = 10; vlan <= 400; vlan += 10) {
        setRow(vlan, 4);  // createAndGo
        kept << vlan;
    }
    const QList<int> changing{5, 20, 205, 210, 395};  // created, destroyed, created, destroyed, created
    kept.removeAll(20);
    kept.removeAll(210);

    DefaultProfile().BulkMaxRepetitions = 3;
    DefaultProfile().RequestsInFlight = inFlight;
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kVlans, VarListKind::Table, 1);
    QList<int> shown;
    bool finished = false;
    QxSNMPError last;
    std::function<void(const QxSNMPError&, QxSNMPVarList&)> next = [&](const QxSNMPError& error, QxSNMPVarList& vars) {
        last = error;
        if (error.Code != 0 || error.Done) {
            finished = true;
            return;
        }
        shown << vars.Get(0).Value.toInt();
        if (shown.size() == 4) {
            setRow(5, 4);
            setRow(20, 6);  // destroy
            setRow(205, 4);
            setRow(210, 6);
            setRow(395, 4);
        }
        request.ReadAsync(next, false);
    };
    request.ReadAsync(next, true);
    QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
    QCOMPARE(last.Code, 0);
    QTRY_COMPARE(request.Outstanding, 0);
    for (qsizetype k = 1; k < shown.size(); ++k)
        QVERIFY2(shown[k - 1] < shown[k], qPrintable(QStringLiteral("%1 after %2").arg(shown[k]).arg(shown[k - 1])));
    QList<int> others = shown;
    for (int vlan : changing) others.removeAll(vlan);
    QCOMPARE(others, kept);
}

void TestRequest::stopOrCloseWithRequestsInFlight_data()
{
    QTest::addColumn<bool>("close");
    QTest::newRow("stop") << false;
    QTest::newRow("close") << true;
}

// Stopped (Enabled cleared) while a row is being read, or destroyed from a row's callback, while
// GETBULKs are on their way,
// the walk sends nothing more; their answers still arrive and touch nothing that is gone (the
// sanitizers watch this).
void TestRequest::stopOrCloseWithRequestsInFlight()
{
    QFETCH(bool, close);
    SimAgent slow;
    QVERIFY2(slow.Start({QStringLiteral("--delay"), QStringLiteral("30")}), qPrintable(slow.Error()));
    DefaultProfile() = slow.Profile(1);
    DefaultProfile().BulkMaxRepetitions = 1;
    DefaultProfile().RequestsInFlight = 4;
    auto* request = new QxSNMPRequest;
    request->Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
    const int mark = slow.LogMark();
    int rows = 0;
    bool finished = false;
    qsizetype sentAtStop = -1;
    std::function<void(const QxSNMPError&, QxSNMPVarList&)> next = [&](const QxSNMPError& error, QxSNMPVarList&) {
        // Stopped, the read under way ends with a row or with none; nothing reads again.
        if (error.Code != 0 || error.Done || !request->Enabled) {
            finished = true;
            return;
        }
        if (++rows == 3) {
            sentAtStop = slow.Received("GETBULK", mark).size();
            if (close) {
                delete request;
                request = nullptr;
                finished = true;
                return;
            }
            // Stop as the page's button does: while the next row is being read.
            request->ReadAsync(next, false);
            request->Enabled = false;
            return;
        }
        request->ReadAsync(next, false);
    };
    request->ReadAsync(next, true);
    QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(QxSnmpSession::Instance().OutstandingCount(), 0, 10000);
    if (request) QTRY_COMPARE(request->Outstanding, 0);
    delete request;
    QCOMPARE(rows, 3);
    QVERIFY(sentAtStop >= 1);
    // Those already on their way (the agent may not have logged them yet) and no other.
    const qsizetype sent = slow.Received("GETBULK", mark).size();
    QVERIFY2(sent <= sentAtStop + 4, qPrintable(QStringLiteral("%1 after %2").arg(sent).arg(sentAtStop)));
}

void TestRequest::walkThatDoesNotAdvance_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("bulk");
    QTest::addColumn<QStringList>("fault");
    QTest::addColumn<int>("rows");  // read before the agent goes wrong
    const QStringList wrap{"--wrap", "1.3.6.1.2.1.2.2.1.2"};      // ifDescr.16 -> ifDescr.1
    const QStringList repeat{"--repeat", "1.3.6.1.2.1.2.2.1.2.3"};  // ifDescr.3 -> ifDescr.3
    for (bool async : {false, true}) {
        const char* mode = async ? "async" : "sync";
        QTest::addRow("column wraps, get-next, %s", mode) << async << 1 << 0 << wrap << 16;
        QTest::addRow("column wraps, bulk, %s", mode) << async << 1 << 50 << wrap << 16;
        QTest::addRow("column wraps, v1, %s", mode) << async << 0 << 50 << wrap << 16;
        QTest::addRow("row repeated, get-next, %s", mode) << async << 1 << 0 << repeat << 3;
        QTest::addRow("row repeated, bulk, %s", mode) << async << 1 << 50 << repeat << 3;
        QTest::addRow("row repeated, v1, %s", mode) << async << 0 << 50 << repeat << 3;
    }
}

// An agent whose answer is not past what was asked would be walked for ever (a column that
// wraps) or cut short as if its table ended there (a row answered with itself). Either walk
// ends with the error, within a few exchanges of the rows it read, and keeps those rows.
void TestRequest::walkThatDoesNotAdvance()
{
    QFETCH(bool, async);
    QFETCH(int, version);
    QFETCH(int, bulk);
    QFETCH(QStringList, fault);
    QFETCH(int, rows);
    SimAgent agent;
    QVERIFY2(agent.Start(fault), qPrintable(agent.Error()));
    DefaultProfile() = agent.Profile(version);
    DefaultProfile().BulkMaxRepetitions = bulk;
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kIfTable, version == 0 ? VarListKind::TableU : VarListKind::Table, 1);
    QxSNMPError last;
    const QList<QStringList> read = Walk(request, async, &last);
    QCOMPARE(last.Code, LibErr::OidNotIncreasing);
    QCOMPARE(last.Message, CatalogueText(Catalogue::Library, 29));
    QVERIFY(last.Message.contains(QStringLiteral("OID not increasing")));
    QCOMPARE(read.size(), rows);
    for (int k = 1; k <= rows; ++k)
        QCOMPARE(read[k - 1].mid(0, 2), (QStringList{QString::number(k), QStringLiteral("KSW-7116 Port %1").arg(k)}));
    const qsizetype exchanges = agent.Received("GETNEXT").size() + agent.Received("GETBULK").size();
    QVERIFY2(exchanges <= rows + 4, qPrintable(QString::number(exchanges)));
    // The values of the last row read stay.
    QCOMPARE(request.Vars.Get(0).Value, QString::number(rows));
    QTRY_COMPARE(request.Outstanding, 0);
}

void TestRequest::getOfMissingObjects_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("kind");
    for (bool async : {false, true}) {
        const char* mode = async ? "async" : "sync";
        for (const char* kind : {"noSuchObject", "noSuchInstance", "endOfMibView"}) {
            QTest::addRow("v2c %s, %s", kind, mode) << async << 1 << kind;
            QTest::addRow("v3 %s, %s", kind, mode) << async << 3 << kind;
        }
        QTest::addRow("v1, %s", mode) << async << 0 << "noSuchObject";  // noSuchName
    }
}

// A get whose answer names an object the agent does not have fails on every version alike, as
// SNMPv1's noSuchName does, and leaves the values as they were; a single-instance read of a row
// that may be missing takes such an answer as no values instead.
void TestRequest::getOfMissingObjects()
{
    QFETCH(bool, async);
    QFETCH(int, version);
    QFETCH(QString, kind);
    SimAgent agent;
    QVERIFY2(agent.Start({"--fault", "1.3.6.1.2.1.1.3=" + kind}), qPrintable(agent.Error()));
    DefaultProfile() = agent.Profile(version == 3 ? 1 : version);
    if (version == 3) {
        QxSNMPSecurity& security = DefaultProfile().Security;
        security.Version = 3;
        security.SecurityModel = 3;
        security.SecurityLevel = 3;
        security.SecurityName = QStringLiteral("admin");
        security.AuthProtocol = 3;
        security.AuthPassword = QStringLiteral("adminauth123");
        security.PrivProtocol = 2;
        security.PrivPassword = QStringLiteral("adminpriv123");
    }
    const MappedError missing = MapSnmpError(2);
    auto read = [&](QxSNMPRequest& request) {
        if (async) return ReadOnce(request);
        QxSNMPError outcome;
        try {
            request.ReadSync(true);
        } catch (const AppException& e) {
            outcome.Code = e.code();
            outcome.Message = e.message();
        }
        return outcome;
    };

    // sysName, sysUpTime, sysDescr: the second is missing.
    QxSNMPRequest scalars;
    scalars.Vars = QxSNMPVarList(kSystem, VarListKind::ScalarGroup, 0);
    const QStringList before = Values(scalars.Vars);
    const QxSNMPError error = read(scalars);
    QCOMPARE(error.Code, missing.code);
    QCOMPARE(error.Message, missing.message);
    if (async && version != 0) QCOMPARE(error.ErrorIndex, 2);
    QCOMPARE(Values(scalars.Vars), before);

    QxSNMPRequest row;
    row.Vars = QxSNMPVarList(kSystem, VarListKind::SingleInstance, 0);
    row.Vars.Instance = QStringLiteral("0");
    QCOMPARE(read(row).Code, missing.code);
    if (version == 0) return;  // SNMPv1 has no answer without a value
    row.MissingInstanceIsNoRow = true;
    QCOMPARE(read(row).Code, 0);
    QCOMPARE(row.Vars.Get(1).Value, QStringLiteral("(NULL)"));
    QVERIFY(!row.Vars.Get(2).Value.isEmpty() && row.Vars.Get(2).Value != QStringLiteral("(NULL)"));
}

void TestRequest::agentNameLookedUpOnce_data()
{
    AddBothModes();
}

// An agent given by name: a whole walk, one exchange per row, looks the name up once.
void TestRequest::agentNameLookedUpOnce()
{
    QFETCH(bool, async);
    int lookups = 0;
    const HostResolver saved = SetHostResolver([&](const QString&) {
        ++lookups;
        return QStringLiteral("127.0.0.1");
    });
    DefaultProfile().Device.Address = QStringLiteral("ksw-sim.test");
    DefaultProfile().BulkMaxRepetitions = 0;
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
    const int mark = sim_.LogMark();
    const QList<QStringList> rows = Walk(request, async);
    SetHostResolver(saved);
    QCOMPARE(rows.size(), 16);
    QCOMPARE(sim_.Received("GETNEXT", mark).size(), 17);
    QCOMPARE(lookups, 1);
}

void TestRequest::endOfMibInSnmpV1_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<bool>("emptyTable");
    QTest::addColumn<int>("rows");
    QTest::newRow("sync, last object") << false << false << 1;
    QTest::newRow("async, last object") << true << false << 1;
    QTest::newRow("sync, nothing beyond") << false << true << 0;
    QTest::newRow("async, nothing beyond") << true << true << 0;
}

// SNMPv1 agents answer noSuchName with the request's own OIDs at the end of their MIB: the
// walk ends there, without an error.
void TestRequest::endOfMibInSnmpV1()
{
    QFETCH(bool, async);
    QFETCH(bool, emptyTable);
    QFETCH(int, rows);
    DefaultProfile() = sim_.Profile(0);
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(emptyTable ? kBeyondMib : kLastObject, VarListKind::Table, 0);
    QxSNMPError last;
    last.Code = 1;
    const QList<QStringList> read = Walk(request, async, &last);
    QCOMPARE(read.size(), rows);
    if (rows) QCOMPARE(read[0], QStringList{"1"});
    if (async) {
        QCOMPARE(last.Code, 0);
        QCOMPARE(last.Message, QStringLiteral("Ok!"));
        QVERIFY(last.Done);
    }
}

void TestRequest::v1ColumnEndingEarly_data()
{
    AddBothModes();
}

// An SNMPv1 agent ends one column of several with noSuchName at that column's error index: that
// column shows "(NOTDONE)" from there on, the others keep every row, and the rest of the walk
// no longer asks for it.
void TestRequest::v1ColumnEndingEarly()
{
    QFETCH(bool, async);
    SimAgent sim;
    QVERIFY2(sim.Start({"--fault", "1.3.6.1.2.1.2.2.1.2.9=endOfMibView"}), qPrintable(sim.Error()));
    DefaultProfile() = sim.Profile(0);
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
    QxSNMPError last;
    last.Code = 1;
    const QList<QStringList> rows = Walk(request, async, &last);

    QCOMPARE(rows.size(), 16);
    for (int k = 1; k <= 16; ++k) {
        const QString description = k < 9 ? QStringLiteral("KSW-7116 Port %1").arg(k) : QStringLiteral("(NOTDONE)");
        QCOMPARE(rows[k - 1].mid(0, 3), (QStringList{QString::number(k), description, "6"}));
        QVERIFY(rows[k - 1][3] == QLatin1String("1") || rows[k - 1][3] == QLatin1String("2"));
    }
    if (async) {
        QCOMPARE(last.Code, 0);
        QVERIFY(last.Done);
    }
    const QStringList sent = sim.Received("GETNEXT");
    qsizetype refused = 0;  // the request the agent refused: the one that asks after port 8's description
    while (refused < sent.size() && !sent[refused].contains(QLatin1String("1.3.6.1.2.1.2.2.1.2.8="))) ++refused;
    QVERIFY(refused > 0 && refused < sent.size());
    for (qsizetype i = refused + 1; i < sent.size(); ++i)
        QVERIFY2(!sent[i].contains(QLatin1String("1.3.6.1.2.1.2.2.1.2.")), qPrintable(sent[i]));
    QCOMPARE(sent.size(), 18);  // a row each, the same row again without the column, the end
    QCOMPARE(request.Outstanding, 0);
}

void TestRequest::timeout_data()
{
    AddBothModes();
}

void TestRequest::timeout()
{
    QFETCH(bool, async);
    SilentPort silent;
    DefaultProfile().Device.Port = silent.Port();
    DefaultProfile().Timeout = 20;
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kSystem, VarListKind::ScalarGroup, 0);
    QElapsedTimer clock;
    clock.start();
    if (async) {
        const QxSNMPError error = ReadOnce(request);
        QCOMPARE(error.Code, -405);
        QCOMPARE(error.Message, QStringLiteral("(SNMPClass) SNMP request timed out!"));
        QVERIFY(error.Done);
        QCOMPARE(request.Outstanding, 0);
    } else {
        try {
            request.ReadSync(true);
            QFAIL("no time-out");
        } catch (const AppException& e) {
            QCOMPARE(e.code(), -405);
        }
    }
    // One try and one retry of 0.2 s each.
    QVERIFY2(clock.elapsed() >= 350 && clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
}

// A column without a row at the selected position is left out of a write; with nothing else
// to write, the write is refused instead of succeeding empty.
void TestRequest::notDoneIsNeverWritten()
{
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kPortWrite, VarListKind::Table, 1);
    request.Vars.Get(0).Value = QStringLiteral("4");
    request.Vars.Get(1).Value = QStringLiteral("(NOTDONE)");
    request.Vars.Get(2).Value = QStringLiteral("edge 4");
    int mark = sim_.LogMark();
    request.WriteSync();
    QCOMPARE(sim_.Received("SET", mark), QStringList{"1.3.6.1.2.1.31.1.1.1.18.4=STRING:\"edge 4\""});

    request.Vars.Get(2).Value = QStringLiteral("(NOTDONE)");
    mark = sim_.LogMark();
    try {
        request.WriteSync();
        QFAIL("a write of nothing but markers was sent");
    } catch (const AppException& e) {
        QCOMPARE(e.code(), -518);
    }
    QCOMPARE(sim_.Received("SET", mark), QStringList{});
}

void TestRequest::endOfColumn_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("response");
    QTest::addColumn<bool>("ended");
    QTest::newRow("next row") << "1.3.6.1.2.1.2.2.1.1.4" << "1.3.6.1.2.1.2.2.1.1.5" << false;
    QTest::newRow("first row") << "" << "1.3.6.1.2.1.2.2.1.1.1" << false;
    QTest::newRow("next column") << "1.3.6.1.2.1.2.2.1.1.16" << "1.3.6.1.2.1.2.2.1.2.1" << true;
    QTest::newRow("column 10 after column 1") << "1.3.6.1.2.1.2.2.1.1.16" << "1.3.6.1.2.1.2.2.1.10.1" << true;
    QTest::newRow("same OID again (endOfMibView)") << "1.3.6.1.2.1.2.2.1.1.16" << "1.3.6.1.2.1.2.2.1.1.16" << true;
    QTest::newRow("the prefix itself") << "" << "1.3.6.1.2.1.2.2.1.1" << true;
}

void TestRequest::endOfColumn()
{
    QFETCH(QString, previous);
    QFETCH(QString, response);
    QFETCH(bool, ended);
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
    QCOMPARE(request.IsEndOfColumn(QStringLiteral("1.3.6.1.2.1.2.2.1.1"), previous, response), ended);
    request.Vars.Kind = VarListKind::ScalarGroup;
    QVERIFY(!request.IsEndOfColumn(QStringLiteral("1.3.6.1.2.1.2.2.1.1"), previous, response));
}

void TestRequest::expressionsAndFilters()
{
    QxSNMPRequest request;
    request.Vars = QxSNMPVarList(kDerived, VarListKind::Table, 1);
    const QList<QStringList> rows = Walk(request, false);
    QCOMPARE(rows.size(), 16);
    QCOMPARE(rows[2], (QStringList{"3", "31"}));
    QCOMPARE(rows[15], (QStringList{"16", "161"}));
    QVERIFY(request.EvaluateFilter(QString()));
    QVERIFY(request.EvaluateFilter(QStringLiteral("$0=16")));
    QVERIFY(!request.EvaluateFilter(QStringLiteral("$1=16")));
    QCOMPARE(request.SubstituteValues(QStringLiteral("#1 of #0, #9"), true, QStringLiteral("#")),
             QStringLiteral("\"161\" of \"16\", #9"));

    QxSNMPRequest write;
    write.Vars = QxSNMPVarList(kAdjusted, VarListKind::Table, 1);
    write.Vars.Get(0).Value = QStringLiteral("6");
    write.Vars.Get(1).Value = QStringLiteral("3");
    const int mark = sim_.LogMark();
    write.WriteSync();
    QCOMPARE(sim_.Received("SET", mark), QStringList{"1.3.6.1.2.1.2.2.1.7.6=INTEGER:2"});
    QCOMPARE(write.Vars.Get(1).Value, QStringLiteral("3"));
}

// The destructor lets an answer that is on its way arrive, then returns.
void TestRequest::destroyWaitsForAnswer()
{
    SimAgent slow;
    QVERIFY2(slow.Start({QStringLiteral("--delay"), QStringLiteral("400")}), qPrintable(slow.Error()));
    DefaultProfile() = slow.Profile(1);
    auto request = std::make_unique<QxSNMPRequest>();
    request->Vars = QxSNMPVarList(kSystem, VarListKind::ScalarGroup, 0);
    int calls = 0;
    QString name;
    request->ReadAsync(
        [&](const QxSNMPError& error, QxSNMPVarList& vars) {
            ++calls;
            QCOMPARE(error.Code, 0);
            name = vars.Get(2).Value;
        },
        true);
    QCOMPARE(request->Outstanding, 1);
    QElapsedTimer clock;
    clock.start();
    request.reset();
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(calls, 1);
    QCOMPARE(name, QStringLiteral("KSW-7116 Gigabit Ethernet Switch"));
}

// An answer later than six seconds is given up: the destructor returns, and when the answer
// comes nothing of the request is touched (the sanitizers watch this).
void TestRequest::destroyGivesUpAfterSixSeconds()
{
    SimAgent late;
    QVERIFY2(late.Start({QStringLiteral("--delay"), QStringLiteral("6800")}), qPrintable(late.Error()));
    DefaultProfile() = late.Profile(1);
    DefaultProfile().Timeout = 1500;
    auto request = std::make_unique<QxSNMPRequest>();
    request->Vars = QxSNMPVarList(kSystem, VarListKind::ScalarGroup, 0);
    int calls = 0;
    request->ReadAsync([&](const QxSNMPError&, QxSNMPVarList&) { ++calls; }, true);
    QElapsedTimer clock;
    clock.start();
    request.reset();
    QVERIFY2(clock.elapsed() >= 5900 && clock.elapsed() < 6600, qPrintable(QString::number(clock.elapsed())));
    const int mark = late.LogMark();
    QTRY_VERIFY_WITH_TIMEOUT(late.LogMark() > mark, 3000);  // the late answer was sent
    QTest::qWait(200);
    QCOMPARE(calls, 0);
    QCOMPARE(QxSnmpSession::Instance().OutstandingCount(), 0);
}

void TestRequest::callbackMayDestroyItsRequest()
{
    auto* request = new QxSNMPRequest;
    request->Vars = QxSNMPVarList(kIfTable, VarListKind::Table, 1);
    bool called = false;
    qint64 destroyMs = -1;
    request->ReadAsync(
        [&](const QxSNMPError& error, QxSNMPVarList&) {
            called = true;
            QCOMPARE(error.Code, 0);
            QElapsedTimer clock;
            clock.start();
            delete request;
            destroyMs = clock.elapsed();
        },
        true);
    QTRY_VERIFY_WITH_TIMEOUT(called, 10000);
    QVERIFY2(destroyMs >= 0 && destroyMs < 500, qPrintable(QString::number(destroyMs)));
}

// No answer can arrive while a callback runs, so a request destroyed from inside another's
// callback does not wait in vain.
void TestRequest::destroyInsideAnotherCallbackDoesNotWait()
{
    SilentPort silent;
    QxSNMPProfile silentProfile = sim_.Profile(1);
    silentProfile.Device.Port = silent.Port();
    silentProfile.Timeout = 1000;
    DefaultProfile() = silentProfile;
    auto* waiting = new QxSNMPRequest;
    waiting->Vars = QxSNMPVarList(kSystem, VarListKind::ScalarGroup, 0);
    bool waitingCalled = false;
    waiting->ReadAsync([&](const QxSNMPError&, QxSNMPVarList&) { waitingCalled = true; }, true);

    DefaultProfile() = sim_.Profile(1);
    QxSNMPRequest answered;
    answered.Vars = QxSNMPVarList(kSystem, VarListKind::ScalarGroup, 0);
    qint64 destroyMs = -1;
    answered.ReadAsync(
        [&](const QxSNMPError&, QxSNMPVarList&) {
            QElapsedTimer clock;
            clock.start();
            delete waiting;
            destroyMs = clock.elapsed();
        },
        true);
    QTRY_VERIFY_WITH_TIMEOUT(destroyMs >= 0, 10000);
    QVERIFY2(destroyMs < 500, qPrintable(QString::number(destroyMs)));
    QVERIFY(!waitingCalled);
}

QTEST_GUILESS_MAIN(TestRequest)
#include "test_request.moc"
