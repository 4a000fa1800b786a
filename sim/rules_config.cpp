// Stored configurations as the switch handles them. An action written to a configuration's
// control row is carried out and reads back none(4): "active" loads that configuration, which
// takes a few seconds during which the switch answers nothing, then it is the one in use and
// its information row shows when it was loaded; "apply" saves the running configuration under
// the ID, "delete" removes it, "config-as-bootup-cfg" makes it the one loaded at boot. Actions
// on an ID that holds no configuration are refused (inconsistentValue), "apply" excepted.

#include "behaviour.h"
#include "catalogue_values.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr int64_t kActive = 1;
constexpr int64_t kDelete = 2;
constexpr int64_t kApply = 3;
constexpr int64_t kNone = 4;
constexpr int64_t kBootUp = 5;
constexpr unsigned kInfoUpdateTime = 4;
constexpr uint64_t kLoadingMs = 4000;

uint32_t idOf(const Oid& instance)
{
    return instance.empty() ? 0 : instance.back();
}

}  // namespace

void declareConfigRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid action = oidOf(oids::kConfigCtrlAction);
    auto info = [s] { return s->store().table(oidOf(oids::kConfigInfoEntry)); };
    auto updateTime = [](uint32_t id) { return concat(oidOf(oids::kConfigInfoEntry), {kInfoUpdateTime, id}); };

    sim.behaviour().onSet("config-activate", action, [info](const Oid& instance, const Value& value, const PendingValues&) {
        const TableDef* stored = info();
        const bool held = stored && stored->rows.count({idOf(instance)});
        const bool needsOne = value.integer == kActive || value.integer == kDelete || value.integer == kBootUp;
        return needsOne && !held ? ErrorStatus::InconsistentValue : ErrorStatus::NoError;
    });

    sim.behaviour().afterSet("config-activate", action, [s, info, updateTime](const AppliedVarbind& vb) {
        const uint32_t id = idOf(vb.instance);
        s->store().store(vb.instance, Value::Integer(kNone));
        TableDef* stored = info();
        if (!stored) return;
        switch (vb.value.integer) {
        case kActive:
            s->silenceUntil(s->nowMs() + kLoadingMs);
            s->at(s->nowMs() + kLoadingMs, "config-activate", [s, id, updateTime] {
                s->store().store(oidOf(oids::kConfigCurrentUsed), Value::Integer(id));
                s->store().store(updateTime(id), Value::Octets(clockText(s->nowMs())));
            });
            break;
        case kApply:
            s->store().addRow(*stored, {id});
            s->store().store(updateTime(id), Value::Octets(clockText(s->nowMs())));
            break;
        case kDelete: s->store().removeRow(*stored, {id}); break;
        case kBootUp: s->store().store(oidOf(oids::kConfigBootUp), Value::Integer(id)); break;
        default: break;
        }
    });
}

}  // namespace ksw::sim
