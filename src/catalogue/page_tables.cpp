#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/l2.h"

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // Layer 2 Management: trunks, LACP ports, mirroring, segmentation, layer-2 control.
        {"TPortTrunkForm", {.table = kPortTrunkTable, .kind = VarListKind::TableU, .indexCount = 1,
                            .add = {trunk::kTrunkState, "createAndGo"}, .remove = {trunk::kTrunkState, "destroy"}}},
        {"TAggregatorPortTableForm", {.table = kAggregatorPortTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"TPortMirrorForm", {.table = kPortMirror, .kind = VarListKind::ScalarGroup}},
        {"TPortMirrorForm", {.table = kPortTrunkTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TTrafficSegmentationForm", {.table = kTrafficSegmentationTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TLayer2ControlForm", {.table = kLayer2Control, .kind = VarListKind::ScalarGroup}},
        {"TLayer2ControlForm", {.table = kLayer2WebPort, .kind = VarListKind::ScalarGroup}},
        {"TLayer2ControlForm", {.table = kLayer2TelnetPort, .kind = VarListKind::ScalarGroup}},
        {"TLayer2ControlForm", {.table = kAuthenticationTrap, .kind = VarListKind::ScalarGroup}},
    };
    return tables;
}

}  // namespace ksw::catalogue
