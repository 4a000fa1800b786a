// Server groups as a switch keeps them: a server joins a group (add) or leaves it (delete)
// through the control table, whose rows are the groups' members. The group and the server must
// exist, a group holds eight servers, and only a member can leave. A group or server that is
// destroyed takes its memberships with it.

#include <optional>

#include "aaa_objects.h"
#include "behaviour.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

Oid statusCell(const char* entry, uint32_t column, const Oid& row)
{
    return concat(concat(oidOf(entry), {column}), row);
}

// A control row's index: the group's name (length and characters), then the server's address
// and protocol, which index the server table.
struct Membership {
    Oid group;
    Oid server;
};

std::optional<Membership> membershipOf(const Oid& controlRow)
{
    if (controlRow.empty() || controlRow.size() != 1 + controlRow[0] + 5) return std::nullopt;
    const auto serverStart = controlRow.begin() + 1 + static_cast<long>(controlRow[0]);
    return Membership{Oid(controlRow.begin(), serverStart), Oid(serverStart, controlRow.end())};
}

void removeMemberships(ObjectStore& store, const std::function<bool(const Membership&)>& matches)
{
    TableDef* control = store.table(oidOf(aaa::kServerControlEntry));
    if (!control) return;
    const std::set<Oid> rows = control->rows;
    for (const Oid& row : rows)
        if (const auto m = membershipOf(row); m && matches(*m)) store.removeRow(*control, row);
}

}  // namespace

void declareAaaRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid operation = concat(oidOf(aaa::kServerControlEntry), {aaa::kControlOperation});

    sim.behaviour().onSet("aaa-server-groups", operation, [s, operation](const Oid& instance, const Value& value,
                                                                            const PendingValues& set) {
        const auto m = membershipOf(tailAfter(instance, operation.size()));
        if (!m) return ErrorStatus::NoCreation;
        const bool member = s->store().read(instance).has_value();
        if (value.integer == aaa::kControlDelete) return member ? ErrorStatus::NoError : ErrorStatus::InconsistentValue;
        if (!set.after(statusCell(aaa::kServerGroupEntry, aaa::kGroupRowStatus, m->group)) ||
            !set.after(statusCell(aaa::kServerEntry, aaa::kServerRowStatus, m->server)))
            return ErrorStatus::InconsistentValue;
        if (member) return ErrorStatus::NoError;
        return aaa::MembersOf(s->store(), m->group).size() < aaa::kGroupSlots ? ErrorStatus::NoError
                                                                               : ErrorStatus::ResourceUnavailable;
    });

    // A destroyed group or server leaves no member behind.
    const Oid groupStatus = concat(oidOf(aaa::kServerGroupEntry), {aaa::kGroupRowStatus});
    sim.behaviour().afterSet("aaa-server-groups", groupStatus, [s, groupStatus](const AppliedVarbind& vb) {
        if (vb.value.integer != rowstatus::Destroy) return;
        const Oid group = tailAfter(vb.instance, groupStatus.size());
        removeMemberships(s->store(), [&](const Membership& m) { return m.group == group; });
    });
    const Oid serverStatus = concat(oidOf(aaa::kServerEntry), {aaa::kServerRowStatus});
    sim.behaviour().afterSet("aaa-server-groups", serverStatus, [s, serverStatus](const AppliedVarbind& vb) {
        if (vb.value.integer != rowstatus::Destroy) return;
        const Oid server = tailAfter(vb.instance, serverStatus.size());
        removeMemberships(s->store(), [&](const Membership& m) { return m.server == server; });
    });
}

}  // namespace ksw::sim
