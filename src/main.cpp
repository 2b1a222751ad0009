#include "AppOptions.h"
#include "GameApp.h"

#ifdef __EMSCRIPTEN__
#include "Automation/GameStateReport.h"

#include "engine/UI/UIQuery.h"

#include <cstdlib>
#include <cstring>
#include <emscripten.h>

namespace {
// A malloc'd copy the page frees.
char* ForPage(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}
} // namespace

// The page's window.idleRpgState(): the state report the `state` command writes.
extern "C" EMSCRIPTEN_KEEPALIVE char* idle_rpg_state() { return ForPage(GameStateReport::Build()); }
// The page's window.idleRpgUi(): the active UI tree the `ui` command writes (with each element's
// rectangle in reference pixels, for touching it).
extern "C" EMSCRIPTEN_KEEPALIVE char* idle_rpg_ui() { return ForPage(Engine::UIQuery::ToJson()); }
#endif

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    AppOptions options;
    try {
        options = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const AppOptionsError& e) {
        std::fprintf(stderr, "idle-rpg: %s\n%s", e.what(), AppOptions::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(AppOptions::Usage().c_str(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // The run outlives main in the browser, as long as the page: the game is never destroyed, and
    // the page hears how the run ended.
    auto* game = new GameApp(std::move(options));
    game->OnExit([](int code) { EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code); });
    return game->Run();
#else
    return GameApp(std::move(options)).Run();
#endif
}
