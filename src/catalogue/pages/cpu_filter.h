#pragma once
// The CPU interface filter's rules (1.3.6.1.4.1.58126.12.9.5): the rules of the profiles that
// filter what the switch's own CPU receives, one table per kind of profile, each indexed by profile
// ID and access ID. The profiles themselves are on generic pages. The names below are positions.

#include <span>

#include "snmp/vardesc.h"
#include "values/optionlist.h"

namespace ksw::catalogue {

extern const QxOptionList kDenyPermit;  // 1 deny, 2 permit: the CPU filter does not mirror

// "Ethernet Rule (CPU Filter)"
extern const std::span<const QxSNMPVarDesc> kCpuEthernetRuleTable;
namespace CpuEthernetRuleVar {
constexpr int ProfileId = 0, AccessId = 1, Vlan = 2, SourceMac = 3, DestinationMac = 4, Ieee8021p = 5,
              EthernetType = 6, Permit = 7, RowStatus = 8, Ports = 9;
}

// "IP Rule (CPU Filter)": the protocol is the profile's, shown and never written.
extern const std::span<const QxSNMPVarDesc> kCpuIpRuleTable;
namespace CpuIpRuleVar {
constexpr int ProfileId = 0, AccessId = 1, Vlan = 2, SourceIp = 3, DestinationIp = 4, Dscp = 5, Protocol = 6,
              Type = 7, Code = 8, SourcePort = 9, DestinationPort = 10, FlagBits = 11, ProtocolId = 12, UserMask = 13,
              Permit = 14, RowStatus = 15, Ports = 16;
}

// "IPv6 Rule (CPU Filter)"
extern const std::span<const QxSNMPVarDesc> kCpuIpv6RuleTable;
namespace CpuIpv6RuleVar {
constexpr int ProfileId = 0, AccessId = 1, Class = 2, FlowLabel = 3, SourceAddress = 4, DestinationAddress = 5,
              Permit = 6, RowStatus = 7, Ports = 8;
}

// "Packet Content Rule (CPU Filter)": five payloads of 16 octets each.
extern const std::span<const QxSNMPVarDesc> kCpuPacketContentRuleTable;
namespace CpuPacketContentRuleVar {
constexpr int ProfileId = 0, AccessId = 1, Permit = 7, RowStatus = 8, Ports = 9;
constexpr int kPayloads = 5;
constexpr int Payload(int k) { return 2 + k; }  // k = 0 to 4: octets 1-15, 16-31, ... 64-79
}  // namespace CpuPacketContentRuleVar

}  // namespace ksw::catalogue
