#pragma once
// The AAA tables ksw-sim declares by hand (mib_aaa.cpp) and the rules that keep them the way a
// switch does (rules_aaa.cpp): method lists, server groups, servers and the server control table.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "object_store.h"

namespace ksw::sim::aaa {

inline constexpr const char* kLoginMethodListEntry = "1.3.6.1.4.1.58126.12.5.3.1";
inline constexpr const char* kEnableMethodListEntry = "1.3.6.1.4.1.58126.12.5.4.1";
inline constexpr const char* kServerGroupEntry = "1.3.6.1.4.1.58126.12.5.9.1";
inline constexpr const char* kServerEntry = "1.3.6.1.4.1.58126.12.5.10.1";
inline constexpr const char* kServerControlEntry = "1.3.6.1.4.1.58126.12.5.12.1";

// A group holds eight servers; slot k (1 to 8) shows the address in column 2k and the protocol
// in column 2k + 1. An empty slot shows 0.0.0.0 and none(5).
inline constexpr size_t kGroupSlots = 8;
inline constexpr uint32_t kGroupRowStatus = 18;
inline constexpr int64_t kSlotProtocolNone = 5;
inline constexpr uint32_t SlotAddressColumn(int slot) { return static_cast<uint32_t>(2 * slot); }
inline constexpr uint32_t SlotProtocolColumn(int slot) { return static_cast<uint32_t>(2 * slot + 1); }

inline constexpr uint32_t kServerRowStatus = 7;
inline constexpr uint32_t kControlOperation = 4;  // add(1), delete(2)
inline constexpr int64_t kControlDelete = 2;

// The built-in groups, each for the servers of one protocol (the server index's last arc:
// 1 TACACS, 2 XTACACS, 3 TACACS+, 4 RADIUS).
struct BuiltInGroup {
    const char* name;
    uint32_t protocol;
};
inline constexpr BuiltInGroup kBuiltInGroups[] = {{"TACACS", 1}, {"XTACACS", 2}, {"TACACS+", 3}, {"RADIUS", 4}};

// A name as the index of a group or method list: its length, then its characters.
Oid NameIndex(const std::string& name);

// The servers of a group (its index: the name's length and characters), each as the server
// table's index (four address arcs, the protocol), from the control table's rows in index order.
std::vector<Oid> MembersOf(ObjectStore& store, const Oid& group);

}  // namespace ksw::sim::aaa
