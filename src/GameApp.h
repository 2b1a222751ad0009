#pragma once

#include "AppOptions.h"

// Wires the engine, the scenes and the automation together and runs the game.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    // Returns the process exit code.
    int Run();

private:
    AppOptions _options;
};
