#pragma once

#include <filesystem>
#include <ostream>

#include "Diagnostics.h"

namespace Tablegen {

struct Result {
    Diagnostics Findings;
    int AssetsWritten = 0;   // assets whose bytes changed
    int AssetsChecked = 0;   // assets that would be written
    bool NoSources = false;  // the source folder holds no CSV at all
    bool Ok() const { return Findings.ErrorCount() == 0; }
};

// Reads and checks the sources; only when nothing is wrong writes one asset per table to `outDir`
// (an asset whose bytes are unchanged is left alone so dependants are not rebuilt).
Result Run(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir);

// The command line: tablegen --source DIR --out DIR. Returns the exit code.
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace Tablegen
