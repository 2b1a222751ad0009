/*
 * Collects named measurements with their budgets in one process-wide list and prints them as a
 * pass or miss table. Record overwrites the entry of the same name or appends a new one, so rows
 * keep the order in which names first appeared. PrintSummary only reads the list. Nothing locks
 * it, so calls must not overlap between threads.
 */
#include "BenchGoals.h"

#include <cstdio>
#include <vector>

namespace BenchGoals {
namespace {

struct Figure {
    std::string Name;
    double Value = 0;
    double Budget = 0;
    Kind Goal = Kind::AtMost;
    std::string Unit;

    // Meeting the budget exactly passes for both kinds: 16 against AtMost 16 is a pass.
    bool Passes() const { return Goal == Kind::AtMost ? Value <= Budget : Value >= Budget; }
};

std::vector<Figure>& Figures() {
    static std::vector<Figure> figures;
    return figures;
}

} // namespace

void Record(const std::string& figure, double value, double budget, Kind kind, const std::string& unit) {
    for (Figure& f : Figures()) {
        if (f.Name == figure) {
            f = {figure, value, budget, kind, unit};
            return;
        }
    }
    Figures().push_back({figure, value, budget, kind, unit});
}

bool PrintSummary() {
    // Stays true for an empty list, so a run that records no figure succeeds.
    bool all = true;
    std::printf("\n%-52s %14s %16s %8s  %s\n", "figure", "measured", "budget", "ratio", "result");
    for (const Figure& f : Figures()) {
        // A budget of zero (no allocation at all) has no ratio: the figure itself is shown.
        char ratio[32];
        if (f.Budget != 0)
            std::snprintf(ratio, sizeof ratio, "%.3f", f.Value / f.Budget);
        else
            std::snprintf(ratio, sizeof ratio, "%s", f.Value == 0 ? "0" : "inf");
        char budget[48];
        std::snprintf(budget, sizeof budget, "%s %.4g", f.Goal == Kind::AtMost ? "<=" : ">=", f.Budget);
        std::printf("%-52s %14.4g %16s %8s  %s %s\n", f.Name.c_str(), f.Value, budget, ratio,
                    f.Passes() ? "pass" : "MISS", f.Unit.c_str());
        all = all && f.Passes();
    }
    std::printf("%s\n", all ? "every figure meets its budget" : "some figures miss their budget");
    return all;
}

} // namespace BenchGoals
