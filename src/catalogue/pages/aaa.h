#pragma once
// The tables of the AAA pages: login and enable method lists, server groups, the server table and
// the server control table that adds a server to a group or removes it.

#include <span>

#include "snmp/vardesc.h"
#include "values/optionlist.h"

namespace ksw::catalogue {

// Method types; the pages name combo items by position (4 server-group, 5 local or
// local-enable, 6 none, 7 other).
extern const QxOptionList kLoginMethods;
extern const QxOptionList kEnableMethods;
// The protocols of a server (1 TACACS to 4 RADIUS) and of a group's slot (with 5 none, 6 other).
extern const QxOptionList kServerProtocols;
extern const QxOptionList kServerGroupSlotProtocols;
extern const QxOptionList kServerControlOperations;  // 1 add, 2 delete

// Each with its terminating record: hand .data() to QxSNMPVarList.
extern const std::span<const QxSNMPVarDesc> kLoginMethodListTable;   // name; 4 x (type, group); row status
extern const std::span<const QxSNMPVarDesc> kEnableMethodListTable;  // the same for the enable level
extern const std::span<const QxSNMPVarDesc> kServerGroupTable;       // name; 8 x (address, protocol); row status
extern const std::span<const QxSNMPVarDesc> kServerTable;            // address, protocol; port, key, ...
extern const std::span<const QxSNMPVarDesc> kServerControlTable;     // group, address, protocol; operation

}  // namespace ksw::catalogue
