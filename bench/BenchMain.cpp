// The benchmark program: Google Benchmark's usual run, then the table of figures against their
// budgets. Exits 1 when a figure misses its budget.
#include "BenchGoals.h"

#include <benchmark/benchmark.h>

#include <string>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all") {
        // Loading the tables replaces their rows: that runs before any fight holds one.
        benchmark::ConsoleReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter, "BM_LoadEveryTable");
        benchmark::RunSpecifiedBenchmarks(&reporter, "-BM_LoadEveryTable");
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return BenchGoals::PrintSummary() ? 0 : 1;
}
