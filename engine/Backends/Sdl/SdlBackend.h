#pragma once

#include "engine/Backends/Backend.h"
#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Graphics/Letterbox.h"

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;

namespace Engine {

// A resizable portrait window (as large as the display allows unless a height is given;
// letterboxed to the reference aspect) drawn by an SdlRenderer.
// Mouse button 0 and touches drive the pointer (the first finger down is the primary one;
// every finger is a pointer of its own in the event stream); Escape and the system back key are the back
// key; closing the window asks to quit.
class SdlBackend : public Backend {
public:
    // Window heights when the display cannot say how much room it has, and the least one.
    static constexpr int FallbackHeight = 1000;
    static constexpr int MinimumHeight = 200;

    ~SdlBackend() override;
    void Init(const BackendConfig& config) override;
    void Shutdown() override;
    bool Poll(Input::DeviceState& device) override;
    Renderer& Screen() override { return *_screen; }
    bool Headless() const override { return false; }
    bool Visible() const override { return _visible; }
    // Hides or shows the window itself; frames stop at once, before SDL's own event arrives.
    void SetVisible(bool visible) override;

    // The window's size in window coordinates (as mouse events use).
    void WindowSize(int& width, int& height) const;
    // Window coordinates -> reference coordinates under the current letterbox.
    Vec2 ToReference(Vec2 window) const;
    // Applies one event to the device state (Poll's work, open for tests). True on quit.
    bool HandleEvent(const SDL_Event& event, Input::DeviceState& device);

private:
    BackendConfig _config;
    Sdl::Window _window;
    std::unique_ptr<SdlRenderer> _screen;
    bool _visible = true;
    bool _mouseHeld = false;
    bool _fingerActive = false;
    std::int64_t _finger = 0;
    // Touches by SDL finger id -> our pointer id (1, 2, ...; the mouse is 0).
    std::map<std::int64_t, int> _touches;
    int TouchId(std::int64_t finger, bool down);
    bool _ownsVideo = false;
};

} // namespace Engine
