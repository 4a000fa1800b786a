// The security features as a switch carries them out: bindings enforced through access-profile
// entries of the switch's own, a blocked host released, one learned address deleted by port
// security, the safeguard engine's thresholds kept apart, and MAC-based access's VLAN deleted.

#include <map>
#include <set>

#include "behaviour.h"
#include "mib_oids.h"
#include "security_objects.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

using namespace security;

Oid cellOf(const char* entry, uint32_t column, const Oid& row)
{
    return concat(concat(oidOf(entry), {column}), row);
}

Oid scalarOf(const char* group, uint32_t object)
{
    return concat(oidOf(group), {object, 0});
}

bool creates(const Value& status)
{
    return status.integer == rowstatus::CreateAndGo || status.integer == rowstatus::CreateAndWait;
}

bool isUnicastMac(const std::string& mac)
{
    return mac.size() == 6 && !(static_cast<unsigned char>(mac[0]) & 0x01) && mac != std::string(6, '\0');
}

// The four tables of the binding profiles hold exactly what the active bindings call for. A
// binding keeps the access ID its rules have; a new one takes the lowest free.
void keepBindingAcl(SwitchSim& sim)
{
    ObjectStore& store = sim.store();
    TableDef* bindings = store.table(oidOf(kBindingEntry));
    TableDef* ethernetMasks = store.table(oidOf(kBindingEthernetMaskEntry));
    TableDef* ipMasks = store.table(oidOf(kBindingIpMaskEntry));
    TableDef* ethernetRules = store.table(oidOf(kBindingEthernetRuleEntry));
    TableDef* ipRules = store.table(oidOf(kBindingIpRuleEntry));
    if (!bindings || !ethernetMasks || !ipMasks || !ethernetRules || !ipRules) return;

    std::map<std::string, uint32_t> accessOf;  // by the bound address's octets
    for (const Oid& rule : ipRules->rows)
        if (rule.size() == 2 && rule[0] == kBindingIpProfile)
            if (const auto ip = store.read(cellOf(kBindingIpRuleEntry, kIpRuleSourceIp, rule)))
                accessOf.emplace(ip->octets, rule[1]);

    struct Bound {
        std::string ip;
        Value mac;
        Value ports;
        uint32_t access = 0;
    };
    std::vector<Bound> bound;
    std::set<uint32_t> taken;
    for (const Oid& row : bindings->rows) {
        const auto status = store.read(cellOf(kBindingEntry, kBindingStatus, row));
        if (!status || status->integer != rowstatus::Active) continue;
        Bound b{std::string(row.begin(), row.end()), store.read(cellOf(kBindingEntry, kBindingMac, row)).value_or(Value{}),
                store.read(cellOf(kBindingEntry, kBindingPorts, row)).value_or(Value{})};
        if (const auto it = accessOf.find(b.ip); it != accessOf.end() && taken.insert(it->second).second)
            b.access = it->second;
        bound.push_back(std::move(b));
    }
    uint32_t next = 1;
    for (Bound& b : bound) {
        if (b.access) continue;
        while (taken.count(next)) ++next;
        b.access = next;
        taken.insert(next);
    }

    for (TableDef* table : {ethernetMasks, ipMasks, ethernetRules, ipRules}) {
        const std::set<Oid> rows = table->rows;
        for (const Oid& row : rows) store.removeRow(*table, row);
    }
    if (bound.empty()) return;
    store.addRow(*ethernetMasks, {kBindingEthernetProfile}, {{2, Value::Integer(1)}});  // Ethernet type enabled
    store.addRow(*ipMasks, {kBindingIpProfile},
                 {{2, Value::Octets(std::string(6, '\xff'))}, {3, Value::IpAddress(std::string(4, '\xff'))}});
    for (const Bound& b : bound) {
        // IPv4 on the binding's ports is denied, except from the bound host.
        store.addRow(*ethernetRules, {kBindingEthernetProfile, b.access},
                     {{kEthernetRuleType, Value::Octets(std::string("\x08\x00", 2))},
                      {kEthernetRulePermit, Value::Integer(kDeny)},
                      {kEthernetRulePorts, b.ports}});
        store.addRow(*ipRules, {kBindingIpProfile, b.access},
                     {{kIpRuleSourceMac, b.mac},
                      {kIpRuleSourceIp, Value::IpAddress(b.ip)},
                      {kIpRulePermit, Value::Integer(kPermit)},
                      {kIpRulePorts, b.ports}});
    }
}

void declareBindingRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid entry = oidOf(kBindingEntry);
    const Oid status = concat(entry, {kBindingStatus});
    sim.behaviour().onSet("ip-mac-binding-acl", status, [s, status](const Oid& instance, const Value& value,
                                                                      const PendingValues&) {
        const TableDef* bindings = s->store().table(oidOf(kBindingEntry));
        if (!creates(value) || !bindings || bindings->rows.count(tailAfter(instance, status.size())))
            return ErrorStatus::NoError;
        return bindings->rows.size() < static_cast<size_t>(kMaxBindings) ? ErrorStatus::NoError
                                                                        : ErrorStatus::ResourceUnavailable;
    });
    sim.behaviour().afterSet("ip-mac-binding-acl", entry, [s](const AppliedVarbind&) { keepBindingAcl(*s); });
    sim.behaviour().afterLoad("ip-mac-binding-acl", [s] { keepBindingAcl(*s); });
    if (sim.behaviour().enabled("ip-mac-binding-acl")) keepBindingAcl(sim);

    sim.behaviour().afterSet("ip-mac-blocked-delete", concat(oidOf(kBlockedEntry), {kBlockedStatus}),
                             [s](const AppliedVarbind& vb) {
                                 if (vb.value.integer != kBlockedRemove) return;
                                 TableDef* blocked = s->store().table(oidOf(kBlockedEntry));
                                 const Oid row = tailAfter(vb.instance, oidOf(kBlockedEntry).size() + 1);
                                 if (blocked) s->store().removeRow(*blocked, row);
                             });
}

