#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/config.h"
#include "catalogue/pages/tools.h"

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // Ping and traceroute; configuration files, DHCP/BOOTP relay and IPv6 static routes.
        {"TPingctrlTableForm", {.table = kPingControlTable, .kind = VarListKind::TableU, .indexCount = 2,
                                .add = {PingControl::RowStatus, "createAndGo"},
                                .remove = {PingControl::RowStatus, "destroy"}}},
        {"TTraceRouteControlForm", {.table = kTraceRouteControlTable, .kind = VarListKind::TableU, .indexCount = 2,
                                    .add = {TraceRouteControl::RowStatus, "createAndGo"},
                                    .remove = {TraceRouteControl::RowStatus, "destroy"}}},
        {"TMultipleConfigControlForm", {.table = kMultipleConfigControl, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TBOOTCtrlTableForm", {.table = kDhcpRelayControlTable, .kind = VarListKind::Table, .indexCount = 2,
                                .add = {RelayControl::State, "valid"}, .remove = {RelayControl::State, "invalid"}}},
        {"TIpv6StaticRouteForm", {.table = kIpv6StaticRouteTable, .kind = VarListKind::TableU, .indexCount = 4,
                                  .add = {Ipv6StaticRoute::Status, "createAndGo"},
                                  .remove = {Ipv6StaticRoute::Status, "destroy"}}},
    };
    return tables;
}

}  // namespace ksw::catalogue
