/*
 * Builds the syntaxes, index shapes and computed column values shared by the access-profile
 * tables, with ranges taken from each family's limits. The two generators read the simulator's
 * object store each time they are called. One counts the rule rows under a profile and reports how
 * many access IDs are left; the other copies a column from the profile row whose ID is the index's
 * first arc.
 */
#include "acl_values.h"

#include "switch_sim.h"

namespace ksw::sim::acl {

Syntax onOff()
{
    return syntax::enumeration({kEnabled, kDisabled});
}

Syntax maskStates()
{
    return syntax::enumeration({1, 2, 3, 4});
}

Syntax rowPriority()
{
    return syntax::integer({0, 7});
}

Syntax rxRate()
{
    return syntax::integer({0, 156249});
}

Syntax dscp()
{
    return syntax::integer({0, 63});
}

std::vector<IndexPart> profileIndex(const Family& family)
{
    return {IndexPart::integer(1, family.maxProfileId)};
}

std::vector<IndexPart> ruleIndex(const Family& family)
{
    return {IndexPart::integer(1, family.maxProfileId), IndexPart::integer(1, family.maxAccessId)};
}

Syntax profileId(const Family& family)
{
    return syntax::integer({1, family.maxProfileId});
}

Syntax accessId(const Family& family)
{
    return syntax::integer({1, family.maxAccessId});
}

std::string octets(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

Generator unusedRuleEntries(SwitchSim* sim, const Family& family)
{
    const Oid rules = oidOf(family.ruleEntry);
    const int64_t perProfile = family.maxAccessId;
    // For example, with maxAccessId 200 and three rule rows under profile 5, index 5 gives 197.
    // Rows with an empty index count for nothing, and with no rule table every access ID is
    // reported as left.
    return [sim, rules, perProfile](const Oid& index) {
        int64_t used = 0;
        if (const TableDef* table = sim->store().table(rules))
            for (const Oid& rule : table->rows)
                if (!rule.empty() && !index.empty() && rule[0] == index[0]) ++used;
        return Value::Integer(perProfile - used);
    };
}

Generator fromProfile(SwitchSim* sim, const Family& family, uint32_t profileColumn)
{
    const Oid column = concat(oidOf(family.profileEntry), {profileColumn});
    return [sim, column](const Oid& index) {
        // An empty index, or no cell at that column of the profile row, reads as 0.
        const Cell* cell = index.empty() ? nullptr : sim->store().cell(concat(column, {index[0]}));
        return cell ? cell->value : Value::Integer(0);
    };
}

}  // namespace ksw::sim::acl
