#pragma once
// For the tests of ksw-sim's tables without the agent: a switch whose clock stands still, string
// indexes and the instances of table cells.

#include <string>

#include "switch_sim.h"

namespace simtest {

inline ksw::sim::SimSettings Frozen()
{
    ksw::sim::SimSettings s;
    s.clockRate = 0;
    return s;
}

// A name as a string index: its length, then its characters.
inline ksw::sim::Oid NameIndex(const std::string& text)
{
    ksw::sim::Oid index = {static_cast<uint32_t>(text.size())};
    for (unsigned char c : text) index.push_back(c);
    return index;
}

inline ksw::sim::Oid CellOf(const char* entry, uint32_t column, const ksw::sim::Oid& row)
{
    return ksw::sim::concat(ksw::sim::concat(ksw::sim::oidOf(entry), {column}), row);
}

}  // namespace simtest
