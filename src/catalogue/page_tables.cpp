#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/stp.h"
#include "catalogue/pages/monitor.h"

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // Bridge > Spanning Tree
        {"TSpanningTreeAlgorithmForm", {.table = kStpAlgorithm}},
        {"TSTP_Info", {.table = kStpSettings}},
        {"TSTP_Info", {.table = kStpSummary}},
        {"TSTP_Info", {.table = kStpVersion}},
        {"TSTP_Info", {.table = kStpAlgorithm}},
        {"TMSTPPortStateForm", {.table = kMstpPortTable, .kind = VarListKind::TableU, .indexCount = 1}},
        {"TMSTPPortStateForm", {.table = kStpVersion}},
        // Monitors and information pages.
        {"Tdot3ControlForm", {.table = kDot3ControlTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"Tdot3ControlForm", {.table = kDot3ControlPoll, .kind = VarListKind::SingleInstance}},
        {"Tdot3PauseForm", {.table = kDot3PauseTable, .kind = VarListKind::Table, .indexCount = 1}},
        {"Tdot3PauseForm", {.table = kDot3PausePoll, .kind = VarListKind::SingleInstance}},
        {"TDiagnosticsInformationForm", {.table = kDiagnosticsInformation, .kind = VarListKind::Table, .indexCount = 2}},
        {"TMacStatisticTableForm", {.table = kMacStatisticTable, .kind = VarListKind::Table, .indexCount = 2}},
        {"TProbeBasicInformationForm", {.table = kProbeBasicInformation, .kind = VarListKind::ScalarGroup}},
        {"TEquipmentBasicInfoForm", {.table = kEquipmentBasicInfo, .kind = VarListKind::ScalarGroup}},
    };
    return tables;
}

}  // namespace ksw::catalogue
