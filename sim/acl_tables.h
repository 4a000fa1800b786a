#pragma once
// The access-profile family as the switch keeps it: each kind of profile (mask) with the table
// of its rules. Profile and access IDs run from 1 to 200, and a profile holds at most 200 rules;
// mib_acl.cpp declares the tables, rules_acl.cpp keeps profiles and rules consistent. A kind of
// profile joins with one row here and its tables in mib_acl.cpp.

#include <cstdint>

namespace ksw::sim::acl {

inline constexpr int64_t kMaxProfileId = 200;
inline constexpr int64_t kMaxAccessId = 200;
inline constexpr int64_t kRulesPerProfile = 200;

struct Family {
    const char* kind;  // for messages and tests
    const char* profileEntry;
    uint32_t profileStatus;  // the profile table's RowStatus column
    const char* ruleEntry;   // indexed by profile ID, then access ID
    uint32_t ruleStatus;
};

inline constexpr Family kFamilies[] = {
    {"Ethernet", "1.3.6.1.4.1.58126.12.9.2.1.1", 8, "1.3.6.1.4.1.58126.12.9.3.1.1", 15},
    {"IP", "1.3.6.1.4.1.58126.12.9.2.2.1", 19, "1.3.6.1.4.1.58126.12.9.3.2.1", 22},
};

}  // namespace ksw::sim::acl
