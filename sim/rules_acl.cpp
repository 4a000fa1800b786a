// Access profiles and their rules as a switch keeps them together: a rule belongs to a profile
// of its own kind that exists, a profile ID names one profile whatever its kind among those that
// filter the same traffic (forwarded, or to the CPU), and a profile goes with its rules.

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
