#pragma once

#include <atomic>
#include <cstdint>

// A number no table load, install or unload has had before, in any table or session: a DbRow
// compares it to know whether the row it found is still the table's.
inline uint64_t NextDbTableGeneration() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
