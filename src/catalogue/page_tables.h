#pragma once
// The descriptor tables of the hand-built pages. A page reads its tables from its area's header
// under catalogue/pages/ (declared there once, with the same named rows as the generic pages');
// HandBuiltPageTables() gathers them, so that ksw-sim serves each table the way it serves a
// generic page's, and the tools can list them.
//
// To add a page's tables: declare them in catalogue/pages/<area>.cpp, expose them in its header,
// and add one row per table to the list in page_tables.cpp.

#include <span>

#include "catalogue/menu_catalogue.h"

namespace ksw::catalogue {

struct PageTable {
    const char* formClass;  // the page that reads and writes the table
    // The table with its list kind and index count, and for tables whose rows the page adds or
    // removes, the row-status column with the values written (as on a generic table page).
    GenericPage layout;
};

std::span<const PageTable> HandBuiltPageTables();

}  // namespace ksw::catalogue
