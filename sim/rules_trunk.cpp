// Trunk groups as the switch keeps them: a group made with createAndGo waits, disabled, until it
// is enabled; every group has two to eight members with its master port among them, and a port
// belongs to one group at most. One made with createAndWait reads notReady until it has them.

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr size_t kMostMembers = 8;
constexpr size_t kFewestMembers = 2;

}  // namespace

void declareTrunkRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid entry = oidOf(oids::kTrunkEntry);
    auto cell = [entry](uint32_t column, const Oid& row) { return concat(concat(entry, {column}), row); };

    sim.behaviour().afterSet("trunk-created-disabled", concat(entry, {oids::kTrunkState}),
                             [s](const AppliedVarbind& vb) {
                                 if (vb.value.integer == rowstatus::CreateAndGo)
                                     s->store().store(vb.instance, Value::Integer(rowstatus::NotInService));
                             });

    // A group made with createAndWait reads notReady until it has its members and master port.
    if (sim.behaviour().enabled("trunk-members"))
        if (TableDef* table = sim.store().table(entry))
            table->ready = [](const TableDef::ColumnValue& column) {
                const auto master = column(oids::kTrunkMasterPort);
                const auto members = column(oids::kTrunkMemberPorts);
                const size_t count = members ? portsOfList(members->octets).size() : 0;
                return master && count >= kFewestMembers && count <= kMostMembers &&
                       portListHas(members->octets, static_cast<int>(master->integer));
            };

    sim.behaviour().onSet("trunk-members", entry, [s, entry, cell](const Oid& instance, const Value&,
                                                                   const PendingValues& set) {
        if (instance.size() <= entry.size() + 1) return ErrorStatus::NoError;
        const Oid row = tailAfter(instance, entry.size() + 1);
        const auto state = set.after(cell(oids::kTrunkState, row));
        // A group on its way out, or made to be filled in later, is not held to the rules yet.
        if (!state || state->integer == rowstatus::Destroy || state->integer == rowstatus::CreateAndWait ||
            state->integer == rowstatus::NotReady)
            return ErrorStatus::NoError;
        const auto master = set.after(cell(oids::kTrunkMasterPort, row));
        const auto members = set.after(cell(oids::kTrunkMemberPorts, row));
        const std::vector<int> ports = members ? portsOfList(members->octets) : std::vector<int>{};
        if (ports.size() < kFewestMembers || ports.size() > kMostMembers) return ErrorStatus::InconsistentValue;
        if (!master || !portListHas(members->octets, static_cast<int>(master->integer)))
            return ErrorStatus::InconsistentValue;
        const TableDef* table = s->store().table(entry);
        for (const Oid& other : table ? table->rows : std::set<Oid>{}) {
            if (other == row) continue;
            const auto otherState = set.after(cell(oids::kTrunkState, other));
            if (otherState && otherState->integer == rowstatus::Destroy) continue;
            const auto otherMembers = set.after(cell(oids::kTrunkMemberPorts, other));
            for (int port : ports)
                if (otherMembers && portListHas(otherMembers->octets, port)) return ErrorStatus::InconsistentValue;
        }
        return ErrorStatus::NoError;
    });
}

}  // namespace ksw::sim
