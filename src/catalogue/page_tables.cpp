#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/forwarding.h"
#include "catalogue/pages/multicast.h"

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // Multicast snooping and filtering; static and forwarding tables.
        {"TIGMPMulticastVlanForm", {.table = kIGMPMulticastVlanTable, .kind = VarListKind::TableU, .indexCount = 1,
                                    .add = {multicast_vlan::kRowStatus, "createAndGo"},
                                    .remove = {multicast_vlan::kRowStatus, "destroy"}}},
        {"TIGMPRouterPortsForm", {.table = kIGMPRouterPortsTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TMLD_SnoopingRouterPortsForm", {.table = kMLDRouterPortsTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TIGMP_SnoopingGroupTableForm", {.table = kIGMPSnoopingGroupTable, .kind = VarListKind::Table, .indexCount = 3}},
        {"TMLD_SnoopingGroupTableForm", {.table = kMLDSnoopingGroupTable, .kind = VarListKind::Table, .indexCount = 3}},
        {"TMLD_SnoopingGroupForm", {.table = kMLDSnoopingGroupInfoTable, .kind = VarListKind::TableU, .indexCount = 2}},
        {"TMulticastFilterInformationForm", {.table = kStaticMulticastTable, .kind = VarListKind::TableU, .indexCount = 3}},
        {"TUnicastFilterInformationForm", {.table = kStaticUnicastTable, .kind = VarListKind::TableU, .indexCount = 3}},
        {"TMulticastForwardingInformationForm", {.table = kForwardAllTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TForwardUnregisteredInformationForm",
         {.table = kForwardUnregisteredTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TTpGroupDestinationForwardedForm", {.table = kTpGroupTable, .kind = VarListKind::TableU, .indexCount = 2}},
    };
    return tables;
}

}  // namespace ksw::catalogue
