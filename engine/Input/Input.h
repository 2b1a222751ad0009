#pragma once

#include "engine/Core/Vec2.h"

#include <functional>
#include <vector>

namespace Engine {

// Per-frame input, read by game code. Positions are in reference-resolution coordinates
// (922 x 2048 by default), origin top-left, y down.
class Input {
public:
    // Escape (or the system back key) went down this frame.
    static bool BackKeyDown();
    // F12, the developer console key, went down this frame.
    static bool ConsoleKeyDown();
    // Any key went down this frame (the back and console keys too; repeats do not count).
    static bool AnyKeyDown();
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

    // Every pointer by id (mouse 0, touches 1, 2, ... in the order their fingers went down), as
    // a stream of down / move / up in the order they happened: the UI's event system reads this,
    // so one finger can drag while another taps.
    enum class PointerPhase { Down, Move, Up };
    struct PointerEvent {
        int Id = 0;
        PointerPhase Phase = PointerPhase::Move;
        Vec2 Position; // reference coordinates
    };
    // What came in since the previous poll, device first, then injected, each in order.
    static const std::vector<PointerEvent>& PointerEvents();
    // Ids held after this frame's poll, lowest first.
    static std::vector<int> HeldPointers();

    // For automation: take effect at the next poll. An injected pointer stays as set (held or
    // not) until the next InjectPointer. InjectPointer drives pointer 0.
    static void InjectBackKey();
    static void InjectConsoleKey();
    static void InjectPointer(bool held, Vec2 referencePos);
    // One event of any pointer; a down of a held id or an up of a free one is ignored.
    static void InjectPointerEvent(int id, PointerPhase phase, Vec2 referencePos);

    // What a backend saw since its last poll.
    struct DeviceState {
        int BackPresses = 0;
        int ConsolePresses = 0;
        int KeyPresses = 0; // any key, the back and console keys included
        bool PointerHeld = false;
        bool PointerPressed = false; // went down since the last poll (even if already released)
        bool PointerMoved = false;
        Vec2 PointerPosition;
        std::vector<PointerEvent> PointerEvents;
    };
    // Engine: the input poll at the start of a frame.
    static void Poll(const DeviceState& device);
    static void Reset();
};

} // namespace Engine
