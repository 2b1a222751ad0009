#pragma once

// One fuzz target per reader of outside input. Each defines LLVMFuzzerTestOneInput: libFuzzer
// calls it in the fuzz build (make fuzz), and ReplayMain.cpp feeds it every file of the target's
// corpus in make test. A target returns normally for input its reader refuses with our own error,
// and lets anything else escape (a library exception, a broken round trip), so that is a crash.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace Fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A property of the reader that must hold for every input it accepts.
[[noreturn]] void Broken(const char* what);

inline void Require(bool holds, const char* what) {
    if (!holds) Broken(what);
}

// Quiet logging: the readers warn about much of what a fuzzer makes up.
void QuietLog();

} // namespace Fuzz
