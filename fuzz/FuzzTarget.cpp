/*
 * Reports a broken property and aborts, so that a fuzzer sees a crash, and limits console logging
 * once.
 */
#include "FuzzTarget.h"

#include <cstdio>

#include "engine/Core/Log.h"

namespace Fuzz {

void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: broken property: %s\n", what);
    std::abort();
}

void QuietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
}

} // namespace Fuzz
