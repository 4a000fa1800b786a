#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/vlan.h"

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // VLAN
        {"TPBridgeConfigForm", {.table = kDeviceCapabilities}},
        {"TPBridgeConfigForm", {.table = kTrafficClassesEnabled}},
        {"TGARPForm", {.table = kGarpPortTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TPortCapabilities8021dForm", {.table = kPortCapabilitiesTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TVLanGeneralInfoForm", {.table = kVlanGeneralInfo}},
        {"TVLanPortInfomationForm", {.table = kPortVlanTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TVlanStaticForm", {.table = kVlanStaticTable, .kind = VarListKind::TableU, .indexCount = 1,
                             .add = {kStaticStatus, "CreateAndGo"}, .remove = {kStaticStatus, "Destroy"}}},
        {"TVlanStaticForm", {.table = kNextFreeLocalVlanIndex}},
        {"TVLanCurrentTableForm", {.table = kVlanCurrentTable, .kind = VarListKind::TableU, .indexCount = 2}},
        {"TVLanCurrentTableForm", {.table = kVlanNumDeletes}},
        // Security management
        {"TGuestVlanForm", {.table = kGuestVlan}},
        {"TGuestVlanForm", {.table = kGuestVlanDelete}},
    };
    return tables;
}

}  // namespace ksw::catalogue
