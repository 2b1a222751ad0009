#include "Simulation/ProgressPlot.h"

#include <stdexcept>

// The browser build has no Cairo; a simulation belongs to the desktop build anyway.
void ProgressPlot::WritePng(const ProgressTable&, const std::string& file) {
    throw std::runtime_error("cannot write " + file + ": the browser build draws no progress plot");
}
