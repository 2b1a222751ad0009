#pragma once

#include <string>

class ProgressTable;

// Draws stage (left axis, linear) and power (right axis, log scale) over simulated time as a PNG.
class ProgressPlot {
public:
    // Throws std::runtime_error with the file and Cairo's reason when it cannot be written.
    static void WritePng(const ProgressTable& table, const std::string& file);
};
