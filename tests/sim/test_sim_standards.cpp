// What ksw-sim refuses, as an administrator meets it with net-snmp's snmpset and snmpget: each
// row is a sequence of sets with the status a conforming switch answers, and reads of what the
// switch holds afterwards. The rows follow the standard MIBs (RFC 2579 RowStatus, RFC 4363
// Q-BRIDGE, RFC 4560 DISMAN-PING and -TRACEROUTE, RFC 4001 InetAddress) and the switch's own
// rules between its tables.
//
// A step is one line:
//   set OID TYPE VALUE [OID TYPE VALUE]... -> STATUS   (noError, or the reason snmpset gives)
//   get OID -> VALUE                                   (as snmpget -Oqv prints it)
//   await OID -> VALUE                                 (get until it reads VALUE: a test ending)
// OIDs may start with a name from kPrefixes, '' is an empty value; every row runs against a
// switch of its own.

#include <QDeadlineTimer>
#include <QThread>
#include <QtTest>

#include "sim_process.h"
#include "snmp_tools.h"

namespace {

const QMap<QString, QString> kPrefixes = {
    {"VLAN", "1.3.6.1.2.1.17.7.1.4.3.1"},
    {"NEXTFREE", "1.3.6.1.2.1.17.7.1.4.4"},
    {"UNICAST", "1.3.6.1.2.1.17.7.1.3.1.1"},
    {"MULTICAST", "1.3.6.1.2.1.17.7.1.3.2.1"},
    {"PINGCTL", "1.3.6.1.2.1.80.1.2.1"},
    {"PINGRESULT", "1.3.6.1.2.1.80.1.3.1"},
    {"TRACECTL", "1.3.6.1.2.1.81.1.2.1"},
    {"TRACERESULT", "1.3.6.1.2.1.81.1.3.1"},
    {"HOP", "1.3.6.1.2.1.81.1.5.1"},
    {"TIMERANGE", "1.3.6.1.4.1.58126.12.50.3.1.1"},
    {"TIMERANGEACL", "1.3.6.1.4.1.58126.12.50.3.2.1"},
    {"TRUNK", "1.3.6.1.4.1.58126.11.101.2.2.9.3.1"},
    {"MIRROR", "1.3.6.1.4.1.58126.11.101.2.2.10"},
    {"LOGIN", "1.3.6.1.4.1.58126.12.5.3.1"},
    {"GROUP", "1.3.6.1.4.1.58126.12.5.9.1"},
    {"SERVER", "1.3.6.1.4.1.58126.12.5.10.1"},
    {"MEMBER", "1.3.6.1.4.1.58126.12.5.12.1"},
    {"ETHRULE", "1.3.6.1.4.1.58126.12.9.3.1.1"},
    {"IPRULE", "1.3.6.1.4.1.58126.12.9.3.2.1"},
    {"IPPROF", "1.3.6.1.4.1.58126.12.9.2.2.1"},
    {"LACP", "1.3.6.1.4.1.58126.12.4.1.2.1.1"},
};

// Index arcs of the names the rows use: a string index is its length, then its characters.
const QMap<QString, QString> kNames = {
    {"{night}", "5.110.105.103.104.116"},          // a time range
    {"{workday}", "7.119.111.114.107.100.97.121"},  // the time range at start
    {"{o.t}", "1.111.1.116"},                       // ping or traceroute owner "o", test "t"
    {"{admin.trace1}", "5.97.100.109.105.110.6.116.114.97.99.101.49"},
    {"{g1}", "2.103.49"},                           // a server group or method list
    {"{m1}", "2.109.49"},
    {"{RADIUS}", "6.82.65.68.73.85.83"},
};

QString expand(QString text)
{
    for (auto it = kPrefixes.begin(); it != kPrefixes.end(); ++it)
        if (text.startsWith(it.key() + ".")) text = it.value() + text.mid(it.key().size());
    for (auto it = kNames.begin(); it != kNames.end(); ++it) text.replace(it.key(), it.value());
    return text;
}

QStringList readArgs(const QString& peer)
{
    return {"-v2c", "-c", "wrilato", "-On", "-Oqv", "-t", "2", "-r", "1", peer};
}

}  // namespace

class TestSimStandards : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
};

