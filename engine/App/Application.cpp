#include "engine/App/Application.h"

#include "engine/App/EngineComponents.h"
#include "engine/Backends/Headless/HeadlessBackend.h"
#include "engine/Backends/Sdl/SdlBackend.h"
#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Core/FrameHooks.h"
#include "engine/Core/Random.h"
#include "engine/Core/Routines.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Core/World.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Input/Input.h"
#include "engine/System/Prefs.h"
#include "engine/Tweens/Tweens.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace Engine {

namespace {
Application* g_current = nullptr;
bool g_quit = false;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The browser calls each frame at its display's rate: a sleep on its thread would only stall it.
#ifdef __EMSCRIPTEN__
constexpr bool BrowserPaces = true;
#else
constexpr bool BrowserPaces = false;
#endif

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// What the layers below learn from the top once: the component types templates name, and where
// pictures in memory come from.
void WireEngine() {
    EngineComponents::Register();
    static const bool wired = [] {
        Graphics::SetOffscreenMaker(
            [](int width, int height) -> std::unique_ptr<Renderer> { return SdlRenderer::Offscreen(width, height); });
        return true;
    }();
    (void)wired;
}
} // namespace

Application::Application(AppConfig config)
    : _config(std::move(config)),
      _clock(_config.Headless ? Clock::Fixed(_config.FixedStep) : Clock::Real(_config.MaxDeltaTime)) {
    WireEngine();
}

Application::~Application() { Shutdown(); }

void Application::Init() {
    if (_backend) return;
    std::unique_ptr<Backend> backend;
    if (_config.Headless) {
        backend = std::make_unique<HeadlessBackend>();
    } else {
        backend = std::make_unique<SdlBackend>();
    }
    backend->Init(BackendConfig{_config.Title, _config.ReferenceWidth, _config.ReferenceHeight, _config.WindowHeight});
    _backend = std::move(backend);
    g_current = this;
    Graphics::SetScreen(&_backend->Screen(),
                        {static_cast<float>(_config.ReferenceWidth), static_cast<float>(_config.ReferenceHeight)});
}

void Application::Shutdown() {
    if (_backend) {
        FrameHooks::Run(FramePhase::Shutdown);
        Prefs::Flush();
        // Routines still waiting at exit hold their coroutine frames; release them (and their
        // locals) while everything they may touch is still alive.
        Routines::KillAll();
        Tweens::KillAll();
        // Objects kept across scenes (pools among them) go now, not at process exit after the
        // records and services their components unsubscribe from are gone.
        World::I().Clear();
        _backend->Shutdown();
    }
    _backend.reset();
    if (g_current == this) {
        g_current = nullptr;
        Graphics::SetScreen(nullptr, {922.0f, 2048.0f});
    }
}

Backend& Application::GetBackend() {
    if (!_backend) throw std::logic_error("Application::Init has not run");
    return *_backend;
}

Renderer& Application::Screen() { return GetBackend().Screen(); }

void Application::SetFixedStep(double step) {
    _config.FixedStep = step;
    if (_clock.IsFixed()) _clock = Clock::Fixed(step);
}

