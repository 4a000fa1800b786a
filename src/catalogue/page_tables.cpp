#include "catalogue/page_tables.h"

#include <vector>

namespace ksw::catalogue {

std::span<const PageTable> HandBuiltPageTables()
{
    // One row per table, grouped by menu area.
    static const std::vector<PageTable> tables = {
    };
    return tables;
}

}  // namespace ksw::catalogue
