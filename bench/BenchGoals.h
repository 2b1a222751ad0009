#pragma once

#include <string>

// The figures `make bench` must meet. A benchmark records what it measured against its budget;
// the run ends with one table of every figure (budget, ratio to it, pass or miss).
namespace BenchGoals {

enum class Kind {
    AtMost,  // the figure must not exceed the budget
    AtLeast, // the figure must reach the budget
};

// A later record of the same figure replaces the earlier one (Google Benchmark calls a benchmark
// several times while it settles on an iteration count; the last call is the measured one).
void Record(const std::string& figure, double value, double budget, Kind kind, const std::string& unit);

// Prints the table; true when every recorded figure meets its budget.
bool PrintSummary();

} // namespace BenchGoals
