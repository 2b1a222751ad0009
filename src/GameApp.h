#pragma once

#include "AppOptions.h"

#include <functional>
#include <memory>

// Wires the engine, the scenes and the automation together and runs the game.
class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    // Returns the process exit code. In the browser build the frames outlive the call, which
    // never returns: the exit code goes to OnExit's callback instead.
    int Run();
    // Called with the exit code once the run has ended.
    void OnExit(std::function<void(int)> report) { _onExit = std::move(report); }

private:
    struct RunState;
    // Everything up to the first frame; returns the exit code when the run ends before.
    int Start();
    bool Frame();
    void Finish();

    AppOptions _options;
    std::function<void(int)> _onExit;
    std::unique_ptr<RunState> _run;
};
