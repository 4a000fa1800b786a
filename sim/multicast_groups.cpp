#include "multicast_groups.h"

#include "switch_sim.h"

namespace ksw::sim {

namespace {

constexpr uint64_t kSecond = 1000;
constexpr uint64_t kReportInterval = 125 * kSecond;  // the querier's query interval
constexpr uint64_t kHostTimeout = 260 * kSecond;     // robustness 2 x query interval + response time

std::string octets(std::initializer_list<int> values)
{
    std::string text;
    for (int v : values) text.push_back(static_cast<char>(v));
    return text;
}

// Members on two ports.
std::string ports(int a, int b)
{
    std::string list = portListOf(a, a);
    const std::string other = portListOf(b, b);
    for (size_t i = 0; i < list.size(); ++i) list[i] = static_cast<char>(list[i] | other[i]);
    return list;
}

void comeAndGo(SnoopedGroup& g, uint64_t presentSeconds, uint64_t phaseSeconds)
{
    g.periodMs = 120 * kSecond;
    g.presentMs = presentSeconds * kSecond;
    g.phaseMs = phaseSeconds * kSecond;
}

SnoopedGroup igmp(int k)
{
    return {SnoopedProtocol::Igmp, k, 1, octets({239, 1, 1, k}), std::string(4, '\0'),
            octets({0x01, 0x00, 0x5e, 0x01, 0x01, k}), ports(k, k + 8)};
}

SnoopedGroup mld(int k)
{
    return {SnoopedProtocol::Mld, k, 1, octets({0xff, 0x1e, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, k}),
            std::string(16, '\0'), octets({0x33, 0x33, 0x00, 0x01, 0x00, k}), ports(k + 2, k + 10)};
}

std::vector<SnoopedGroup> makeGroups()
{
    std::vector<SnoopedGroup> groups;
    for (int k = 1; k <= 6; ++k) groups.push_back(igmp(k));
    for (int k = 1; k <= 6; ++k) groups.push_back(mld(k));
    for (SnoopedGroup& g : groups) {
        const bool v4 = g.protocol == SnoopedProtocol::Igmp;
        if (g.number == 5) {
            // A source-specific (IGMPv3, MLDv2) member.
            g.source = v4 ? octets({10, 90, 90, 20}) : octets({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20});
            comeAndGo(g, 60, v4 ? 0 : 30);
        } else if (g.number == 6) {
            comeAndGo(g, 90, v4 ? 60 : 90);
        }
    }
    return groups;
}

}  // namespace

bool SnoopedGroup::presentAt(uint64_t ms) const
{
    return staying() || (ms + phaseMs) % periodMs < presentMs;
}

uint64_t SnoopedGroup::nextChangeAfter(uint64_t ms) const
{
    if (staying()) return UINT64_MAX;
    const uint64_t position = (ms + phaseMs) % periodMs;
    return position < presentMs ? ms + (presentMs - position) : ms + (periodMs - position);
}

uint64_t SnoopedGroup::upTimeMs(uint64_t ms) const
{
    return staying() ? ms : (ms + phaseMs) % periodMs;
}

uint64_t SnoopedGroup::expiryMs(uint64_t ms) const
{
    if (staying()) return kHostTimeout - ms % kReportInterval;
    const uint64_t up = upTimeMs(ms);
    return up < presentMs ? presentMs - up : 0;
}

const std::vector<SnoopedGroup>& snoopedGroups()
{
    static const std::vector<SnoopedGroup> groups = makeGroups();
    return groups;
}

int64_t SnoopedGroup::reports(uint64_t ms) const
{
    return 1 + static_cast<int64_t>(upTimeMs(ms) / kReportInterval);
}

}  // namespace ksw::sim
