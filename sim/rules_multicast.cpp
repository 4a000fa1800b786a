// Multicast forwarding as a switch keeps it: a handful of multicast VLANs with well-formed
// profile lists, no port both static and forbidden, and per-VLAN rows that come and go with the
// static VLANs.

#include <set>

#include "behaviour.h"
#include "mib_oids.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr size_t kMaxMulticastVlans = 5;
constexpr uint32_t kMulticastVlanProfiles = 12;
constexpr uint32_t kMulticastVlanStatus = 13;
constexpr int kMaxProfileId = 255;

// "1,3,200": numbers 0 to 255 separated by single commas; the empty list too.
bool isProfileIdList(const std::string& text)
{
    if (text.empty()) return true;
    int value = 0;
    int digits = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',') {
            if (digits == 0) return false;
            value = 0;
            digits = 0;
        } else if (text[i] >= '0' && text[i] <= '9' && digits < 3) {
            value = value * 10 + (text[i] - '0');
            ++digits;
            if (value > kMaxProfileId) return false;
        } else {
            return false;
        }
    }
    return true;
}

uint32_t columnOf(const Oid& instance, const Oid& entry)
{
    return instance.size() > entry.size() ? instance[entry.size()] : 0;
}

// A table whose rows hold a static and a forbidden port list that must not share a port.
struct StaticAndForbidden {
    const char* entry;
    uint32_t staticColumn;
    uint32_t forbiddenColumn;
};

constexpr StaticAndForbidden kStaticAndForbidden[] = {
    {oids::kIgmpRouterPortsEntry, 3, 5},
    {oids::kMldRouterPortsEntry, 2, 4},
    {oids::kForwardAllEntry, oids::kForwardStaticPorts, oids::kForwardForbiddenPorts},
    {oids::kForwardUnregisteredEntry, oids::kForwardStaticPorts, oids::kForwardForbiddenPorts},
    {oids::kStaticMulticastEntry, 3, 4},
};

// Tables with one row per static VLAN.
constexpr const char* kPerVlanTables[] = {
    oids::kIgmpRouterPortsEntry,
    oids::kMldRouterPortsEntry,
    oids::kForwardAllEntry,
    oids::kForwardUnregisteredEntry,
};

}  // namespace

void declareMulticastRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid vlans = oidOf(oids::kMulticastVlanEntry);
    sim.behaviour().onSet("multicast-vlans", vlans, [s, vlans](const Oid& instance, const Value& value,
                                                              const PendingValues& set) {
        const uint32_t column = columnOf(instance, vlans);
        if (column == kMulticastVlanProfiles && !isProfileIdList(value.octets)) return ErrorStatus::WrongValue;
        if (column != kMulticastVlanStatus) return ErrorStatus::NoError;
        if (value.integer != rowstatus::CreateAndGo && value.integer != rowstatus::CreateAndWait)
            return ErrorStatus::NoError;
        // The rows there are, and those this set creates.
        const TableDef* table = s->store().table(vlans);
        std::set<Oid> rows = table->rows;
        for (const Oid& written : set.writtenUnder(concat(vlans, {kMulticastVlanStatus}))) {
            const auto status = set.after(written);
            if (status && (status->integer == rowstatus::CreateAndGo || status->integer == rowstatus::CreateAndWait))
                rows.insert(tailAfter(written, vlans.size() + 1));
        }
        return rows.size() > kMaxMulticastVlans ? ErrorStatus::ResourceUnavailable : ErrorStatus::NoError;
    });

    for (const StaticAndForbidden& t : kStaticAndForbidden) {
        const Oid entry = oidOf(t.entry);
        sim.behaviour().onSet("static-forbidden", entry, [entry, t](const Oid& instance, const Value&,
                                                                     const PendingValues& set) {
            const uint32_t column = columnOf(instance, entry);
            if (column != t.staticColumn && column != t.forbiddenColumn) return ErrorStatus::NoError;
            const Oid row = tailAfter(instance, entry.size() + 1);
            auto ports = [&](uint32_t c) {
                const auto value = set.after(concat(concat(entry, {c}), row));
                return value ? value->octets : std::string();
            };
            const std::string statics = ports(t.staticColumn);
            const std::string forbidden = ports(t.forbiddenColumn);
            for (size_t i = 0; i < statics.size() && i < forbidden.size(); ++i)
                if (static_cast<unsigned char>(statics[i]) & static_cast<unsigned char>(forbidden[i]))
                    return ErrorStatus::InconsistentValue;
            return ErrorStatus::NoError;
        });
    }

    // Not an action after a set: the rows follow the VLANs however they come and go (a set, its
    // undo, a state file loaded).
    if (sim.behaviour().enabled("vlan-rows")) {
        TableDef* vlans = sim.store().table(oidOf(oids::kVlanStaticEntry));
        for (const char* entry : kPerVlanTables) {
            TableDef* table = sim.store().table(oidOf(entry));
            if (!vlans || !table) continue;
            vlans->followers.push_back(table);
            table->leader = vlans;
        }
    }
}

}  // namespace ksw::sim
