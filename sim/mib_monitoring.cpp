// What the monitor and information pages read: the EtherLike-MIB control and pause tables (RFC
// 3635) with one row per port, the 802.1X per-host EAPOL statistics and authenticator
// diagnostics with the rows of the PAE port table, the RMON2 probe configuration scalars and
// the equipment identity. The counters start from their presets (counter_preset.h); how they
// grow and when they are zeroed is the switch's behaviour (rules_monitor.cpp).

#include <array>

#include "catalogue_rows.h"
#include "mib_oids.h"
#include "snmp/vardesc.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int64_t kPauseDisabled = 1;
constexpr int64_t kPauseXmitAndRcv = 4;
// Every port's MAC control sublayer supports PAUSE: BITS {pause(0)} in one octet.
constexpr char kFunctionsSupported = '\x80';

// The RMON groups the probe implements, as probeCapabilities BITS: etherStats(0),
// historyControl(1), etherHistory(2), alarm(3), event(9) and probeConfig(25).
const std::string kProbeCapabilities("\xf0\x40\x00\x40", 4);

int portOf(const Oid& index)
{
    return index.empty() ? 0 : static_cast<int>(index.back());
}

void declareEtherLike(SwitchSim& sim)
{
    const SwitchSim* s = &sim;
    const Oid pauseAdmin = concat(oidOf(oids::kDot3PauseEntry), {oids::kDot3PauseAdminMode});
    // PAUSE runs as configured on a full-duplex link, and not at all on a half-duplex or dead one.
    auto operMode = [s, pauseAdmin](const Oid& index) {
        const LinkState link = s->ports().link(portOf(index), s->nowMs());
        if (!link.up || !link.fullDuplex) return Value::Integer(kPauseDisabled);
        const auto admin = s->store().read(concat(pauseAdmin, index));
        return admin ? *admin : Value::Integer(kPauseDisabled);
    };
    const std::vector<IndexPart> ifIndex = {IndexPart::integer(1, 2147483647)};
    const TableDecl control = {
        oids::kDot3ControlEntry, "dot3ControlEntry", ifIndex,
        {
            {1, "dot3ControlFunctionsSupported", syntax::octets({1, 1}), Access::ReadOnly,
             Value::Octets(std::string(1, kFunctionsSupported))},
            {oids::kDot3ControlInUnknownOpcodes, "dot3ControlInUnknownOpcodes", syntax::counter32(), Access::ReadOnly},
        },
    };
    const TableDecl pause = {
        oids::kDot3PauseEntry, "dot3PauseEntry", ifIndex,
        {
            // The switch pauses both ways or not at all: enabledXmit(2) and enabledRcv(3) are refused.
            {oids::kDot3PauseAdminMode, "dot3PauseAdminMode", syntax::enumeration({kPauseDisabled, kPauseXmitAndRcv}),
             Access::ReadWrite, Value::Integer(kPauseXmitAndRcv)},
            {2, "dot3PauseOperMode", syntax::enumeration({1, 2, 3, 4}), Access::ReadOnly, {}, operMode},
            {oids::kDot3InPauseFrames, "dot3InPauseFrames", syntax::counter32(), Access::ReadOnly},
            {oids::kDot3OutPauseFrames, "dot3OutPauseFrames", syntax::counter32(), Access::ReadOnly},
        },
    };
    const std::vector<CounterPreset>& presets = sim.settings().counterPresets;
    for (const TableDecl* tableDecl : {&control, &pause}) {
        TableDef& table = sim.store().declare(*tableDecl);
        for (uint32_t port = 1; port <= static_cast<uint32_t>(sim.model().ports); ++port) {
            std::vector<std::pair<uint32_t, Value>> counters;
            for (const ObjectDef* column : table.columns)
                if (column->syntax.type == Smi::Counter32)
                    counters.emplace_back(column->column, Value::Counter32(presetStart(presets, concat(column->oid, {port}))));
            sim.store().addRow(table, {port}, counters);
        }
    }
}

// The per-host counters of one 802.1X authentication per port: the host logged on `sessions`
// times, each logon one EAP-Start, one Request/Response-Identity and four further EAP exchanges,
// and logged off before each new logon.
struct HostSessions {
    uint64_t sessions;
    uint64_t times(uint64_t n) const { return n * sessions; }
};

