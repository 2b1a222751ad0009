#pragma once

#include <cstdint>

namespace Engine {

// Game time. Before the first frame everything is zero; each frame first advances the clock,
// so frame N of a fixed 1/60 s step sees Now() == N / 60.
class Time {
public:
    // Seconds of game time the current frame advanced (scaled by TimeScale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    // Game seconds since start (sum of DeltaTime).
    static float Now();
    static double NowDouble();
    // Real seconds of frames since start, not scaled.
    static double UnscaledNow();
    // Frames run so far; the current frame's number while in a frame.
    static std::uint64_t FrameCount();
    static float TimeScale();
    // Negative scales are taken as 0.
    static void SetTimeScale(float scale);

    // Engine: the clock's step for a new frame, and a fresh start.
    static void Advance(double unscaledSeconds);
    static void Reset();
};

} // namespace Engine
