// VLANs as a switch keeps them consistent: a forbidden port cannot also be an egress port (RFC
// 4363); the switch sends untagged only on a VLAN's egress ports, so untagged ports written are
// egress ports and a port that leaves the egress ports leaves the untagged ports too; the current
// VLAN table holds the static VLANs in use; a port's PVID names a VLAN that exists. Static
// addresses are of their table's kind on a VLAN that exists. And the guest VLAN's delete action,
// which clears it and reads back idle.

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr uint32_t kEgress = 2;
constexpr uint32_t kForbidden = 3;
constexpr uint32_t kUntagged = 4;
constexpr uint32_t kRowStatus = 5;
constexpr uint32_t kPvid = 1;
constexpr uint32_t kDefaultVlan = 1;
constexpr uint32_t kCurrentTimeMark = 0;  // every current row is listed at time mark 0
constexpr uint32_t kCreationTime = 7;
constexpr int64_t kStaticInvalid = 2;     // a static address's status that removes it
constexpr int64_t kGuestDeleteIdle = 1;   // none
constexpr int64_t kGuestDeleteStart = 2;  // start

// Octets of `a` that are set where `b` is clear; port lists of different lengths compare as if
// the shorter one went on with zeros.
bool anyOutside(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size(); ++i) {
        const auto mask = static_cast<unsigned char>(i < b.size() ? b[i] : 0);
        if (static_cast<unsigned char>(a[i]) & ~mask) return true;
    }
    return false;
}

bool anyShared(const std::string& a, const std::string& b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (static_cast<unsigned char>(a[i]) & static_cast<unsigned char>(b[i])) return true;
    return false;
}

Oid staticCell(uint32_t column, uint32_t vlan)
{
    return concat(oidOf(oids::kVlanStaticEntry), {column, vlan});
}

void declareMembership(SwitchSim& sim)
{
    const Oid entry = oidOf(oids::kVlanStaticEntry);
    sim.behaviour().onSet("vlan-membership", entry, [entry](const Oid& instance, const Value&, const PendingValues& set) {
        const uint32_t column = instance.size() > entry.size() ? instance[entry.size()] : 0;
        if (column != kEgress && column != kForbidden && column != kUntagged) return ErrorStatus::NoError;
        const Oid row = tailAfter(instance, entry.size() + 1);
        auto cell = [&](uint32_t c) { return concat(concat(entry, {c}), row); };
        const auto status = set.after(cell(kRowStatus));
        if (status && status->integer == rowstatus::Destroy) return ErrorStatus::NoError;
        auto ports = [&](uint32_t c) {
            const auto value = set.after(cell(c));
            return value ? value->octets : std::string();
        };
        const std::string egress = ports(kEgress);
        // Untagged ports are checked where they are written; egress ports written alone take the
        // untagged ports with them (below).
        const bool untaggedFit = !set.writes(cell(kUntagged)) || !anyOutside(ports(kUntagged), egress);
        const bool consistent = untaggedFit && !anyShared(egress, ports(kForbidden));
        return consistent ? ErrorStatus::NoError : ErrorStatus::InconsistentValue;
    });
    SwitchSim* s = &sim;
    sim.behaviour().afterSet("vlan-membership", concat(entry, {kEgress}), [s, entry](const AppliedVarbind& vb) {
        const Oid untagged = concat(concat(entry, {kUntagged}), tailAfter(vb.instance, entry.size() + 1));
        const auto current = s->store().read(untagged);
        if (!current) return;
        std::string kept = current->octets;
        for (size_t i = 0; i < kept.size(); ++i)
            kept[i] = static_cast<char>(kept[i] & (i < vb.value.octets.size() ? vb.value.octets[i] : 0));
        if (kept != current->octets) s->store().store(untagged, Value::Octets(kept));
    });
}

// A static unicast address is a unicast MAC address and a static multicast one a group address
// (RFC 4363; otherwise the entry can never exist: noCreation), each on a VLAN that exists, or
// that the same set creates (else inconsistentName: it could exist once the VLAN does).
void declareStaticAddresses(SwitchSim& sim)
{
    struct StaticTable {
        const char* entry;
        uint32_t status;
        bool multicast;
    };
    for (const StaticTable table : {StaticTable{oids::kStaticUnicastEntry, 4, false},
                                    StaticTable{oids::kStaticMulticastEntry, 5, true}}) {
        const Oid entry = oidOf(table.entry);
        sim.behaviour().onSet("static-addresses", entry, [entry, table](const Oid& instance, const Value&,
                                                                        const PendingValues& set) {
            const Oid row = tailAfter(instance, entry.size() + 1);  // VID, six address arcs, receive port
            if (row.size() != 8) return ErrorStatus::NoCreation;
            if (((row[1] & 1) != 0) != table.multicast) return ErrorStatus::NoCreation;
            const auto status = set.after(concat(concat(entry, {table.status}), row));
            if (status && status->integer == kStaticInvalid) return ErrorStatus::NoError;  // it may always go
            const auto vlan = set.after(staticCell(kRowStatus, row[0]));
            if (!vlan || vlan->integer == rowstatus::Destroy) return ErrorStatus::InconsistentName;
            return ErrorStatus::NoError;
        });
    }
}

