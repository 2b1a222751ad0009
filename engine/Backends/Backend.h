#pragma once

#include "engine/Input/Input.h"

#include <string>

namespace Engine {

class Renderer;

// What a backend opens: the window's title and height, and the reference resolution frames are
// drawn at (the application fills it from its AppConfig).
struct BackendConfig {
    std::string Title = "Idle RPG";
    int ReferenceWidth = 922;
    int ReferenceHeight = 2048;
    // Window height in pixels; 0 picks one that fits the screen (at most 1000).
    int WindowHeight = 0;
};

// The platform under the engine: events in, frames out.
class Backend {
public:
    virtual ~Backend() = default;
    // Throws std::runtime_error when the platform cannot be set up.
    virtual void Init(const BackendConfig& config) = 0;
    virtual void Shutdown() = 0;
    // Gathers what happened since the last poll. Returns true when the user asked to quit.
    virtual bool Poll(Input::DeviceState& device) = 0;
    // The renderer that shows frames: the window's, or the null one when headless. Owned by the
    // backend and valid from Init to Shutdown.
    virtual Renderer& Screen() = 0;
    virtual bool Headless() const = 0;
    // False while the window is hidden or minimised: frames are neither drawn nor presented.
    virtual bool Visible() const { return true; }
    // Hides or shows the window as minimising and restoring it would (automation, tests).
    virtual void SetVisible(bool visible) = 0;
};

} // namespace Engine
