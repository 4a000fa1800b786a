#pragma once
// What the switch fills in itself on the access-profile tables (acl_tables.h), shared by the
// files that declare them.

#include <initializer_list>
#include <string>
#include <vector>

#include "acl_tables.h"
#include "object_store.h"

namespace ksw::sim {

class SwitchSim;

namespace acl {

// The values of the family's enumerations and ranges.
inline constexpr int64_t kEnabled = 1, kDisabled = 2;  // "enabled"/"disabled" and "enable"/"disable" alike
inline constexpr int64_t kOther = 1;                   // the address mask states
inline constexpr int64_t kDeny = 1, kPermit = 2;
inline constexpr int64_t kOwnerAcl = 2;
Syntax onOff();
Syntax maskStates();  // other, dst, src, dst-src
Syntax rowPriority();  // 0 to 7
Syntax rxRate();       // 0 to 156249
Syntax dscp();         // 0 to 63

// A family's profile table is indexed by profile ID, its rule table by profile ID and access ID.
std::vector<IndexPart> profileIndex(const Family& family);
std::vector<IndexPart> ruleIndex(const Family& family);
Syntax profileId(const Family& family);
Syntax accessId(const Family& family);

// The octets given, as an OCTET STRING value's bytes.
std::string octets(std::initializer_list<int> bytes);

// A profile's "Unused Rule Entries": the access IDs none of its rules takes yet.
Generator unusedRuleEntries(SwitchSim* sim, const Family& family);

// A rule's column that shows a column of its profile (the rule's first index), or 0 while the
// profile is missing.
Generator fromProfile(SwitchSim* sim, const Family& family, uint32_t profileColumn);

}  // namespace acl
}  // namespace ksw::sim