// A VLAN is current while its static row is active: rows come with their creation time, and
// every row that goes counts as a delete.
void syncCurrentVlans(SwitchSim& sim)
{
    ObjectStore& store = sim.store();
    TableDef* staticTable = store.table(oidOf(oids::kVlanStaticEntry));
    TableDef* current = store.table(oidOf(oids::kVlanCurrentEntry));
    if (!staticTable || !current) return;
    std::set<Oid> active;
    for (const Oid& row : staticTable->rows) {
        const auto status = store.read(staticCell(kRowStatus, row.at(0)));
        if (status && status->integer == rowstatus::Active) active.insert({kCurrentTimeMark, row.at(0)});
    }
    int deleted = 0;
    for (const Oid& row : std::set<Oid>(current->rows))
        if (!active.count(row)) {
            store.removeRow(*current, row);
            ++deleted;
        }
    for (const Oid& row : active)
        if (!current->rows.count(row))
            store.addRow(*current, row, {{kCreationTime, Value::TimeTicks(sim.nowMs() / 10)}});
    if (deleted == 0) return;
    const Oid counter = concat(oidOf(oids::kVlanNumDeletes), {0});
    const uint64_t before = store.read(counter).value_or(Value::Counter32(0)).number;
    store.store(counter, Value::Counter32(before + static_cast<uint64_t>(deleted)));
}

void declareCurrentVlans(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    sim.behaviour().afterSet("vlan-current", oidOf(oids::kVlanStaticEntry),
                             [s](const AppliedVarbind&) { syncCurrentVlans(*s); });
    sim.behaviour().afterLoad("vlan-current", [s] { syncCurrentVlans(*s); });
}

void declarePvidRule(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid pvid = concat(oidOf(oids::kPortVlanEntry), {kPvid});
    sim.behaviour().onSet("vlan-pvid", pvid, [](const Oid&, const Value& value, const PendingValues& set) {
        const auto status = set.after(staticCell(kRowStatus, static_cast<uint32_t>(value.number)));
        const bool exists = status && status->integer != rowstatus::Destroy;
        return exists ? ErrorStatus::NoError : ErrorStatus::InconsistentValue;
    });
    // The ports of a VLAN that goes fall back to the default VLAN, which cannot go.
    sim.behaviour().afterSet("vlan-pvid", concat(oidOf(oids::kVlanStaticEntry), {kRowStatus}),
                             [s, pvid](const AppliedVarbind& vb) {
                                 if (vb.value.integer != rowstatus::Destroy || vb.instance.empty()) return;
                                 const uint64_t vlan = vb.instance.back();
                                 TableDef* ports = s->store().table(oidOf(oids::kPortVlanEntry));
                                 if (!ports) return;
                                 for (const Oid& port : ports->rows) {
                                     const Oid cell = concat(pvid, port);
                                     const auto current = s->store().read(cell);
                                     if (current && current->number == vlan)
                                         s->store().store(cell, Value::Gauge32(kDefaultVlan));
                                 }
                             });
}

void declareGuestVlanDelete(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid guest = oidOf(oids::kGuestVlan);
    sim.behaviour().afterSet("guest-vlan-delete", concat(guest, {3}), [s, guest](const AppliedVarbind& vb) {
        if (vb.value.integer != kGuestDeleteStart) return;
        s->store().store(concat(guest, {1, 0}), Value::Octets(""));
        s->store().store(concat(guest, {2, 0}), Value::Octets(std::string(4, '\0')));
        s->store().store(vb.instance, Value::Integer(kGuestDeleteIdle));
    });
}

}  // namespace

void declareVlanRules(SwitchSim& sim)
{
    declareMembership(sim);
    declareStaticAddresses(sim);
    declareCurrentVlans(sim);
    declarePvidRule(sim);
    declareGuestVlanDelete(sim);
}

}  // namespace ksw::sim
