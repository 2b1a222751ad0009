#pragma once

#include <cstdint>

// Heap allocations made by the benchmark process so far (every operator new is counted).
namespace BenchAllocations {
std::uint64_t Count();
} // namespace BenchAllocations
