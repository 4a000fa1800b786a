/*
 * Milliseconds of a steady clock, which never goes back; only differences between two readings
 * mean anything.
 */
#include "tick_counter.h"

#include <chrono>

uint64_t TickCount()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
