// Server groups as a switch keeps them: a server joins a group (add) or leaves it (delete)
// through the control table, whose rows are the groups' members. The group and the server must
// exist, a group holds eight servers, a built-in group only servers of its own protocol, and only
// a member can leave. A group or server that is destroyed takes its memberships with it. A method
// list names server groups that exist, and a group that a method list names stays.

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

std::optional<uint32_t> protocolOfGroup(const Oid& group)
{
    for (const aaa::BuiltInGroup& builtIn : aaa::kBuiltInGroups)
        if (aaa::NameIndex(builtIn.name) == group) return builtIn.protocol;
    return std::nullopt;
}

// Method k (1 to 4) of a list: its type in column 2k, the group it names in column 2k + 1.
constexpr int kMethods = 4;
constexpr int64_t kMethodServerGroup = 5;
constexpr uint32_t kMethodListStatus = 10;
constexpr uint32_t methodType(int k) { return static_cast<uint32_t>(2 * k); }
constexpr uint32_t methodGroup(int k) { return static_cast<uint32_t>(2 * k + 1); }
constexpr const char* kMethodLists[] = {aaa::kLoginMethodListEntry, aaa::kEnableMethodListEntry};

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
        if (const auto protocol = protocolOfGroup(m->group); protocol && m->server.back() != *protocol)
            return ErrorStatus::InconsistentValue;
        if (member) return ErrorStatus::NoError;
        return aaa::MembersOf(s->store(), m->group).size() < aaa::kGroupSlots ? ErrorStatus::NoError
                                                                               : ErrorStatus::ResourceUnavailable;
    });

    // Method lists and the groups they name.
    for (const char* list : kMethodLists) {
        const Oid entry = oidOf(list);
        sim.behaviour().onSet("aaa-method-groups", entry, [entry](const Oid& instance, const Value&,
                                                                 const PendingValues& set) {
            if (instance.size() <= entry.size() + 1) return ErrorStatus::NoError;
            const uint32_t column = instance[entry.size()];
            const Oid row = tailAfter(instance, entry.size() + 1);
            auto after = [&](uint32_t c) { return set.after(concat(concat(entry, {c}), row)).value_or(Value()); };
            if (after(kMethodListStatus).integer == rowstatus::Destroy) return ErrorStatus::NoError;
            for (int k = 1; k <= kMethods; ++k) {
                if (column != methodType(k) && column != methodGroup(k)) continue;
                if (after(methodType(k)).integer != kMethodServerGroup) return ErrorStatus::NoError;
                const auto group = set.after(statusCell(aaa::kServerGroupEntry, aaa::kGroupRowStatus,
                                                        aaa::NameIndex(after(methodGroup(k)).octets)));
                return group && group->integer != rowstatus::Destroy ? ErrorStatus::NoError
                                                                     : ErrorStatus::InconsistentValue;
            }
            return ErrorStatus::NoError;
        });
    }
    const Oid groupStatusColumn = concat(oidOf(aaa::kServerGroupEntry), {aaa::kGroupRowStatus});
    sim.behaviour().onSet("aaa-method-groups", groupStatusColumn, [s, groupStatusColumn](const Oid& instance,
                                                                                         const Value& value,
                                                                                         const PendingValues& set) {
        if (value.integer != rowstatus::Destroy) return ErrorStatus::NoError;
        const Oid group = tailAfter(instance, groupStatusColumn.size());
        for (const char* list : kMethodLists) {
            const Oid entry = oidOf(list);
            const TableDef* table = s->store().table(entry);
            for (const Oid& row : table ? table->rows : std::set<Oid>{}) {
                auto after = [&](uint32_t c) { return set.after(concat(concat(entry, {c}), row)).value_or(Value()); };
                if (after(kMethodListStatus).integer == rowstatus::Destroy) continue;
                for (int k = 1; k <= kMethods; ++k)
                    if (after(methodType(k)).integer == kMethodServerGroup &&
                        aaa::NameIndex(after(methodGroup(k)).octets) == group)
                        return ErrorStatus::InconsistentValue;
            }
        }
        return ErrorStatus::NoError;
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
