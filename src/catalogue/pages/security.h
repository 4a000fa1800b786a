#pragma once
// The security pages' tables: IP-MAC-port binding with its blocked hosts and the access-profile
// entries the switch keeps for it, the port-security delete command, the DHCP server permits,
// the safeguard engine's thresholds, SSL and MAC-based access. The pages address the objects by
// position; the names below are those positions. Each table is the whole descriptor table, its
// terminating null-Oid record included.

#include <span>

#include "snmp/vardesc.h"

namespace ksw::catalogue {

// "IP-MAC Binding Table": index the host's IP address.
extern const std::span<const QxSNMPVarDesc> kIpMacBindingTable;
namespace IpMacBindingVar {
constexpr int Ip = 0, Mac = 1, Status = 2, Ports = 3;
}

// "IP-MAC Binding Blocked Table": index VLAN ID and MAC address; "Blocked Status" 2 removes a row.
extern const std::span<const QxSNMPVarDesc> kIpMacBlockedTable;
namespace IpMacBlockedVar {
constexpr int Vid = 0, Mac = 1, VlanName = 2, Port = 3, Status = 4;
}

// The access profiles and rules the switch makes for its bindings (read only).
extern const std::span<const QxSNMPVarDesc> kIpMacBindingEthernetMaskTable;
namespace IpMacBindingEthernetMaskVar {
constexpr int ProfileId = 0, EthernetType = 1;
}
extern const std::span<const QxSNMPVarDesc> kIpMacBindingIpMaskTable;
namespace IpMacBindingIpMaskVar {
constexpr int ProfileId = 0, SourceMacMask = 1, SourceIpMask = 2;
}
extern const std::span<const QxSNMPVarDesc> kIpMacBindingEthernetRuleTable;
namespace IpMacBindingEthernetRuleVar {
constexpr int ProfileId = 0, AccessId = 1, RuleType = 2, Permit = 3, Ports = 4;
}
extern const std::span<const QxSNMPVarDesc> kIpMacBindingIpRuleTable;
namespace IpMacBindingIpRuleVar {
constexpr int ProfileId = 0, AccessId = 1, SourceMac = 2, SourceIp = 3, Permit = 4, Ports = 5;
}

// "Port Security Delete": one learned address of a VLAN on a port, deleted by "Delete Activity" start.
extern const std::span<const QxSNMPVarDesc> kPortSecurityDelete;
namespace PortSecurityDeleteVar {
constexpr int VlanName = 0, Port = 1, Mac = 2, Activity = 3;
}

// "Filter DHCP Permit Table": index the DHCP server's address and the client's MAC address.
extern const std::span<const QxSNMPVarDesc> kDhcpPermitTable;
namespace DhcpPermitVar {
constexpr int ServerIp = 0, ClientMac = 1, Ports = 2, Status = 3;
}

// "Safeguard Control".
extern const std::span<const QxSNMPVarDesc> kSafeguardControl;
namespace SafeguardVar {
constexpr int Rising = 0, Falling = 1, Mode = 2, Alarm = 3, CurrentStatus = 4;
}

// "SSL Management": the four cipher suites are the high bits of the one octet of "Cipher Suites".
extern const std::span<const QxSNMPVarDesc> kSslManagement;
namespace SslVar {
constexpr int Status = 0, CipherSuites = 1, CacheTimeout = 2;
}

// "MAC-based Access Global Control", in the groups the page reads and writes separately.
extern const std::span<const QxSNMPVarDesc> kMbaSettings;
namespace MbaSettingsVar {
constexpr int State = 0, Method = 1, Password = 2;
}
extern const std::span<const QxSNMPVarDesc> kMbaVlan;
namespace MbaVlanVar {
constexpr int Name = 0, MemberPorts = 1;
}
extern const std::span<const QxSNMPVarDesc> kMbaVlanDelete;  // "VLAN Name Delete State" alone
// "VLAN Name" alone: read to tell whether the user changed the name, never written.
extern const std::span<const QxSNMPVarDesc> kMbaVlanNameAsRead;

}  // namespace ksw::catalogue
