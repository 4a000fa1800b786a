// The DISMAN ping and traceroute tables (RFC 4560): control rows are tests that the switch runs
// itself; result rows, and the traceroute's hop rows, show how they went (no probe history).
// Declared here, before the catalogue's import, so that the result tables hold exactly the rows
// of the tests that have been started (rules_disman.cpp adds them and runs the tests on the
// simulated clock). A target's address type defaults to dns(16), so that a target written as
// text alone names its host.

#include "catalogue_values.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

// pingCtlOwnerIndex and pingCtlTestName (and the traceroute's): SnmpAdminString (SIZE(0..32)).
std::vector<IndexPart> testIndex()
{
    return {IndexPart::octets(0, 32), IndexPart::octets(0, 32)};
}

Oid testRow(const std::string& owner, const std::string& name)
{
    return encodeIndex(testIndex(), {Value::Octets(owner), Value::Octets(name)});
}

Syntax inetAddressType()
{
    return syntax::enumeration({0, 1, 2, 3, 4, 16});
}

Syntax dateAndTime()
{
    return syntax::octets({0, 11});
}

}  // namespace

void declareDisman(SwitchSim& sim)
{
    using namespace oids::ping;
    namespace tr = oids::traceroute;
    ObjectStore& store = sim.store();
    const Syntax adminStatus = syntax::enumeration({oids::kAdminEnabled, oids::kAdminDisabled});
    const Syntax operStatus = syntax::enumeration({1, 2, 3});  // enabled, disabled, completed

    const TableDecl pingCtl = {
        oids::kPingCtlEntry, "pingCtlEntry", testIndex(),
        {
            {kTargetAddressType, "pingCtlTargetAddressType", inetAddressType(), Access::ReadCreate,
             Value::Integer(oids::kAddressDns)},
            {kTargetAddress, "pingCtlTargetAddress", syntax::octets({0, 255}), Access::ReadCreate, Value::Octets("")},
            {kTimeOut, "pingCtlTimeOut", syntax::unsigned32({1, 60}), Access::ReadCreate, Value::Gauge32(3)},
            {kProbeCount, "pingCtlProbeCount", syntax::unsigned32({1, 15}), Access::ReadCreate, Value::Gauge32(1)},
            {kAdminStatus, "pingCtlAdminStatus", adminStatus, Access::ReadCreate, Value::Integer(oids::kAdminDisabled)},
            {kDescr, "pingCtlDescr", syntax::displayString(255), Access::ReadCreate, Value::Octets("")},
            {kRowStatus, "pingCtlRowStatus", syntax::rowStatus(), Access::ReadCreate},
        },
    };
    const TableDecl pingResults = {
        oids::kPingResultsEntry, "pingResultsEntry", testIndex(),
        {
            {kOperStatus, "pingResultsOperStatus", operStatus, Access::ReadOnly, Value::Integer(oids::kOperDisabled)},
            {kResultAddressType, "pingResultsIpTargetAddressType", inetAddressType(), Access::ReadOnly,
             Value::Integer(oids::kAddressUnknown)},
            {kResultAddress, "pingResultsIpTargetAddress", syntax::octets({0, 255}), Access::ReadOnly, Value::Octets("")},
            {kMinRtt, "pingResultsMinRtt", syntax::gauge32(), Access::ReadOnly},
            {kMaxRtt, "pingResultsMaxRtt", syntax::gauge32(), Access::ReadOnly},
            {kAverageRtt, "pingResultsAverageRtt", syntax::gauge32(), Access::ReadOnly},
            {kProbeResponses, "pingResultsProbeResponses", syntax::gauge32(), Access::ReadOnly},
            {kSentProbes, "pingResultsSentProbes", syntax::gauge32(), Access::ReadOnly},
            {kRttSumOfSquares, "pingResultsRttSumOfSquares", syntax::gauge32(), Access::ReadOnly},
            {kLastGoodProbe, "pingResultsLastGoodProbe", dateAndTime(), Access::ReadOnly, Value::Octets("")},
        },
    };

    const TableDecl traceCtl = {
        oids::kTraceRouteCtlEntry, "traceRouteCtlEntry", testIndex(),
        {
            {tr::kTargetAddressType, "traceRouteCtlTargetAddressType", inetAddressType(), Access::ReadCreate,
             Value::Integer(oids::kAddressDns)},
            {tr::kTargetAddress, "traceRouteCtlTargetAddress", syntax::octets({0, 255}), Access::ReadCreate,
             Value::Octets("")},
            {tr::kTimeOut, "traceRouteCtlTimeOut", syntax::unsigned32({1, 60}), Access::ReadCreate, Value::Gauge32(3)},
            {tr::kProbesPerHop, "traceRouteCtlProbesPerHop", syntax::unsigned32({1, 10}), Access::ReadCreate,
             Value::Gauge32(3)},
            {tr::kPort, "traceRouteCtlPort", syntax::unsigned32({1, 65535}), Access::ReadCreate, Value::Gauge32(33434)},
            {tr::kMaxTtl, "traceRouteCtlMaxTtl", syntax::unsigned32({1, 255}), Access::ReadCreate, Value::Gauge32(30)},
            {tr::kAdminStatus, "traceRouteCtlAdminStatus", adminStatus, Access::ReadCreate,
             Value::Integer(oids::kAdminDisabled)},
            {tr::kDescr, "traceRouteCtlDescr", syntax::displayString(255), Access::ReadCreate, Value::Octets("")},
            {tr::kRowStatus, "traceRouteCtlRowStatus", syntax::rowStatus(), Access::ReadCreate},
        },
    };
    const TableDecl traceResults = {
        oids::kTraceRouteResultsEntry, "traceRouteResultsEntry", testIndex(),
        {
            {tr::kOperStatus, "traceRouteResultsOperStatus", operStatus, Access::ReadOnly,
             Value::Integer(oids::kOperDisabled)},
            {tr::kCurHopCount, "traceRouteResultsCurHopCount", syntax::gauge32(), Access::ReadOnly},
            {tr::kCurProbeCount, "traceRouteResultsCurProbeCount", syntax::gauge32(), Access::ReadOnly},
            {tr::kResultAddressType, "traceRouteResultsIpTgtAddrType", inetAddressType(), Access::ReadOnly,
             Value::Integer(oids::kAddressUnknown)},
            {tr::kResultAddress, "traceRouteResultsIpTgtAddr", syntax::octets({0, 255}), Access::ReadOnly,
             Value::Octets("")},
            {tr::kTestAttempts, "traceRouteResultsTestAttempts", syntax::gauge32(), Access::ReadOnly},
            {tr::kTestSuccesses, "traceRouteResultsTestSuccesses", syntax::gauge32(), Access::ReadOnly},
            {tr::kLastGoodPath, "traceRouteResultsLastGoodPath", dateAndTime(), Access::ReadOnly, Value::Octets("")},
        },
    };
    std::vector<IndexPart> hopIndex = testIndex();
    hopIndex.push_back(IndexPart::integer(1, 4294967295LL));
    const TableDecl traceHops = {
        oids::kTraceRouteHopsEntry, "traceRouteHopsEntry", hopIndex,
        {
            {1, "traceRouteHopsHopIndex", syntax::unsigned32({1, 4294967295LL}), Access::NotAccessible},
            {tr::kHopAddressType, "traceRouteHopsIpTgtAddressType", inetAddressType(), Access::ReadOnly,
             Value::Integer(oids::kAddressUnknown)},
            {tr::kHopAddress, "traceRouteHopsIpTgtAddress", syntax::octets({0, 255}), Access::ReadOnly,
             Value::Octets("")},
            {tr::kHopMinRtt, "traceRouteHopsMinRtt", syntax::gauge32(), Access::ReadOnly},
            {tr::kHopMaxRtt, "traceRouteHopsMaxRtt", syntax::gauge32(), Access::ReadOnly},
            {tr::kHopAverageRtt, "traceRouteHopsAverageRtt", syntax::gauge32(), Access::ReadOnly},
            {tr::kHopRttSumOfSquares, "traceRouteHopsRttSumOfSquares", syntax::gauge32(), Access::ReadOnly},
            {tr::kHopSentProbes, "traceRouteHopsSentProbes", syntax::gauge32(), Access::ReadOnly},
            {tr::kHopProbeResponses, "traceRouteHopsProbeResponses", syntax::gauge32(), Access::ReadOnly},
            {tr::kHopLastGoodProbe, "traceRouteHopsLastGoodProbe", dateAndTime(), Access::ReadOnly,
             Value::Octets("")},
        },
    };

    // One test of each kind at start, each run once at power-on and completed: three answered
    // pings of the gateway, and a traceroute to 10.1.1.1 through the gateway and one router.
    const Oid pingRow = testRow("admin", "ping1");
    const Oid traceRow = testRow("admin", "trace1");
    const Value enabled = Value::Integer(oids::kAdminEnabled);
    const Value completed = Value::Integer(oids::kOperCompleted);
    const Value ipv4 = Value::Integer(oids::kAddressIpv4);
    auto address = [](uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
        return Value::Octets(std::string{static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                         static_cast<char>(d)});
    };
    const Value bootDate = Value::Octets(clockDateAndTime(0));
    store.addRow(store.declare(pingCtl), pingRow,
                 {{kTargetAddress, Value::Octets("10.90.90.254")}, {kProbeCount, Value::Gauge32(3)}, {kAdminStatus, enabled}});
    store.addRow(store.declare(pingResults), pingRow,
                 {{kOperStatus, completed}, {kResultAddressType, ipv4}, {kResultAddress, address(10, 90, 90, 254)},
                  {kMinRtt, Value::Gauge32(1)}, {kMaxRtt, Value::Gauge32(3)},
                  {kAverageRtt, Value::Gauge32(2)}, {kProbeResponses, Value::Gauge32(3)}, {kSentProbes, Value::Gauge32(3)},
                  {kRttSumOfSquares, Value::Gauge32(14)}, {kLastGoodProbe, bootDate}});
    store.addRow(store.declare(traceCtl), traceRow, {{tr::kTargetAddress, Value::Octets("10.1.1.1")}, {tr::kAdminStatus, enabled}});
    store.addRow(store.declare(traceResults), traceRow,
                 {{tr::kOperStatus, completed}, {tr::kCurHopCount, Value::Gauge32(3)}, {tr::kCurProbeCount, Value::Gauge32(3)},
                  {tr::kResultAddressType, ipv4}, {tr::kResultAddress, address(10, 1, 1, 1)},
                  {tr::kTestAttempts, Value::Gauge32(1)},
                  {tr::kTestSuccesses, Value::Gauge32(1)}, {tr::kLastGoodPath, bootDate}});
    TableDef& hops = store.declare(traceHops);
    const Value route[] = {address(10, 90, 90, 254), address(10, 254, 2, 1), address(10, 1, 1, 1)};
    for (uint32_t hop = 1; hop <= 3; ++hop) {
        const Value rtt = Value::Gauge32(2 * hop);
        store.addRow(hops, concat(traceRow, {hop}),
                     {{tr::kHopAddressType, ipv4}, {tr::kHopAddress, route[hop - 1]},
                      {tr::kHopMinRtt, rtt}, {tr::kHopMaxRtt, rtt}, {tr::kHopAverageRtt, rtt},
                      {tr::kHopRttSumOfSquares, Value::Gauge32(3 * rtt.number * rtt.number)},
                      {tr::kHopSentProbes, Value::Gauge32(3)}, {tr::kHopProbeResponses, Value::Gauge32(3)},
                      {tr::kHopLastGoodProbe, bootDate}});
    }
}

}  // namespace ksw::sim