void Application::RunFrame() {
    if (!_backend) Init();
    auto frameStart = std::chrono::steady_clock::now();
    World& world = World::I();

    FrameHooks::Run(FramePhase::BeforeFrame);
    Time::Advance(_clock.NextStep());
    SceneManager::ProcessPendingLoad();

    Input::DeviceState device;
    if (_backend->Poll(device)) RequestQuit();
    Input::Poll(device);
    FrameHooks::Run(FramePhase::AfterInput);

    world.RunStartAndUpdate();
    FrameHooks::Run(FramePhase::AfterUpdate);
    Routines::Tick();
    Tweens::Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
    FrameHooks::Run(FramePhase::AfterTweens);
    world.RunLateUpdate();
    FrameHooks::Run(FramePhase::AfterLateUpdate);

    // A hidden or minimised window gets no frames at all; the game goes on underneath.
    if (_backend->Visible()) {
        Renderer& screen = _backend->Screen();
        long long drawn = screen.FramesDrawn();
        const bool draw = !_config.Headless || _config.HeadlessCountsDraws;
        if (draw) FrameHooks::Run(FramePhase::Draw);
        // Nothing drew to the screen (no graphics yet, or frames go to an offscreen picture): an
        // empty frame keeps the window from showing stale pixels.
        if (draw && screen.FramesDrawn() == drawn) {
            screen.BeginFrame(Color::Black());
            screen.EndFrame();
        }
        // The moment the frame is let out counts, not when Present returns: the pacer's grid then
        // holds the rate whatever Present itself costs.
        const double release = _config.Headless || BrowserPaces ? SteadySeconds() : Pace();
        screen.Present();
        ++_presented;
        _pacer.Presented(release);
    }

    // The count of presents per second goes on while nothing is presented.
    _pacer.Roll(SteadySeconds());

    world.ProcessDestroys();
    SceneManager::ProcessPendingLoad();
    FrameHooks::Run(FramePhase::EndOfFrame);
    // A hidden app is the one a phone kills without asking: what waits goes to the disk now.
    if (_backend->Visible())
        Prefs::FlushDue();
    else
        Prefs::Flush();

    // Shown frames keep to the pacer's grid; a hidden window still needs the loop held back.
    if (!_config.Headless && !BrowserPaces && _config.TargetFps > 0 && !_backend->Visible()) {
        auto budget = std::chrono::duration<double>(1.0 / _config.TargetFps);
        auto spent = std::chrono::steady_clock::now() - frameStart;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
}

double Application::Pace() {
    // Without a present cap the window's frame rate is the cap: a sleep to the end of each frame's
    // own budget lost its overshoot every frame (59 a second for 60).
    const int cap = _presentCap > 0 ? _presentCap : std::max(_config.TargetFps, 0);
    if (_pacer.Cap() != cap) _pacer.SetCap(cap);
    const double now = SteadySeconds();
    const double wait = _pacer.Delay(now);
    if (wait <= 0.0) return now;
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return SteadySeconds();
}

void Application::Run(std::function<bool()> beforeFrame) {
    if (!_backend) Init();
    while (!QuitRequested()) {
        if (beforeFrame && !beforeFrame()) break;
        RunFrame();
    }
}

void Application::Run(std::function<bool()> beforeFrame, std::function<void()> afterRun) {
#ifdef __EMSCRIPTEN__
    if (!_backend) Init();
    _beforeFrame = std::move(beforeFrame);
    _afterRun = std::move(afterRun);
    // The browser paces the frames itself (0: at its display's rate), and the window draws
    // nothing while its tab is hidden.
    emscripten_set_main_loop_arg(&Application::BrowserFrame, this, 0, 1);
#else
    Run(std::move(beforeFrame));
    if (afterRun) afterRun();
#endif
}

void Application::BrowserFrame(void* application) {
#ifdef __EMSCRIPTEN__
    auto* app = static_cast<Application*>(application);
    if (!QuitRequested() && (!app->_beforeFrame || app->_beforeFrame())) {
        app->RunFrame();
        return;
    }
    emscripten_cancel_main_loop();
    if (auto after = std::move(app->_afterRun)) after();
#else
    (void)application;
#endif
}

void Application::RequestQuit() { g_quit = true; }
bool Application::QuitRequested() { return g_quit; }
Application* Application::Current() { return g_current; }

bool Application::HasDisplay() {
    if (BrowserPaces) return true; // the page's canvas
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver) {
        std::string d = driver;
        if (d == "offscreen" || d == "dummy") return false;
    }
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
}

void ResetForTests() {
    WireEngine();
    World::I().Clear();
    Routines::KillAll();
    Tweens::KillAll();
    SceneManager::Reset();
    Time::Reset();
    Input::Reset();
    Random::Seed(Random::DefaultSeed);
    g_quit = false;
}

} // namespace Engine
