#pragma once
// The access-profile family as the switch keeps it: each kind of profile (mask) with the table
// of its rules. Profile and access IDs run from 1 to 200 unless a kind says otherwise, and a
// profile holds at most one rule per access ID; mib_acl.cpp declares the tables,
// rules_acl.cpp keeps profiles and rules consistent. A kind of profile joins with one row here
// and its tables in mib_acl.cpp (mib_acl_ipv6_content.cpp, mib_cpu_filter.cpp).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ksw::sim::acl {

inline constexpr int64_t kMaxProfileId = 200;
inline constexpr int64_t kMaxAccessId = 200;

// Whose traffic a kind of profile filters: a profile ID names one profile among the kinds that
// filter the same traffic.
enum class Filters : uint8_t { Forwarded, ToCpu };

struct Family {
    const char* kind;  // for messages and tests
    const char* profileEntry;
    uint32_t profileStatus;  // the profile table's RowStatus column
    const char* ruleEntry;   // indexed by profile ID, then access ID
    uint32_t ruleStatus;
    int64_t maxProfileId = kMaxProfileId;
    int64_t maxAccessId = kMaxAccessId;
    Filters filters = Filters::Forwarded;
};

inline constexpr int64_t kMaxPacketContentProfileId = 6;
inline constexpr int64_t kMaxPacketContentAccessId = 128;
inline constexpr int64_t kMaxCpuProfileId = 5;

inline constexpr Family kFamilies[] = {
    {"Ethernet", "1.3.6.1.4.1.58126.12.9.2.1.1", 8, "1.3.6.1.4.1.58126.12.9.3.1.1", 15},
    {"IP", "1.3.6.1.4.1.58126.12.9.2.2.1", 19, "1.3.6.1.4.1.58126.12.9.3.2.1", 22},
    {"IPv6", "1.3.6.1.4.1.58126.12.9.2.4.1", 7, "1.3.6.1.4.1.58126.12.9.3.4.1", 12},
    {"packet content", "1.3.6.1.4.1.58126.12.9.2.8.1", 14, "1.3.6.1.4.1.58126.12.9.3.7.1", 18,
     kMaxPacketContentProfileId, kMaxPacketContentAccessId},
    {"CPU Ethernet", "1.3.6.1.4.1.58126.12.9.4.1.1", 8, "1.3.6.1.4.1.58126.12.9.5.1.1", 9, kMaxCpuProfileId,
     kMaxAccessId, Filters::ToCpu},
    {"CPU IP", "1.3.6.1.4.1.58126.12.9.4.2.1", 19, "1.3.6.1.4.1.58126.12.9.5.2.1", 16, kMaxCpuProfileId, kMaxAccessId,
     Filters::ToCpu},
    {"CPU packet content", "1.3.6.1.4.1.58126.12.9.4.3.1", 7, "1.3.6.1.4.1.58126.12.9.5.3.1", 9, kMaxCpuProfileId,
     kMaxAccessId, Filters::ToCpu},
    {"CPU IPv6", "1.3.6.1.4.1.58126.12.9.4.4.1", 7, "1.3.6.1.4.1.58126.12.9.5.4.1", 8, kMaxCpuProfileId,
     kMaxAccessId, Filters::ToCpu},
};

// The place of each kind in kFamilies, for the files that declare its tables.
enum FamilyIndex : std::size_t {
    kEthernetFamily,
    kIpFamily,
    kIpv6Family,
    kPacketContentFamily,
    kCpuEthernetFamily,
    kCpuIpFamily,
    kCpuPacketContentFamily,
    kCpuIpv6Family,
};
static_assert(std::string_view(kFamilies[kEthernetFamily].kind) == "Ethernet");
static_assert(std::string_view(kFamilies[kIpFamily].kind) == "IP");
static_assert(std::string_view(kFamilies[kIpv6Family].kind) == "IPv6");
static_assert(std::string_view(kFamilies[kPacketContentFamily].kind) == "packet content");
static_assert(std::string_view(kFamilies[kCpuEthernetFamily].kind) == "CPU Ethernet");
static_assert(std::string_view(kFamilies[kCpuIpFamily].kind) == "CPU IP");
static_assert(std::string_view(kFamilies[kCpuPacketContentFamily].kind) == "CPU packet content");
static_assert(std::string_view(kFamilies[kCpuIpv6Family].kind) == "CPU IPv6");

}  // namespace ksw::sim::acl
