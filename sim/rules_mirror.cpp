// Port mirroring as the switch allows it: the target port, where the copies go out, can be
// neither a port it copies nor a member of an enabled trunk group.

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

void declareMirrorRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    sim.behaviour().onSet("mirror-target", oidOf(oids::kMirror), [s](const Oid&, const Value&, const PendingValues& set) {
        const auto target = set.after(concat(oidOf(oids::kMirrorTargetPort), {0}));
        const int port = target ? static_cast<int>(target->integer) : 0;
        if (port == 0) return ErrorStatus::NoError;  // no target chosen
        for (const char* sources : {oids::kMirrorSourceIngress, oids::kMirrorSourceEgress}) {
            const auto list = set.after(concat(oidOf(sources), {0}));
            if (list && portListHas(list->octets, port)) return ErrorStatus::InconsistentValue;
        }
        const Oid entry = oidOf(oids::kTrunkEntry);
        const TableDef* trunks = s->store().table(entry);
        for (const Oid& row : trunks ? trunks->rows : std::set<Oid>{}) {
            const auto state = s->store().read(concat(concat(entry, {oids::kTrunkState}), row));
            const auto members = s->store().read(concat(concat(entry, {oids::kTrunkMemberPorts}), row));
            if (state && state->integer == rowstatus::Active && members && portListHas(members->octets, port))
                return ErrorStatus::InconsistentValue;
        }
        return ErrorStatus::NoError;
    });
}

}  // namespace ksw::sim
