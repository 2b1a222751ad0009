#pragma once

#include "engine/Core/Vec2.h"

namespace Engine {

// Plays pointer presses into the input as a finger would make them, for automation: the
// events go through the input poll and the event system like a device's. Positions are in
// reference pixels; durations in game seconds. Gestures on different pointer ids may overlap.
class PointerGestures {
public:
    // Down in the next frame, up in the one after.
    static void Tap(Vec2 at, int pointerId = 0);
    // Down in the next frame, up once `seconds` have passed.
    static void Hold(Vec2 at, float seconds, int pointerId = 0);
    // Down at `from`, a move every frame along the straight line, up at `to` after `seconds`.
    static void Drag(Vec2 from, Vec2 to, float seconds, int pointerId = 0);

    // Some gesture has not finished yet.
    static bool Busy();
    // Drops what is still to come (a pointer held is let go where it is).
    static void CancelAll();
};

} // namespace Engine
