// The AAA tables: login and enable method lists (each with its "default" list, which stays),
// server groups (the built-in TACACS, XTACACS, TACACS+ and RADIUS groups stay) whose eight slots
// show their members, the servers by address and protocol, and the control table whose rows are
// the groups' members.

#include <optional>

#include "aaa_objects.h"
#include "switch_sim.h"

namespace ksw::sim {

// Control rows are indexed by the group's name index, four address octets and a protocol, so a
// group's rows form one run that starts at lower_bound(group). The loop ends at the first row
// without that prefix. Only rows exactly five longer than the group index are kept, and each one
// contributes its tail. Example: group {1,120} with row {1,120,10,90,90,30,3} yields
// {10,90,90,30,3}. The result is empty if the control table is not declared.
std::vector<Oid> aaa::MembersOf(ObjectStore& store, const Oid& group)
{
    std::vector<Oid> members;
    const TableDef* control = store.table(oidOf(kServerControlEntry));
    if (!control) return members;
    for (auto row = control->rows.lower_bound(group); row != control->rows.end() && startsWith(*row, group); ++row)
        if (row->size() == group.size() + 5) members.emplace_back(row->begin() + static_cast<long>(group.size()), row->end());
    return members;
}

// The index is length-prefixed octets, e.g. "ab" becomes {2,97,98}. This is the form used by the
// octets index parts of these tables.
Oid aaa::NameIndex(const std::string& name)
{
    Oid index = {static_cast<uint32_t>(name.size())};
    for (unsigned char c : name) index.push_back(c);
    return index;
}

namespace {

// Method-list and group names are 1 to 15 octets long.
constexpr int kNameLength = 15;
const char* const kDefaultList = "default";

// Four methods, each a type and the server group it names when the type is server-group(5).
TableDecl methodList(const char* entry, const char* name, std::initializer_list<int64_t> types)
{
    const Syntax type = syntax::enumeration(types);
    const Syntax group = syntax::displayString(kNameLength);
    const Value unset = Value::Integer(9);  // other
    // Rows are indexed by the list name. Each method pair's type column defaults to 9 and its
    // group column to the empty string.
    return {entry, name, {IndexPart::octets(1, kNameLength)},
            {
                {2, "Method1 Type", type, Access::ReadCreate, unset},
                {3, "Method1 Server Group", group, Access::ReadCreate, Value::Octets("")},
                {4, "Method2 Type", type, Access::ReadCreate, unset},
                {5, "Method2 Server Group", group, Access::ReadCreate, Value::Octets("")},
                {6, "Method3 Type", type, Access::ReadCreate, unset},
                {7, "Method3 Server Group", group, Access::ReadCreate, Value::Octets("")},
                {8, "Method4 Type", type, Access::ReadCreate, unset},
                {9, "Method4 Server Group", group, Access::ReadCreate, Value::Octets("")},
                {10, "Row Status", syntax::rowStatus(), Access::ReadCreate},
            }};
}

// Only method 1 of the "default" row is set, to localMethod; the other columns take their declared
// defaults. The row is marked permanent so it stays.
void declareMethodList(ObjectStore& store, const TableDecl& decl, int64_t localMethod)
{
    TableDef& table = store.declare(decl);
    const Oid row = aaa::NameIndex(kDefaultList);
    store.addRow(table, row, {{2, Value::Integer(localMethod)}});
    table.permanentRows.insert(row);
}

// A group's members are the control table's rows under its name, in index order; slot k shows
// the k-th, an empty slot 0.0.0.0 and none.
std::optional<Oid> memberInSlot(SwitchSim* sim, const Oid& group, int slot)
{
    // Slots are 1-based. Example: with two members, slot 2 yields the second member and slot 3
    // yields nullopt.
    const std::vector<Oid> members = aaa::MembersOf(sim->store(), group);
    if (static_cast<size_t>(slot) > members.size()) return std::nullopt;
    return members[static_cast<size_t>(slot - 1)];
}

Generator slotAddress(SwitchSim* sim, int slot)
{
    // The value is computed on every read from the control table, so a slot follows adds and
    // deletes there without anything being stored in the group row.
    return [sim, slot](const Oid& group) {
        std::string octets(4, '\0');
        if (const auto server = memberInSlot(sim, group, slot))
            for (size_t i = 0; i < 4; ++i) octets[i] = static_cast<char>((*server)[i]);
        return Value::IpAddress(octets);
    };
}

Generator slotProtocol(SwitchSim* sim, int slot)
{
    return [sim, slot](const Oid& group) {
        const auto server = memberInSlot(sim, group, slot);
        // The fifth element of the tail is the protocol.
        return Value::Integer(server ? (*server)[4] : aaa::kSlotProtocolNone);
    };
}

TableDecl serverGroups(SwitchSim& sim)
{
    TableDecl decl{aaa::kServerGroupEntry, "Server Group", {IndexPart::octets(1, kNameLength)}, {}};
    // Each slot from 1 to kGroupSlots gets an address column and a protocol column. Both are
    // read-only and generated, and they capture &sim, so the simulator must outlive the store.
    for (int slot = 1; slot <= static_cast<int>(aaa::kGroupSlots); ++slot) {
        decl.columns.push_back({aaa::SlotAddressColumn(slot), "Server Address", syntax::ipAddress(), Access::ReadOnly,
                                {}, slotAddress(&sim, slot)});
        decl.columns.push_back({aaa::SlotProtocolColumn(slot), "Server Protocol", syntax::enumeration({1, 2, 3, 4, 5, 6}),
                                Access::ReadOnly, {}, slotProtocol(&sim, slot)});
    }
    decl.columns.push_back({aaa::kGroupRowStatus, "Row Status", syntax::rowStatus(), Access::ReadCreate});
    return decl;
}

}  // namespace

void declareAaa(SwitchSim& sim)
{
    ObjectStore& store = sim.store();
    // The two enumerations differ: login lists accept 6 but not 7, and enable lists accept 7 but
    // not 6. Each list's "default" row starts on its own local method.
    declareMethodList(store, methodList(aaa::kLoginMethodListEntry, "Login Method List", {1, 2, 3, 4, 5, 6, 8, 9}),
                      6);  // local
    declareMethodList(store, methodList(aaa::kEnableMethodListEntry, "Enable Method List", {1, 2, 3, 4, 5, 7, 8, 9}),
                      7);  // local-enable

    TableDef& groups = store.declare(serverGroups(sim));
    // The built-in groups are created with no members and marked permanent.
    for (const aaa::BuiltInGroup& builtIn : aaa::kBuiltInGroups) {
        store.addRow(groups, aaa::NameIndex(builtIn.name));
        groups.permanentRows.insert(aaa::NameIndex(builtIn.name));
    }

    const TableDecl servers = {
        aaa::kServerEntry, "Server", {IndexPart::ipAddress(), IndexPart::integer(1, 4)},
        {
            {3, "Server Auth Port", syntax::integer({1, 65535}), Access::ReadCreate, Value::Integer(49)},
            {4, "Server Auth Key", syntax::displayString(254), Access::ReadCreate, Value::Octets("")},
            {5, "Server Timeout", syntax::integer({1, 255}), Access::ReadCreate, Value::Integer(5)},
            {6, "Server Retry Count", syntax::integer({1, 255}), Access::ReadCreate, Value::Integer(2)},
            {aaa::kServerRowStatus, "Server Row Status", syntax::rowStatus(), Access::ReadCreate},
        },
    };
    TableDef& serverTable = store.declare(servers);
    store.addRow(serverTable, {10, 90, 90, 30, 3}, {{4, Value::Octets("secret30")}});  // TACACS-plus
    store.addRow(serverTable, {10, 90, 90, 31, 1}, {{6, Value::Integer(3)}});             // TACACS

    const TableDecl control = {
        aaa::kServerControlEntry, "Server Control",
        {IndexPart::octets(1, kNameLength), IndexPart::ipAddress(), IndexPart::integer(1, 4)},
        {{aaa::kControlOperation, "Server Row State", syntax::addDeleteStatus(), Access::ReadCreate}},
    };
    store.declare(control);
}

}  // namespace ksw::sim
