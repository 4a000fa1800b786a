// Port mirroring as the switch allows it: the target port, where the copies go out, can be
// neither a port it copies nor a member of an enabled trunk group, whichever is set first.

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

bool enabledTrunkHas(const PendingValues& set, const Oid& entry, const Oid& row, int port)
{
    const auto state = set.after(concat(concat(entry, {oids::kTrunkState}), row));
    const auto members = set.after(concat(concat(entry, {oids::kTrunkMemberPorts}), row));
    return state && state->integer == rowstatus::Active && members && portListHas(members->octets, port);
}

}  // namespace

void declareMirrorRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid entry = oidOf(oids::kTrunkEntry);
    const Oid target = concat(oidOf(oids::kMirrorTargetPort), {0});
    sim.behaviour().onSet("mirror-target", oidOf(oids::kMirror), [s, entry, target](const Oid&, const Value&,
                                                                                     const PendingValues& set) {
        const auto written = set.after(target);
        const int port = written ? static_cast<int>(written->integer) : 0;
        if (port == 0) return ErrorStatus::NoError;  // no target chosen
        for (const char* sources : {oids::kMirrorSourceIngress, oids::kMirrorSourceEgress}) {
            const auto list = set.after(concat(oidOf(sources), {0}));
            if (list && portListHas(list->octets, port)) return ErrorStatus::InconsistentValue;
        }
        const TableDef* trunks = s->store().table(entry);
        for (const Oid& row : trunks ? trunks->rows : std::set<Oid>{})
            if (enabledTrunkHas(set, entry, row, port)) return ErrorStatus::InconsistentValue;
        return ErrorStatus::NoError;
    });
    // The other way round: a trunk enabled with the target among its members.
    sim.behaviour().onSet("mirror-target", entry, [entry, target](const Oid& instance, const Value&,
                                                                 const PendingValues& set) {
        const uint32_t column = instance.size() > entry.size() ? instance[entry.size()] : 0;
        if (column != oids::kTrunkState && column != oids::kTrunkMemberPorts) return ErrorStatus::NoError;
        const auto written = set.after(target);
        const int port = written ? static_cast<int>(written->integer) : 0;
        if (port == 0) return ErrorStatus::NoError;
        return enabledTrunkHas(set, entry, tailAfter(instance, entry.size() + 1), port) ? ErrorStatus::InconsistentValue
                                                                                       : ErrorStatus::NoError;
    });
}

}  // namespace ksw::sim
