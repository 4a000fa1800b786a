#pragma once
// The multicast groups the switch learns by snooping, as a function of simulated time: on VLAN
// 1, four IGMP groups (239.1.1.1 to .4) and four MLD groups (ff1e::1:1 to :4) whose members
// stay, and two of each (239.1.1.5 and .6, ff1e::1:5 and :6) whose members come and go every
// two minutes. A staying group reports every 125 s, so its expiry time falls from 260 s and
// starts again; a coming and going group expires when its members leave.

#include <cstdint>
#include <string>
#include <vector>

namespace ksw::sim {

enum class SnoopedProtocol : uint8_t { Igmp, Mld };

struct SnoopedGroup {
    SnoopedProtocol protocol;
    int number;             // 1 to 6 within its protocol
    uint32_t vlan;          // 1
    std::string group;      // 4 (IGMP) or 16 (MLD) octets
    std::string source;     // all zeros for any source
    std::string groupMac;   // 01:00:5e:... or 33:33:...
    std::string includePorts;  // port list, 4 octets
    // Members come and go: present while (t + phase) mod period < present; otherwise always.
    uint64_t periodMs = 0;
    uint64_t presentMs = 0;
    uint64_t phaseMs = 0;

    bool staying() const { return periodMs == 0; }
    bool presentAt(uint64_t ms) const;
    // The next time after `ms` at which the group appears or leaves (staying groups: never).
    uint64_t nextChangeAfter(uint64_t ms) const;
    // Since the members joined, and until the group expires, at `ms` while present.
    uint64_t upTimeMs(uint64_t ms) const;
    uint64_t expiryMs(uint64_t ms) const;
    // Membership reports received since the members joined.
    int64_t reports(uint64_t ms) const;
};

const std::vector<SnoopedGroup>& snoopedGroups();

}  // namespace ksw::sim