void TestSimStandards::sequences_data()
{
    QTest::addColumn<QStringList>("simArgs");
    QTest::addColumn<QStringList>("steps");

    // RFC 2579: a row created with createAndWait whose required columns have no values is
    // notReady, and a set of active on it is refused until they have; createAndGo of such a row
    // is inconsistentValue. A time range needs its days and times.
    QTest::newRow("time range waits notReady for its days and times") << QStringList{} << QStringList{
        "set TIMERANGE.5.{night} i 4 -> inconsistentValue",
        "get TIMERANGE.5.{night} -> No Such Instance currently exists at this OID",
        "set TIMERANGE.5.{night} i 5 -> noError",
        "get TIMERANGE.5.{night} -> 3",
        "set TIMERANGE.5.{night} i 1 -> inconsistentValue",
        "set TIMERANGE.2.{night} s Sat,Sun TIMERANGE.3.{night} s 22:00:00 -> noError",
        "get TIMERANGE.5.{night} -> 3",
        "set TIMERANGE.4.{night} s 23:00:00 -> noError",
        "get TIMERANGE.5.{night} -> 2",
        "set TIMERANGE.5.{night} i 1 -> noError",
        "get TIMERANGE.5.{night} -> 1",
    };
    // RFC 2579: the same holds for a trunk group, which needs its members and master port; once
    // it has them it is notInService ("disable").
    QTest::newRow("trunk made with createAndWait") << QStringList{} << QStringList{
        "set TRUNK.7.1 i 5 -> noError",
        "get TRUNK.7.1 -> 3",
        "set TRUNK.7.1 i 1 -> inconsistentValue",
        "set TRUNK.3.1 i 1 TRUNK.4.1 x C0000000 -> noError",
        "get TRUNK.7.1 -> 2",
        "set TRUNK.7.1 i 1 -> noError",
    };
    // RFC 2579 does not forbid other columns beside destroy: every table takes them, and they go
    // with the row.
    QTest::newRow("destroy with other columns") << QStringList{} << QStringList{
        "set VLAN.5.30 i 4 VLAN.1.30 s thirty -> noError",
        "set VLAN.5.30 i 6 VLAN.1.30 s gone -> noError",
        "get VLAN.1.30 -> No Such Instance currently exists at this OID",
    };

    // RFC 4363, dot1qStaticUnicastAddress: the destination of a static unicast entry is a
    // unicast address; dot1qStaticMulticastAddress: a multicast entry's is a group address.
    // Neither entry can ever exist otherwise (noCreation).
    QTest::newRow("static addresses of the other kind") << QStringList{} << QStringList{
        "set MULTICAST.5.1.0.1.2.3.4.5.0 i 3 -> noCreation",
        "set UNICAST.4.1.1.0.94.1.2.3.0 i 3 -> noCreation",
        "set MULTICAST.5.1.1.0.94.1.2.3.0 i 3 -> noError",
        "set UNICAST.4.1.0.1.2.3.4.5.0 i 3 -> noError",
    };
    // RFC 4363: the entries are per VLAN (the VID indexes dot1qFdbTable); one for a VLAN that
    // does not exist cannot be made now, though it could be once the VLAN does.
    QTest::newRow("static address on a VLAN that does not exist") << QStringList{} << QStringList{
        "set UNICAST.4.99.0.1.2.3.4.5.0 i 3 -> inconsistentName",
        "set VLAN.5.99 i 4 UNICAST.4.99.0.1.2.3.4.5.0 i 3 -> noError",
        "get UNICAST.4.99.0.1.2.3.4.5.0 -> 3",
    };
    // RFC 4363, dot1qStaticUnicastStatus invalid(2): writing it removes the entry; there is
    // none to remove.
    QTest::newRow("invalid on a static address that does not exist") << QStringList{} << QStringList{
        "set UNICAST.4.1.0.1.2.3.4.6.0 i 2 -> inconsistentValue",
    };
    // RFC 4363, dot1qNextFreeLocalVlanIndex: 0 or 4096 and above; 0 when no local VLAN index
    // is offered.
    QTest::newRow("next free local VLAN index") << QStringList{} << QStringList{
        "get NEXTFREE.0 -> 0",
    };
    // RFC 4363, dot1qVlanForbiddenEgressPorts: a port may not be added to it while it is an
    // egress port. Untagged ports outside the egress ports are the switch's own refusal; a port
    // taken out of the egress ports leaves the untagged ports too (VLAN 1: every port both).
    QTest::newRow("VLAN membership") << QStringList{} << QStringList{
        "set VLAN.2.1 x 7FFF0000 -> noError",
        "get VLAN.4.1 -> \"7F FF 00 00 \"",
        "set VLAN.4.1 x FFFF0000 -> inconsistentValue",
        "set VLAN.3.1 x 40000000 -> inconsistentValue",
        "set VLAN.3.1 x 80000000 -> noError",
    };

    // RFC 4560, pingCtlRowStatus: a value must be given for pingCtlTargetAddress before the row
    // can become active; until then a row made with createAndWait is notReady. RFC 4001: an
    // InetAddress is of the length its InetAddressType gives (ipv4(1): 4 octets), and a
    // mismatched pair is inconsistentValue.
    QTest::newRow("ping control row needs its target") << QStringList{} << QStringList{
        "set PINGCTL.23.{o.t} i 4 -> inconsistentValue",
        "get PINGCTL.23.{o.t} -> No Such Instance currently exists at this OID",
        "set PINGCTL.23.{o.t} i 5 -> noError",
        "get PINGCTL.23.{o.t} -> 3",
        "set PINGCTL.3.{o.t} i 1 PINGCTL.4.{o.t} s 10.1.1.1 -> inconsistentValue",
        "set PINGCTL.3.{o.t} i 1 PINGCTL.4.{o.t} x 0A010101 -> noError",
        "get PINGCTL.23.{o.t} -> 2",
        "set PINGCTL.23.{o.t} i 1 -> noError",
    };
    // RFC 4560, pingResultsTable: a row is added when the test is started by admin status
    // enabled(1); pingResultsOperStatus completed(3) when it is over, while pingCtlAdminStatus
    // keeps what was written; pingResultsIpTargetAddress gives the address a DNS name stands for.
    QTest::newRow("ping results from the start of the test") << QStringList{"--clock-rate", "50"} << QStringList{
        "set PINGCTL.23.{o.t} i 4 PINGCTL.4.{o.t} s 10.1.1.1 -> noError",
        "get PINGRESULT.1.{o.t} -> No Such Instance currently exists at this OID",
        "set PINGCTL.8.{o.t} i 1 -> noError",
        "await PINGRESULT.1.{o.t} -> 3",
        "get PINGCTL.8.{o.t} -> 1",
        "get PINGRESULT.2.{o.t} -> 1",
        "get PINGRESULT.3.{o.t} -> \"0A 01 01 01 \"",
        "get PINGRESULT.7.{o.t} -> 1",
    };
    // RFC 4560, pingCtlRowStatus: no transition out of active while the test runs (destroy
    // stops it).
    QTest::newRow("running test stays active") << QStringList{} << QStringList{
        "set PINGCTL.23.{o.t} i 4 PINGCTL.4.{o.t} s 192.0.2.1 PINGCTL.6.{o.t} u 60 PINGCTL.8.{o.t} i 1 -> noError",
        "get PINGRESULT.1.{o.t} -> 1",
        "set PINGCTL.23.{o.t} i 2 -> inconsistentValue",
        "set PINGCTL.23.{o.t} i 6 -> noError",
        "get PINGRESULT.1.{o.t} -> No Such Instance currently exists at this OID",
    };
    // RFC 4560, traceRouteResultsTable and traceRouteHopsTable: the addresses are of their
    // address type, an IPv4 address as 4 octets; a finished test reads completed.
    QTest::newRow("traceroute results and hops") << QStringList{} << QStringList{
        "get TRACERESULT.1.{admin.trace1} -> 3",
        "get TRACECTL.21.{admin.trace1} -> 1",
        "get TRACERESULT.4.{admin.trace1} -> 1",
        "get TRACERESULT.5.{admin.trace1} -> \"0A 01 01 01 \"",
        "get HOP.2.{admin.trace1}.1 -> 1",
        "get HOP.3.{admin.trace1}.1 -> \"0A 5A 5A FE \"",
        "set TRACECTL.27.{o.t} i 4 TRACECTL.3.{o.t} i 2 TRACECTL.4.{o.t} x 0A010101 -> inconsistentValue",
    };

    // The switch's own references between tables. A method of type server-group(5) names a
    // group that exists, and such a group stays while it is named.
    QTest::newRow("method list and its server group") << QStringList{} << QStringList{
        "set LOGIN.10.{m1} i 4 LOGIN.2.{m1} i 5 LOGIN.3.{m1} s g1 -> inconsistentValue",
        "set GROUP.18.{g1} i 4 -> noError",
        "set LOGIN.10.{m1} i 4 LOGIN.2.{m1} i 5 LOGIN.3.{m1} s g1 -> noError",
        "set GROUP.18.{g1} i 6 -> inconsistentValue",
        "set LOGIN.2.{m1} i 6 -> noError",
        "set GROUP.18.{g1} i 6 -> noError",
    };
    // A built-in group takes the servers of its own protocol (10.90.90.31 is a TACACS server).
    QTest::newRow("TACACS server in the RADIUS group") << QStringList{} << QStringList{
        "set MEMBER.4.{RADIUS}.10.90.90.31.1 i 1 -> inconsistentValue",
        "set SERVER.7.10.90.90.40.4 i 4 -> noError",
        "set MEMBER.4.{RADIUS}.10.90.90.40.4 i 1 -> noError",
    };
    // An access rule's time range exists, and a time range an access rule names stays.
    QTest::newRow("time range named by an access rule") << QStringList{} << QStringList{
        "set TIMERANGEACL.3.1.1 s nosuch -> inconsistentValue",
        "set TIMERANGE.5.{workday} i 6 -> inconsistentValue",
        "set TIMERANGE.5.{night} i 4 TIMERANGE.2.{night} s Sat TIMERANGE.3.{night} s 22:00:00 "
        "TIMERANGE.4.{night} s 23:00:00 -> noError",
        "set TIMERANGEACL.3.1.1 s night -> noError",
        "set TIMERANGE.5.{night} i 6 -> inconsistentValue",
        "set TIMERANGEACL.3.1.1 s '' -> noError",
        "set TIMERANGE.5.{night} i 6 -> noError",
    };
    // The mirror target is no member of an enabled trunk, whichever is set first.
    QTest::newRow("mirror target and trunk") << QStringList{} << QStringList{
        "set MIRROR.1.0 i 5 -> noError",
        "set TRUNK.7.2 i 4 TRUNK.3.2 i 4 TRUNK.4.2 x 18000000 -> noError",
        "set TRUNK.7.2 i 1 -> inconsistentValue",
        "set MIRROR.1.0 i 0 -> noError",
        "set TRUNK.7.2 i 1 -> noError",
        "set MIRROR.1.0 i 4 -> inconsistentValue",
        "set MIRROR.1.0 i 6 -> noError",
    };

    // Access rules give values only for the fields their profile compares (profile 1 compares
    // destination MAC addresses), and a priority only while they enable it.
    QTest::newRow("access rule fields") << QStringList{} << QStringList{
        "set ETHRULE.15.1.2 i 4 ETHRULE.4.1.2 x 000102030405 -> inconsistentValue",
        "set ETHRULE.15.1.2 i 4 ETHRULE.5.1.2 x 010203040506 ETHRULE.9.1.2 i 3 -> inconsistentValue",
        "set ETHRULE.15.1.2 i 4 ETHRULE.5.1.2 x 010203040506 ETHRULE.8.1.2 i 1 ETHRULE.9.1.2 i 3 -> noError",
        "set IPRULE.10.2.2 i 22 IPRULE.22.2.2 i 4 -> inconsistentValue",
        "set IPRULE.11.2.2 i 22 IPRULE.22.2.2 i 4 -> noError",
        // An IGMP profile compares the IGMP type, which the rule carries in its code column; an
        // ICMP profile of types only takes no code.
        "set IPPROF.7.5 i 3 IPPROF.9.5 i 1 IPPROF.19.5 i 4 -> noError",
        "set IPRULE.8.5.1 i 17 IPRULE.22.5.1 i 4 -> inconsistentValue",
        "set IPRULE.9.5.1 i 17 IPRULE.22.5.1 i 4 -> noError",
        "set IPPROF.7.6 i 2 IPPROF.8.6 i 2 IPPROF.19.6 i 4 -> noError",
        "set IPRULE.9.6.1 i 3 IPRULE.22.6.1 i 4 -> inconsistentValue",
        "set IPRULE.8.6.1 i 8 IPRULE.22.6.1 i 4 -> noError",
    };
    // The LACP state maps hold the eight state bits: one octet.
    QTest::newRow("LACP state size") << QStringList{} << QStringList{
        "set LACP.20.1 x A0000000 -> wrongLength",
        "set LACP.20.1 x E0 -> noError",
        "get LACP.21.1 -> \"E0 \"",
    };
}

