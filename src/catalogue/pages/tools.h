#pragma once
// The tables of the ping and traceroute pages: the DISMAN control tables whose rows are tests
// the switch runs itself.

#include "snmp/vardesc.h"

namespace ksw::catalogue {

// Positions in kPingControlTable.
namespace PingControl {
constexpr int OwnerIndex = 0, TestName = 1, TargetAddress = 2, TimeOut = 3, ProbeCount = 4, AdminStatus = 5,
              Descr = 6, RowStatus = 7;
}

// Positions in kTraceRouteControlTable.
namespace TraceRouteControl {
constexpr int OwnerIndex = 0, TestName = 1, TargetAddress = 2, TimeOut = 3, ProbesPerHop = 4, Port = 5,
              MaxTtl = 6, AdminStatus = 7, RowStatus = 8;
}

// Sized with their terminating record, so that the catalogue's page list can take them whole.
extern const QxSNMPVarDesc kPingControlTable[9];
extern const QxSNMPVarDesc kTraceRouteControlTable[10];

}  // namespace ksw::catalogue
