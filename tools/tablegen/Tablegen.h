#pragma once

#include <filesystem>
#include <ostream>

#include "Diagnostics.h"

namespace Tablegen {

struct Result {
    Diagnostics Findings;
    int AssetsWritten = 0; // assets whose bytes changed (after a failed write: those replaced before it)
    int AssetsChecked = 0; // assets that would be written
    bool Ok() const { return Findings.ErrorCount() == 0; }
};

// Reads and checks the sources; only when nothing is wrong writes one asset per table to `outDir`
// (an asset whose bytes are unchanged is left alone so dependants are not rebuilt). A source folder that is
// missing, not a folder or without sources is an error. Every changed asset is written beside its target before
// any is renamed into place; a failure leaves no temporary file.
Result Run(const std::filesystem::path& sourceDir, const std::filesystem::path& outDir);

// The command line: tablegen --source DIR --out DIR. Returns the exit code.
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace Tablegen
