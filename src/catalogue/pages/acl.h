#pragma once
// The access-profile pages' tables: profiles (called masks on the pages) and their rules, under
// 1.3.6.1.4.1.58126.12.9. The pages address the objects by position; the names below are those
// positions. A rule table's list is not in column order, so a position is never a column number.
// Each table is the whole descriptor table, its terminating null-Oid record included.

#include <span>

#include "snmp/vardesc.h"
#include "values/optionlist.h"

namespace ksw::catalogue {

// Enumerations of the access-profile family (the CPU filter's generic pages share them).
extern const QxOptionList kMacAddressMaskState;  // other, dst-mac-addr, src-mac-addr, dst-src-mac-addr
extern const QxOptionList kIpAddressMaskState;   // other, dst-ip-addr, src-ip-addr, dst-src-ip-addr
extern const QxOptionList kProtocolType;         // none, icmp, igmp, tcp, udp, protocolId
extern const QxOptionList kIcmpOption;           // none, type, code, type-code
extern const QxOptionList kPortMaskOption;       // other, dst-addr, src-addr, dst-src-addr (TCP and UDP)
extern const QxOptionList kDenyPermitMirror;     // 1 deny, 2 permit, 3 mirror
extern const QxOptionList kAclOwner;             // any, acl, ipbind, other, dhcp, netbios, ext-netbios

// "Ethernet Mask Information": Ethernet profiles, index profile ID.
extern const std::span<const QxSNMPVarDesc> kEthernetMaskTable;
namespace EthernetMaskVar {
constexpr int Id = 0, UseVlan = 1, MacMaskState = 2, SourceMac = 3, DestinationMac = 4, Use8021p = 5,
              UseEthernetType = 6, RowStatus = 7, Owner = 8, UnusedRules = 9;
}

// "IP Mask Information": IP profiles, index profile ID.
extern const std::span<const QxSNMPVarDesc> kIpMaskTable;
namespace IpMaskVar {
constexpr int Id = 0, UseVlan = 1, AddressMaskState = 2, SourceIpMask = 3, DestinationIpMask = 4, UseDscp = 5,
              ProtocolType = 6, IcmpOption = 7, IgmpOption = 8, TcpOption = 9, UdpOption = 10, SourcePortMask = 11,
              DestinationPortMask = 12, TcpFlagBit = 13, TcpFlagBitMask = 14, ProtocolIdOption = 15, ProtocolId = 16,
              ProtocolIdMask = 17, RowStatus = 18, Owner = 19, SourceMacMask = 20, UnusedRules = 21;
}

// "Ethernet Information Rule": rules of Ethernet profiles, index profile ID and access ID.
extern const std::span<const QxSNMPVarDesc> kEthernetRuleTable;
namespace EthernetRuleVar {
constexpr int ProfileId = 0, AccessId = 1, Vlan = 2, SourceMac = 3, DestinationMac = 4, Ieee8021p = 5,
              EthernetType = 6, EnablePriority = 7, Priority = 8, Permit = 9, Ports = 10, RowStatus = 11, RxRate = 12,
              EnableReplaceDscp = 13, ReplaceDscp = 14;
}

// "IP Rule": rules of IP profiles, index profile ID and access ID.
extern const std::span<const QxSNMPVarDesc> kIpRuleTable;
namespace IpRuleVar {
constexpr int ProfileId = 0, AccessId = 1, Vlan = 2, SourceIp = 3, DestinationIp = 4, Dscp = 5, Protocol = 6,
              Type = 7, Code = 8, SourcePort = 9, DestinationPort = 10, FlagBits = 11, ProtocolId = 12, UserMask = 13,
              EnablePriority = 14, Priority = 15, EnableReplaceDscp = 16, ReplaceDscp = 17, Permit = 18, Ports = 19,
              RowStatus = 20, RxRate = 21, SourceMac = 22;
}

}  // namespace ksw::catalogue
