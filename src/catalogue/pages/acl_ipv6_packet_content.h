#pragma once
// The IPv6 and packet-content access profiles and their rules, under 1.3.6.1.4.1.58126.12.9 like
// the Ethernet and IP ones (acl.h): the pages address the objects by position, and the names below
// are those positions. A rule table's list is not in column order.

#include <span>

#include "snmp/vardesc.h"
#include "values/optionlist.h"

namespace ksw::catalogue {

// other, dst-ipv6-addr, src-ipv6-addr, dst-src-ipv6-addr (the CPU filter's IPv6 profiles too)
extern const QxOptionList kIpv6AddressMaskState;

// "IPv6 Mask Information": IPv6 profiles, index profile ID.
extern const std::span<const QxSNMPVarDesc> kIpv6MaskTable;
namespace Ipv6MaskVar {
constexpr int Id = 0, MaskClass = 1, MaskFlowLabel = 2, AddressMaskState = 3, SourceMask = 4, DestinationMask = 5,
              RowStatus = 6, Owner = 7, UnusedRules = 8;
}

// "IPv6 Rule": rules of IPv6 profiles, index profile ID and access ID.
extern const std::span<const QxSNMPVarDesc> kIpv6RuleTable;
namespace Ipv6RuleVar {
constexpr int ProfileId = 0, AccessId = 1, Class = 2, FlowLabel = 3, SourceAddress = 4, DestinationAddress = 5,
              EnablePriority = 6, Priority = 7, Permit = 8, Ports = 9, RowStatus = 10, RxRate = 11,
              EnableReplaceDscp = 12, ReplaceDscp = 13;
}

// "Packet Content Mask": up to four 4-octet chunks of the frame, each chosen by its number
// (0 to 31) and compared under its mask; index profile ID (1 to 6).
extern const std::span<const QxSNMPVarDesc> kPacketContentMaskTable;
namespace PacketContentMaskVar {
constexpr int Id = 0, RowStatus = 13, Owner = 14, UnusedRules = 15;
constexpr int kChunks = 4;
// Chunk k (0 to 3): its state, its number and its mask.
constexpr int State(int k) { return 1 + 3 * k; }
constexpr int Number(int k) { return 2 + 3 * k; }
constexpr int Mask(int k) { return 3 + 3 * k; }
}  // namespace PacketContentMaskVar

// "Packet Content Rule": the 4 octets each chunk of the profile must hold; index profile ID and
// access ID (1 to 128).
extern const std::span<const QxSNMPVarDesc> kPacketContentRuleTable;
namespace PacketContentRuleVar {
constexpr int ProfileId = 0, AccessId = 1, EnablePriority = 10, Priority = 11, Permit = 12, Ports = 13, RowStatus = 14,
              RxRate = 15, EnableReplaceDscp = 16, ReplaceDscp = 17;
constexpr int kChunks = 4;
// Chunk k (0 to 3): the profile's chunk number (read-only) and the octets to match.
constexpr int Number(int k) { return 2 + 2 * k; }
constexpr int Value(int k) { return 3 + 2 * k; }
}  // namespace PacketContentRuleVar

}  // namespace ksw::catalogue
