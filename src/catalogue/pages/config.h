#pragma once
// The tables of the configuration-file, DHCP/BOOTP relay and IPv6 static route pages.

#include "snmp/vardesc.h"

namespace ksw::catalogue {

// Positions in kMultipleConfigControl.
namespace ConfigControl {
constexpr int Id = 0, Action = 1;
}

// Positions in kDhcpRelayControlTable.
namespace RelayControl {
constexpr int InterfaceName = 0, Server = 1, State = 2;
}

// Positions in kIpv6StaticRouteTable; the first four form the row's instance.
namespace Ipv6StaticRoute {
constexpr int Destination = 0, PrefixLength = 1, InterfaceName = 2, NextHop = 3, Metric = 4, Protocol = 5,
              Status = 6;
}

// Sized with their terminating record, so that the catalogue's page list can take them whole.
extern const QxSNMPVarDesc kMultipleConfigControl[3];
extern const QxSNMPVarDesc kDhcpRelayControlTable[4];
extern const QxSNMPVarDesc kIpv6StaticRouteTable[8];

}  // namespace ksw::catalogue
