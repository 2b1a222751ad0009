#pragma once

#include "engine/Backends/Backend.h"
#include "engine/Backends/Sdl/SdlRenderBackend.h"
#include "engine/Graphics/Letterbox.h"

#include <cstdint>
#include <memory>

union SDL_Event;

namespace Engine {

// A resizable portrait window (letterboxed to the reference aspect) with SDL's renderer.
// Mouse button 0 and touches drive the pointer; Escape and the system back key are the back
// key; closing the window asks to quit.
class SdlBackend : public Backend {
public:
    ~SdlBackend() override;
    void Init(const AppConfig& config) override;
    void Shutdown() override;
    bool Poll(Input::DeviceState& device) override;
    RenderBackend& Renderer() override { return *_render; }
    bool Headless() const override { return false; }

    // The window's size in window coordinates (as mouse events use).
    void WindowSize(int& width, int& height) const;
    // Window coordinates -> reference coordinates under the current letterbox.
    Vec2 ToReference(Vec2 window) const;
    // Applies one event to the device state (Poll's work, open for tests). True on quit.
    bool HandleEvent(const SDL_Event& event, Input::DeviceState& device);

private:
    AppConfig _config;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlRenderBackend> _render;
    bool _mouseHeld = false;
    bool _fingerActive = false;
    std::int64_t _finger = 0;
    bool _ownsVideo = false;
};

} // namespace Engine
