#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/aaa.h"
#include "catalogue/pages/system.h"

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // AAA: method lists, server groups and servers.
        {"TLoginMethodListForm", {.table = kLoginMethodListTable, .kind = VarListKind::TableU, .indexCount = 1,
                                  .add = {9, "createAndGo"}, .remove = {9, "destroy"}}},
        {"TEnableMethodForm", {.table = kEnableMethodListTable, .kind = VarListKind::TableU, .indexCount = 1,
                               .add = {9, "createAndGo"}, .remove = {9, "destroy"}}},
        {"TServerGroupForm", {.table = kServerGroupTable, .kind = VarListKind::TableU, .indexCount = 1,
                              .add = {17, "createAndGo"}, .remove = {17, "destroy"}}},
        {"TServerInformationForm", {.table = kServerTable, .kind = VarListKind::TableU, .indexCount = 2,
                                    .add = {6, "createAndGo"}, .remove = {6, "destroy"}}},
        {"TAAASrvCtrlForm", {.table = kServerControlTable, .kind = VarListKind::TableU, .indexCount = 3}},
        // System services: log servers and saving, time ranges, summer time.
        {"TSystemLogHostForm", {.table = kSysLogServerTable, .kind = VarListKind::TableU, .indexCount = 1,
                                .add = {6, "createAndGo"}, .remove = {6, "destroy"}}},
        {"TLogSaveControlForm", {.table = kLogSaveControl, .kind = VarListKind::ScalarGroup}},
        {"TTimeRangeForm", {.table = kTimeRangeTable, .kind = VarListKind::TableU, .indexCount = 1,
                            .add = {4, "createAndGo"}, .remove = {4, "destroy"}}},
        {"TSummerTimeForm", {.table = kSummerTime, .kind = VarListKind::ScalarGroup}},
    };
    return tables;
}

}  // namespace ksw::catalogue