bool isStaticVlanName(ObjectStore& store, const std::string& name)
{
    const TableDef* vlans = store.table(oidOf(oids::kVlanStaticEntry));
    if (!vlans) return false;
    for (const Oid& vlan : vlans->rows)
        if (const auto named = store.read(cellOf(oids::kVlanStaticEntry, 1, vlan)); named && named->octets == name)
            return true;
    return false;
}

void declarePortSecurityDelete(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    const Oid vlanName = scalarOf(kPortSecurityDelete, kDeleteVlanName);
    const Oid port = scalarOf(kPortSecurityDelete, kDeletePort);
    const Oid mac = scalarOf(kPortSecurityDelete, kDeleteMac);
    const Oid activity = scalarOf(kPortSecurityDelete, kDeleteActivity);
    const int ports = sim.model().ports;
    auto vlanKnown = [s](const std::optional<Value>& name) { return name && isStaticVlanName(s->store(), name->octets); };
    auto portKnown = [ports](const std::optional<Value>& p) { return p && p->integer >= 1 && p->integer <= ports; };
    auto macUsable = [](const std::optional<Value>& m) { return m && isUnicastMac(m->octets); };

    sim.behaviour().onSet("port-security-delete", oidOf(kPortSecurityDelete),
                          [=](const Oid& instance, const Value& value, const PendingValues& set) {
                              if (instance == vlanName && !vlanKnown(value)) return ErrorStatus::InconsistentValue;
                              if (instance == port && !portKnown(value)) return ErrorStatus::WrongValue;
                              if (instance == mac && !macUsable(value)) return ErrorStatus::WrongValue;
                              if (instance == activity && value.integer == kActivityStart &&
                                  !(vlanKnown(set.after(vlanName)) && portKnown(set.after(port)) &&
                                    macUsable(set.after(mac))))
                                  return ErrorStatus::InconsistentValue;
                              return ErrorStatus::NoError;
                          });
    // The switch shares one filtering database among its VLANs: the address goes from it when it
    // was learnt on that port.
    sim.behaviour().afterSet("port-security-delete", activity, [s, port, mac](const AppliedVarbind& vb) {
        if (vb.value.integer != kActivityStart) return;
        ObjectStore& store = s->store();
        const auto address = store.read(mac);
        const auto onPort = store.read(port);
        TableDef* learnt = store.table(oidOf(oids::kTpFdbEntry));
        if (address && onPort && learnt) {
            Oid row = {1};
            for (unsigned char c : address->octets) row.push_back(c);
            const auto learntOn = store.read(cellOf(oids::kTpFdbEntry, 2, row));
            if (learnt->rows.count(row) && learntOn && learntOn->integer == onPort->integer) {
                store.removeRow(*learnt, row);
                const Oid dynamicCount = oidOf("1.3.6.1.2.1.17.7.1.2.1.1.2.1");
                if (const auto count = store.read(dynamicCount); count && count->number > 0)
                    store.store(dynamicCount, Value::Counter32(count->number - 1));
            }
        }
        store.store(vb.instance, Value::Integer(kActivityNone));
    });
}

void declareSafeguardRules(SwitchSim& sim)
{
    const Oid rising = scalarOf(kSafeguard, kRisingThreshold);
    const Oid falling = scalarOf(kSafeguard, kFallingThreshold);
    sim.behaviour().onSet("safeguard-thresholds", oidOf(kSafeguard),
                          [rising, falling](const Oid& instance, const Value&, const PendingValues& set) {
                              if (instance != rising && instance != falling) return ErrorStatus::NoError;
                              const auto r = set.after(rising);
                              const auto f = set.after(falling);
                              return r && f && r->integer > f->integer ? ErrorStatus::NoError
                                                                       : ErrorStatus::InconsistentValue;
                          });
}

void declareMbaRules(SwitchSim& sim)
{
    SwitchSim* s = &sim;
    sim.behaviour().afterSet("mba-vlan-delete", scalarOf(kMba, kMbaVlanDelete), [s](const AppliedVarbind& vb) {
        if (vb.value.integer != kActivityStart) return;
        s->store().store(scalarOf(kMba, kMbaVlanName), Value::Octets(""));
        s->store().store(scalarOf(kMba, kMbaMemberPorts), Value::Octets(std::string(4, '\0')));
        s->store().store(vb.instance, Value::Integer(kActivityNone));
    });
}

}  // namespace

void declareSecurityRules(SwitchSim& sim)
{
    declareBindingRules(sim);
    declarePortSecurityDelete(sim);
    declareSafeguardRules(sim);
    declareMbaRules(sim);
}

}  // namespace ksw::sim
