#pragma once
// Counters that start near their end, so that a manager's handling of a 32-bit counter that
// wraps can be watched within seconds: `--counter-preset OID=N` starts the counters ksw-sim
// counts itself (oids::kPresettableCounters) that lie under OID from N instead of 0. OID may
// name one instance, one column or a whole table of them. Only the start moves: a reset still
// zeroes the counter.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "oid.h"

namespace ksw::sim {

struct CounterPreset {
    Oid prefix;
    uint64_t value = 0;  // 0 to 4294967295
};

// "OID=N"; nullopt with the reason when OID covers no presettable counter or N is out of range.
std::optional<CounterPreset> parseCounterPreset(std::string_view text, std::string* error);

// The value the instance starts from: that of the preset with the longest prefix of it, else 0.
uint64_t presetStart(const std::vector<CounterPreset>& presets, const Oid& instance);

}  // namespace ksw::sim