void TestSimStandards::sequences()
{
    QFETCH(QStringList, simArgs);
    QFETCH(QStringList, steps);
    SimProcess sim;
    QVERIFY2(sim.start(simArgs), qPrintable(sim.error()));
    for (const QString& step : steps) {
        const qsizetype arrow = step.lastIndexOf(" -> ");
        QVERIFY2(arrow > 0, qPrintable(step));
        const QString expected = step.mid(arrow + 4);
        const QStringList words = step.left(arrow).split(' ', Qt::SkipEmptyParts);
        QStringList args;
        for (const QString& word : words.mid(1)) args << (word == "''" ? QString() : expand(word));
        if (words[0] == "set") {
            const ToolRun run = runSnmpTool("snmpset", QStringList{"-v2c", "-c", "wrilato", "-On", "-t", "2", "-r", "1",
                                                                   sim.peer()} + args);
            QVERIFY2(run.finished && !run.timedOut(), qPrintable(step));
            const QString status = run.ok() ? QString("noError") : run.reason();
            QVERIFY2(status == expected, qPrintable(step + " answered " + status + "\n" + run.err));
        } else {
            const bool await = words[0] == "await";
            QDeadlineTimer deadline(await ? 30000 : 0);
            QString value;
            do {
                const ToolRun run = runSnmpTool("snmpget", readArgs(sim.peer()) + args);
                value = run.out.trimmed().replace('\n', ' ');
                if (value == expected || !await) break;
                QThread::msleep(50);
            } while (!deadline.hasExpired());
            QVERIFY2(value == expected, qPrintable(step + " read " + value));
        }
    }
}

QTEST_GUILESS_MAIN(TestSimStandards)
#include "test_sim_standards.moc"
