// Loading every table the game ships, as the login does (goal: under 100 ms). The benchmark
// program runs this one first, while nothing else holds rows of the tables it replaces.
#include "Data/Utils/StaticTables.h"
#include "Data/Utils/TableAssets.h"

#include "BenchGoals.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

void BM_LoadEveryTable(benchmark::State& state) {
    TableAssets::SetOverrideRoot(IDLE_RPG_GENERATED_DIR);
    long long loads = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        StaticTables::LoadAll();
        ++loads;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
                      static_cast<double>(loads);
    BenchGoals::Record("loading every table", ms, 100, BenchGoals::Kind::AtMost, "ms");
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond);

} // namespace
