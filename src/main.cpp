/*
 * Parses the arguments after the program name and returns the game's exit code, or 2 with usage on
 * stderr for bad options and 0 after printing help.
 */
#include "AppOptions.h"
#include "GameApp.h"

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
    return GameApp(std::move(options)).Run();
}
