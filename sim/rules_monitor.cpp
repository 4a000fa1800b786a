// Counters as the switch keeps them: PAUSE frames and unknown MAC-control opcodes follow each
// port's traffic, clearing a port's counters clears these too, and restarting the probe zeroes
// every counter of the switch.

#include <memory>
#include <utility>
#include <vector>

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr uint64_t kCountEveryMs = 1000;
constexpr uint64_t kFramesPerPause = 4096;  // each way, while PAUSE is on
constexpr uint64_t kFramesPerUnknownOpcode = uint64_t{1} << 20;
constexpr int64_t kPauseXmitAndRcv = 4;
constexpr int64_t kClearStart = 2;
constexpr int64_t kProbeRunning = 1;
constexpr int64_t kProbeWarmBoot = 2;
constexpr int64_t kProbeColdBoot = 3;

uint64_t framesIn(const Traffic& t)
{
    return t.inUcast + t.inMulticast + t.inBroadcast;
}

uint64_t framesOut(const Traffic& t)
{
    return t.outUcast + t.outMulticast + t.outBroadcast;
}

// The EtherLike-MIB counters of every port, counted from the port's frames.
class MacControlCounters {
public:
    explicit MacControlCounters(SwitchSim& sim)
        : sim_(sim),
          unknownOpcodes_(concat(oidOf(oids::kDot3ControlEntry), {oids::kDot3ControlInUnknownOpcodes})),
          pauseAdmin_(concat(oidOf(oids::kDot3PauseEntry), {oids::kDot3PauseAdminMode})),
          inPause_(concat(oidOf(oids::kDot3PauseEntry), {oids::kDot3InPauseFrames})),
          outPause_(concat(oidOf(oids::kDot3PauseEntry), {oids::kDot3OutPauseFrames})),
          counted_(static_cast<size_t>(sim.model().ports))
    {
    }

    // Adds what the frames since the last count stand for.
    void count()
    {
        for (int port = 1; port <= sim_.model().ports; ++port) {
            const Traffic traffic = sim_.ports().traffic(port);
            const uint64_t in = framesIn(traffic), out = framesOut(traffic);
            auto& [countedIn, countedOut] = counted_[static_cast<size_t>(port - 1)];
            if (in < countedIn || out < countedOut) countedIn = countedOut = 0;  // the traffic was cleared
            add(unknownOpcodes_, port, in / kFramesPerUnknownOpcode - countedIn / kFramesPerUnknownOpcode);
            if (integerAt(pauseAdmin_, port) == kPauseXmitAndRcv) {
                add(inPause_, port, in / kFramesPerPause - countedIn / kFramesPerPause);
                add(outPause_, port, out / kFramesPerPause - countedOut / kFramesPerPause);
            }
            countedIn = in;
            countedOut = out;
        }
    }

    // The port's counters start again from zero, counting the frames from now on.
    void zero(int port)
    {
        if (port < 1 || port > sim_.model().ports) return;
        for (const Oid* column : {&unknownOpcodes_, &inPause_, &outPause_})
            sim_.store().store(at(*column, port), Value::Counter32(0));
        const Traffic traffic = sim_.ports().traffic(port);
        counted_[static_cast<size_t>(port - 1)] = {framesIn(traffic), framesOut(traffic)};
    }

private:
    static Oid at(const Oid& column, int port) { return concat(column, {static_cast<uint32_t>(port)}); }

    int64_t integerAt(const Oid& column, int port) const
    {
        const auto value = sim_.store().read(at(column, port));
        return value ? value->integer : 0;
    }

    void add(const Oid& column, int port, uint64_t count)
    {
        if (count == 0) return;
        const auto value = sim_.store().read(at(column, port));
        sim_.store().store(at(column, port), Value::Counter32((value ? value->number : 0) + count));
    }

    SwitchSim& sim_;
    const Oid unknownOpcodes_, pauseAdmin_, inPause_, outPause_;
    std::vector<std::pair<uint64_t, uint64_t>> counted_;  // [port - 1]: frames in and out counted so far
};

void countEverySecond(SwitchSim* sim, std::shared_ptr<MacControlCounters> counters, uint64_t dueMs)
{
    sim->at(dueMs, "pause-frames", [sim, counters] {
        counters->count();
        countEverySecond(sim, counters, sim->nowMs() + kCountEveryMs);
    });
}

void zeroHostCounters(SwitchSim& sim)
{
    for (const char* entry : {oids::kDot1xHostStatsEntry, oids::kDot1xHostDiagEntry}) {
        TableDef* table = sim.store().table(oidOf(entry));
        if (!table) continue;
        for (const ObjectDef* column : table->columns) {
            if (column->syntax.type != Smi::Counter32) continue;  // the last frame's version and source stay
            for (const Oid& row : table->rows) sim.store().store(concat(column->oid, row), Value::Counter32(0));
        }
    }
}

}  // namespace

void declareMonitorRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    auto counters = std::make_shared<MacControlCounters>(sim);
    // From power-on up to now at once, then every simulated second.
    if (sim.behaviour().enabled("pause-frames")) countEverySecond(s, counters, sim.nowMs());

    sim.behaviour().afterSet("port-counter-clear", oidOf(oids::kPortCounterClear), [counters](const AppliedVarbind& vb) {
        if (vb.value.integer == kClearStart && !vb.instance.empty()) counters->zero(static_cast<int>(vb.instance.back()));
    });

    sim.behaviour().afterSet("probe-reset", oidOf(oids::kProbeResetControl), [s, counters](const AppliedVarbind& vb) {
        if (vb.value.integer != kProbeWarmBoot && vb.value.integer != kProbeColdBoot) return;
        for (int port = 1; port <= s->model().ports; ++port) {
            s->ports().clearCounters(port);
            counters->zero(port);
        }
        zeroHostCounters(*s);
        s->store().store(vb.instance, Value::Integer(kProbeRunning));
    });
}

}  // namespace ksw::sim
