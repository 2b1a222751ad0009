/*
 * Turns the recorded rows into CSV text, oldest first, ending every line with a newline. With no
 * rows the result is the header alone.
 */
#include "Simulation/ProgressTable.h"

#include <cinttypes>
#include <cstdio>

namespace {
constexpr const char* Header = "hours,stage,level,power,gold,dia,deaths";
}

std::string ProgressTable::Csv() const {
    std::string out = std::string(Header) + "\n";
    char line[200];
    for (const ProgressRow& r : _rows) {
        // Seconds become hours here, so 5400 is written as 1.5000.
        std::snprintf(line, sizeof line,
                      "%.4f,%" PRId32 ",%" PRId32 ",%" PRId64 ",%" PRId64 ",%" PRId64 ",%" PRId32 "\n",
                      r.Seconds / 3600.0, r.Stage, r.Level, r.Power, r.Gold, r.Dia, r.Deaths);
        out += line;
    }
    return out;
}
