#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/stp.h"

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
    };
    return tables;
}

}  // namespace ksw::catalogue
