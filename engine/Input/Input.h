#pragma once

#include "engine/Core/Vec2.h"

#include <functional>

namespace Engine {

// Per-frame input, read by game code. Positions are in reference-resolution coordinates
// (922 x 2048 by default), origin top-left, y down.
class Input {
public:
    // Escape (or the system back key) went down this frame.
    static bool BackKeyDown();
    // Primary pointer (mouse button 0 or a touch) is held this frame.
    static bool PointerHeld();
    // Went down / up this frame. A press and release between two polls still shows as one
    // frame held (down), then up in the next frame.
    static bool PointerDown();
    static bool PointerUp();
    static Vec2 PointerPosition();
    // Answered by the query the UI layer installs; false without one.
    static bool IsPointerOverUI();
    static void SetPointerOverUIQuery(std::function<bool()> query);

    // For automation: take effect at the next poll. An injected pointer stays as set (held or
    // not) until the next InjectPointer.
    static void InjectBackKey();
    static void InjectPointer(bool held, Vec2 referencePos);

    // What a backend saw since its last poll.
    struct DeviceState {
        int BackPresses = 0;
        bool PointerHeld = false;
        bool PointerPressed = false; // went down since the last poll (even if already released)
        bool PointerMoved = false;
        Vec2 PointerPosition;
    };
    // Engine: the input poll at the start of a frame.
    static void Poll(const DeviceState& device);
    static void Reset();
};

} // namespace Engine
