/*
 * Keeps a scaled and an unscaled clock in one shared state, which Advance moves on by a frame and
 * the getters read. Sums are held as doubles, and the float getters round only their result.
 */
#include "engine/Core/Time.h"

#include <algorithm>

namespace Engine {

namespace {
struct TimeState {
    double Now = 0.0;
    double UnscaledNow = 0.0;
    double Delta = 0.0;
    double UnscaledDelta = 0.0;
    std::uint64_t Frames = 0;
    float Scale = 1.0f;
};
TimeState g_time;
} // namespace

float Time::DeltaTime() { return static_cast<float>(g_time.Delta); }
float Time::UnscaledDeltaTime() { return static_cast<float>(g_time.UnscaledDelta); }
float Time::Now() { return static_cast<float>(g_time.Now); }
double Time::NowDouble() { return g_time.Now; }
double Time::UnscaledNow() { return g_time.UnscaledNow; }
std::uint64_t Time::FrameCount() { return g_time.Frames; }
float Time::TimeScale() { return g_time.Scale; }
void Time::SetTimeScale(float scale) { g_time.Scale = std::max(0.0f, scale); }

void Time::Advance(double unscaledSeconds) {
    unscaledSeconds = std::max(0.0, unscaledSeconds);
    g_time.Frames += 1;
    g_time.UnscaledDelta = unscaledSeconds;
    g_time.UnscaledNow += unscaledSeconds;
    // At scale 0.5 a step of 0.02 s adds 0.01 s; at scale 0 game time stands still while frames
    // keep counting.
    g_time.Delta = unscaledSeconds * g_time.Scale;
    g_time.Now += g_time.Delta;
}

void Time::Reset() { g_time = TimeState{}; }

} // namespace Engine
