#pragma once

#include "engine/App/AppConfig.h"
#include "engine/Backends/Backend.h"
#include "engine/Core/Clock.h"
#include "engine/Core/FramePacer.h"

#include <functional>
#include <memory>

namespace Engine {

// Owns the backend and the clock and runs frames. One at a time per process.
//
//     Engine::Application app({.Headless = true});
//     app.Init();
//     Engine::SceneManager::LoadScene("Login");
//     app.Run([] { return Engine::Time::Now() < 10.0f; });
class Application {
public:
    explicit Application(AppConfig config = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens the backend (a window, or nothing headless). Throws std::runtime_error when the
    // window cannot be opened.
    void Init();
    // One whole frame (Init first if needed).
    void RunFrame();
    // Frames until a quit is asked for or beforeFrame (called before each frame) returns false.
    void Run(std::function<bool()> beforeFrame = nullptr);
    // The same, then afterRun once the last frame has run. The browser build runs each frame from
    // the browser's animation frame instead of a loop: this call then never returns to its caller,
    // whose locals stay alive for the frames (they are not destroyed), and afterRun ends the run.
    void Run(std::function<bool()> beforeFrame, std::function<void()> afterRun);
    // Closes the backend. The world is left as it is (see ResetForTests).
    void Shutdown();

    const AppConfig& Config() const { return _config; }
    bool Initialized() const { return _backend != nullptr; }
    Backend& GetBackend();
    // The backend's renderer, which shows frames (Init first).
    Renderer& Screen();
    // Set the next frame's step (headless; tests and automation that need longer frames).
    void SetFixedStep(double step);

    // At most `fps` presented frames a second in a window (0: the usual TargetFps pacing). Logic
    // steps are untouched: the clock still follows wall time.
    void SetPresentCap(int fps) { _presentCap = fps > 0 ? fps : 0; }
    int PresentCap() const { return _presentCap; }
    // Frames presented over the last whole second of wall time (window builds).
    int PresentedPerSecond() const { return _pacer.PerSecond(); }
    long long FramesPresented() const { return _presented; }

    static void RequestQuit();
    static bool QuitRequested();
    // A window can be opened here: DISPLAY or WAYLAND_DISPLAY is set, or SDL_VIDEODRIVER names
    // a real driver.
    static bool HasDisplay();
    // The application running frames, if any.
    static Application* Current();

private:
    AppConfig _config;
    std::unique_ptr<Backend> _backend;
    Clock _clock;
    FramePacer _pacer;
    int _presentCap = 0;
    long long _presented = 0;
    // Sleeps until the pacer lets the next frame out; returns that moment (steady seconds).
    double Pace();
    // The browser's frame: one frame, or the end of the run.
    static void BrowserFrame(void* application);
    std::function<bool()> _beforeFrame;
    std::function<void()> _afterRun;
};

// A fresh engine: destroys every object (with OnDisable/OnDestroy), forgets every scene
// registration, kills every routine and tween, resets time, input, random seed and the quit
// request. Frame hooks stay. Never call it inside a frame.
void ResetForTests();

} // namespace Engine
