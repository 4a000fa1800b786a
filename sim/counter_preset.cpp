#include "counter_preset.h"

#include <algorithm>
#include <charconv>

#include "mib_oids.h"

namespace ksw::sim {

std::optional<CounterPreset> parseCounterPreset(std::string_view text, std::string* error)
{
    auto fail = [&](const std::string& why) -> std::optional<CounterPreset> {
        if (error) *error = std::string(text) + ": " + why;
        return std::nullopt;
    };
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return fail("OID=N expected");
    const auto prefix = parseOid(text.substr(0, eq));
    if (!prefix || prefix->empty()) return fail("bad OID");
    const std::string_view number = text.substr(eq + 1);
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || value > 0xffffffffULL)
        return fail("N must be 0 to 4294967295");
    const bool coversCounter = std::any_of(std::begin(oids::kPresettableCounters), std::end(oids::kPresettableCounters),
                                           [&](const char* column) {
                                               const Oid counter = oidOf(column);
                                               return startsWith(counter, *prefix) || startsWith(*prefix, counter);
                                           });
    if (!coversCounter)
        return fail("no counter to preset there (dot3ControlInUnknownOpcodes, dot3InPauseFrames, dot3OutPauseFrames)");
    return CounterPreset{*prefix, value};
}

uint64_t presetStart(const std::vector<CounterPreset>& presets, const Oid& instance)
{
    const CounterPreset* best = nullptr;
    for (const CounterPreset& preset : presets)
        if (startsWith(instance, preset.prefix) && (!best || preset.prefix.size() > best->prefix.size())) best = &preset;
    return best ? best->value : 0;
}

}  // namespace ksw::sim
