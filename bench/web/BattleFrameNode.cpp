// BM_BattleFrame's frame, built for WebAssembly and run by node (make bench-web): the same field
// battle as bench/BattleBench.cpp, timed the same way (steady frames after the warm-up), so the
// browser build's logic cost can be set against the native figure. Prints one line a size.
#include "../BattleFixture.h"

#include "Managers/GameSession.h"

#include <chrono>
#include <cstdio>

int main() {
    GameSession session;
    // The site's fonts (web/build-site stages them): node has no installed ones.
    Battle battle(IDLE_RPG_WEB_STAGE "/generated");
    for (int monsters : {10, 100}) {
        battle.Grow(monsters);
        const int frames = 1200;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) battle.Frame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
        std::printf("BM_BattleFrame/%d wasm: %.1f us a frame\n", monsters, ms * 1000.0);
    }
    return 0;
}
