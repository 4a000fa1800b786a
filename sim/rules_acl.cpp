// Access profiles and their rules as a switch keeps them together: a rule belongs to a profile
// of its own kind that exists, a profile ID names one profile whatever its kind among those that
// filter the same traffic (forwarded, or to the CPU), and a profile goes with its rules. A rule
// gives values only for the fields its profile compares, and a priority or a DSCP to write only
// while it enables that.

#include <functional>

#include "acl_tables.h"
#include "behaviour.h"
#include "switch_sim.h"

namespace ksw::sim {

namespace {

bool creates(const Value& status)
{
    return status.integer == rowstatus::CreateAndGo || status.integer == rowstatus::CreateAndWait;
}

// The profile (or rule) exists once the set is applied.
bool existsAfter(const PendingValues& set, const Oid& statusInstance)
{
    const std::optional<Value> status = set.after(statusInstance);
    return status && status->integer != rowstatus::Destroy;
}

Oid statusOf(const char* entry, uint32_t statusColumn, const Oid& index)
{
    return concat(concat(oidOf(entry), {statusColumn}), index);
}

constexpr int64_t kEnabled = 1;
constexpr int64_t kDestination = 2, kSource = 3, kBoth = 4;  // mask states, TCP and UDP options
constexpr int64_t kIcmp = 2, kIgmp = 3, kTcp = 4, kUdp = 5, kProtocolId = 6;
constexpr int64_t kIcmpType = 2, kIcmpCode = 3, kIcmpTypeCode = 4;

// A value of the rule's row (the set's, else the stored one), or 0.
using Column = std::function<int64_t(uint32_t column)>;

bool either(int64_t value, int64_t a, int64_t b)
{
    return value == a || value == b;
}

// A rule column that only some profiles compare, or that its own row must enable.
struct RuleField {
    acl::FamilyIndex family;
    uint32_t column;
    bool ownRow;  // false: `allowed` reads the profile's row; true: the rule's own row
    bool (*allowed)(const Column& row);
};

constexpr RuleField kRuleFields[] = {
    // Ethernet: the VLAN, either MAC address, 802.1p and the Ethernet type.
    {acl::kEthernetFamily, 3, false, [](const Column& p) { return p(2) == kEnabled; }},
    {acl::kEthernetFamily, 4, false, [](const Column& p) { return either(p(3), kSource, kBoth); }},
    {acl::kEthernetFamily, 5, false, [](const Column& p) { return either(p(3), kDestination, kBoth); }},
    {acl::kEthernetFamily, 6, false, [](const Column& p) { return p(6) == kEnabled; }},
    {acl::kEthernetFamily, 7, false, [](const Column& p) { return p(7) == kEnabled; }},
    {acl::kEthernetFamily, 9, true, [](const Column& r) { return r(8) == kEnabled; }},
    {acl::kEthernetFamily, 12, true, [](const Column& r) { return r(11) == kEnabled; }},
    // IP: the VLAN, either address, DSCP, and the fields of the profile's protocol.
    {acl::kIpFamily, 3, false, [](const Column& p) { return p(2) == kEnabled; }},
    {acl::kIpFamily, 4, false, [](const Column& p) { return either(p(3), kSource, kBoth); }},
    {acl::kIpFamily, 5, false, [](const Column& p) { return either(p(3), kDestination, kBoth); }},
    {acl::kIpFamily, 6, false, [](const Column& p) { return p(6) == kEnabled; }},
    // The type column carries the ICMP type; the code column the ICMP code, or the IGMP type
    // (an IGMP rule has no code, and its type goes where the rule pages put it).
    {acl::kIpFamily, 8, false, [](const Column& p) { return p(7) == kIcmp && either(p(8), kIcmpType, kIcmpTypeCode); }},
    {acl::kIpFamily, 9, false,
     [](const Column& p) {
         return (p(7) == kIcmp && either(p(8), kIcmpCode, kIcmpTypeCode)) || (p(7) == kIgmp && p(9) == kEnabled);
     }},
    {acl::kIpFamily, 10, false,
     [](const Column& p) {
         return (p(7) == kTcp && either(p(10), kSource, kBoth)) || (p(7) == kUdp && either(p(11), kSource, kBoth));
     }},
    {acl::kIpFamily, 11, false,
     [](const Column& p) {
         return (p(7) == kTcp && either(p(10), kDestination, kBoth)) ||
                (p(7) == kUdp && either(p(11), kDestination, kBoth));
     }},
    {acl::kIpFamily, 12, false, [](const Column& p) { return p(7) == kTcp && p(14) == kEnabled; }},
    {acl::kIpFamily, 13, false, [](const Column& p) { return p(7) == kProtocolId; }},
    {acl::kIpFamily, 14, false, [](const Column& p) { return p(7) == kProtocolId && p(16) == kEnabled; }},
    {acl::kIpFamily, 16, true, [](const Column& r) { return r(15) == kEnabled; }},
    {acl::kIpFamily, 19, true, [](const Column& r) { return r(18) == kEnabled; }},
};

}  // namespace

void declareAclRules(SwitchSim& sim)
{
    for (const acl::Family& family : acl::kFamilies) {
        const Oid ruleStatus = concat(oidOf(family.ruleEntry), {family.ruleStatus});
        sim.behaviour().onSet("acl-rule-profile", ruleStatus,
                              [&family, ruleStatus](const Oid& instance, const Value& value, const PendingValues& set) {
                                  if (!creates(value) || instance.size() <= ruleStatus.size()) return ErrorStatus::NoError;
                                  const Oid profile = {instance[ruleStatus.size()]};
                                  return existsAfter(set, statusOf(family.profileEntry, family.profileStatus, profile))
                                             ? ErrorStatus::NoError
                                             : ErrorStatus::InconsistentValue;
                              });

        const Oid profileStatus = concat(oidOf(family.profileEntry), {family.profileStatus});
        sim.behaviour().onSet("acl-profile-id", profileStatus,
                              [&family, profileStatus](const Oid& instance, const Value& value, const PendingValues& set) {
                                  if (!creates(value)) return ErrorStatus::NoError;
                                  const Oid profile = tailAfter(instance, profileStatus.size());
                                  for (const acl::Family& other : acl::kFamilies)
                                      if (&other != &family && other.filters == family.filters &&
                                          existsAfter(set, statusOf(other.profileEntry, other.profileStatus, profile)))
                                          return ErrorStatus::InconsistentValue;
                                  return ErrorStatus::NoError;
                              });

        SwitchSim* s = &sim;
        for (const RuleField& field : kRuleFields) {
            if (&acl::kFamilies[field.family] != &family) continue;
            const Oid ruleEntry = oidOf(family.ruleEntry);
            const Oid profileEntry = oidOf(family.profileEntry);
            sim.behaviour().onSet("acl-rule-fields", concat(ruleEntry, {field.column}),
                                  [&field, &family, ruleEntry, profileEntry](const Oid& instance, const Value&,
                                                                            const PendingValues& set) {
                                      const Oid rule = tailAfter(instance, ruleEntry.size() + 1);
                                      if (rule.size() != 2) return ErrorStatus::NoError;
                                      const auto status = set.after(statusOf(family.ruleEntry, family.ruleStatus, rule));
                                      if (status && status->integer == rowstatus::Destroy) return ErrorStatus::NoError;
                                      const Oid& entry = field.ownRow ? ruleEntry : profileEntry;
                                      const Oid row = field.ownRow ? rule : Oid{rule[0]};
                                      const Column column = [&](uint32_t c) {
                                          const auto value = set.after(concat(concat(entry, {c}), row));
                                          return value ? value->integer : 0;
                                      };
                                      return field.allowed(column) ? ErrorStatus::NoError : ErrorStatus::InconsistentValue;
                                  });
        }
        sim.behaviour().afterSet("acl-profile-rules", profileStatus, [s, &family, profileStatus](const AppliedVarbind& vb) {
            if (vb.value.integer != rowstatus::Destroy || vb.instance.size() <= profileStatus.size()) return;
            TableDef* rules = s->store().table(oidOf(family.ruleEntry));
            if (!rules) return;
            const uint32_t profile = vb.instance[profileStatus.size()];
            std::vector<Oid> going;
            for (const Oid& rule : rules->rows)
                if (!rule.empty() && rule[0] == profile) going.push_back(rule);
            for (const Oid& rule : going) s->store().removeRow(*rules, rule);
        });
    }
}

}  // namespace ksw::sim