std::vector<std::pair<uint32_t, Value>> eapolStatistics(const HostSessions& h, const std::string& hostMac)
{
    const uint64_t starts = h.times(1), logoffs = h.sessions - 1, identities = h.times(1), others = h.times(4);
    return {
        {1, Value::Counter32(starts + logoffs + identities + others)},  // EAPOL frames received
        {2, Value::Counter32(identities + others)},                      // EAPOL frames sent
        {3, Value::Counter32(starts)},
        {4, Value::Counter32(logoffs)},
        {5, Value::Counter32(identities)},
        {6, Value::Counter32(others)},
        {7, Value::Counter32(identities)},
        {8, Value::Counter32(others)},
        {9, Value::Counter32(0)},
        {10, Value::Counter32(0)},
        {11, Value::Gauge32(2)},  // EAPOL version 2 (802.1X-2004)
        {12, Value::Octets(hostMac)},
    };
}

std::vector<std::pair<uint32_t, Value>> authenticatorDiagnostics(const HostSessions& h)
{
    // Per column: how many times per session it counts.
    constexpr std::array<uint64_t, 18> perSession = {1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 5, 4, 4, 4, 1, 0};
    std::vector<std::pair<uint32_t, Value>> values;
    for (size_t i = 0; i < perSession.size(); ++i)
        values.emplace_back(static_cast<uint32_t>(i + 1), Value::Counter32(h.times(perSession[i])));
    return values;
}

void declareDot1xHostCounters(SwitchSim& sim)
{
    const std::vector<IndexPart> hostIndex = {IndexPart::fixedOctets(6), IndexPart::integer(0, 4294967295LL)};
    const Syntax counter = syntax::counter32();
    TableDecl statistics = {oids::kDot1xHostStatsEntry, "dot1xHostEapolStatsEntry", hostIndex, {}};
    for (uint32_t column = 1; column <= 10; ++column) statistics.columns.push_back({column, "eapolCounter", counter, Access::ReadOnly});
    statistics.columns.push_back({11, "lastEapolFrameVersion", syntax::gauge32(), Access::ReadOnly});
    statistics.columns.push_back({12, "lastEapolFrameSource", syntax::macAddress(), Access::ReadOnly});
    TableDecl diagnostics = {oids::kDot1xHostDiagEntry, "dot1xHostDiagEntry", hostIndex, {}};
    for (uint32_t column = 1; column <= 18; ++column) diagnostics.columns.push_back({column, "diagCounter", counter, Access::ReadOnly});

    // The hosts of the PAE port table, which the catalogue's pages index the same way.
    const std::vector<IndexColumn> columns = {{VarType::MacAddress, "PAE MAC Address"}, {VarType::Integer, "PAE Port Number"}};
    const std::vector<Oid> hosts = catalogueRows(oids::kDot1xHostStatsEntry, columns, hostIndex, sim);
    TableDef& statisticsTable = sim.store().declare(statistics);
    TableDef& diagnosticsTable = sim.store().declare(diagnostics);
    for (const Oid& host : hosts) {
        const auto index = decodeIndex(hostIndex, host);
        if (!index) continue;
        const HostSessions sessions{1 + static_cast<uint64_t>((*index)[1].integer) % 3};
        sim.store().addRow(statisticsTable, host, eapolStatistics(sessions, (*index)[0].octets));
        sim.store().addRow(diagnosticsTable, host, authenticatorDiagnostics(sessions));
    }
}

}  // namespace

void declareMonitoring(SwitchSim& sim)
{
    declareEtherLike(sim);
    declareDot1xHostCounters(sim);

    const ScalarDecl scalars[] = {
        {"1.3.6.1.2.1.16.19.1", "probeCapabilities", syntax::octets({0, 4}), Access::ReadOnly,
         Value::Octets(kProbeCapabilities)},
        {"1.3.6.1.2.1.16.19.2", "probeSoftwareRev", syntax::displayString(15), Access::ReadOnly,
         Value::Octets("1.00.010")},
        {oids::kProbeResetControl, "probeResetControl", syntax::enumeration({1, 2, 3}), Access::ReadWrite,
         Value::Integer(1)},  // running
        {"1.3.6.1.4.1.58126.12.11.1.1", "equipmentCapacity", syntax::displayString(255), Access::ReadOnly,
         Value::Octets("Fan, Redundant Power")},
        {"1.3.6.1.4.1.58126.12.11.1.9.5", "unitTopology", syntax::enumeration({1, 2, 3, 4, 5}), Access::ReadOnly,
         Value::Integer(1)},  // stand-alone
    };
    sim.store().declare(scalars);
}

}  // namespace ksw::sim
