#include "catalogue/page_tables.h"

#include <vector>

#include "catalogue/pages/acl.h"

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
        // Layer 2 Management > Access Control Information
        {"TEthernetMaskInformationForm", {.table = kEthernetMaskTable, .kind = VarListKind::TableU, .indexCount = 1,
                                          .add = {EthernetMaskVar::RowStatus, "createAndGo"},
                                          .remove = {EthernetMaskVar::RowStatus, "destroy"}}},
        {"TIPMaskInformationForm", {.table = kIpMaskTable, .kind = VarListKind::TableU, .indexCount = 1,
                                    .add = {IpMaskVar::RowStatus, "createAndGo"},
                                    .remove = {IpMaskVar::RowStatus, "destroy"}}},
        {"TEthernetInformationRuleForm", {.table = kEthernetRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                                          .add = {EthernetRuleVar::RowStatus, "createAndGo"},
                                          .remove = {EthernetRuleVar::RowStatus, "destroy"}}},
        {"TIPRuleForm", {.table = kIpRuleTable, .kind = VarListKind::TableU, .indexCount = 2,
                         .add = {IpRuleVar::RowStatus, "createAndGo"}, .remove = {IpRuleVar::RowStatus, "destroy"}}},
    };
    return tables;
}

}  // namespace ksw::catalogue
