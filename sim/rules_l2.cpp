// Switch-wide layer-2 settings as the switch acts on them: the web and telnet servers listen on
// their TCP port only while they run, and take a moment to start or stop after their state
// changes; clearing all statistics is an action that reads back idle.

#include <memory>

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr uint64_t kServiceSettleMs = 500;
constexpr int64_t kCleanNormal = 1;
constexpr int64_t kCleanActive = 2;

struct Service {
    const char* name;
    const char* stateOid;
    const char* portOid;
    int64_t enabled;  // the state's "enabled" value: web 1, telnet 3
};

constexpr Service kServices[] = {
    {"web", oids::kWebState, oids::kWebPort, 1},
    {"telnet", oids::kTelnetState, oids::kTelnetPort, 3},
};

}  // namespace

void declareLayer2Rules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    for (const Service& service : kServices) {
        const Oid state = concat(oidOf(service.stateOid), {0});
        const std::string timer = std::string("service-settle/") + service.name;
        auto settling = std::make_shared<bool>(false);
        const int64_t enabled = service.enabled;

        sim.behaviour().servedWhile("service-port", oidOf(service.portOid), [s, state, settling, enabled](const Oid&) {
            const auto value = s->store().read(state);
            return !*settling && value && value->integer == enabled;
        });
        sim.behaviour().afterSet("service-port", oidOf(service.stateOid), [s, timer, settling](const AppliedVarbind& vb) {
            if (vb.before && *vb.before == vb.value) return;
            *settling = true;
            s->at(s->nowMs() + kServiceSettleMs, timer, [settling] { *settling = false; });
        });
        // A port can be set only while its service is (or is being) enabled.
        sim.behaviour().onSet("service-port", oidOf(service.portOid),
                              [state, enabled](const Oid&, const Value&, const PendingValues& set) {
                                  const auto value = set.after(state);
                                  return value && value->integer == enabled ? ErrorStatus::NoError
                                                                            : ErrorStatus::InconsistentValue;
                              });
    }

    sim.behaviour().afterSet("clean-all-counters", oidOf(oids::kCleanAllCounters), [s](const AppliedVarbind& vb) {
        if (vb.value.integer != kCleanActive) return;
        for (int port = 1; port <= s->model().ports; ++port) s->ports().clearCounters(port);
        s->store().store(vb.instance, Value::Integer(kCleanNormal));
    });
}

}  // namespace ksw::sim
