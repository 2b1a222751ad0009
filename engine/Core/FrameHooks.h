#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// Points in the frame where engine systems (renderer, animation, triggers, UI events, backend
// deliveries) plug in. A frame runs:
//   BeforeFrame, clock, scene load asked between frames, input poll, AfterInput,
//   Start + Update, AfterUpdate, routines, tweens, AfterTweens (animations), LateUpdate,
//   AfterLateUpdate (triggers), Draw (then the screen is presented), destroys and scene load,
//   EndOfFrame. Shutdown runs once in Application::Shutdown, before the backend closes (systems
//   holding the backend's resources let go of them there).
enum class FramePhase {
    BeforeFrame,
    AfterInput,
    AfterUpdate,
    AfterTweens,
    AfterLateUpdate,
    Draw,
    EndOfFrame,
    Shutdown
};

// Hooks survive ResetForTests (systems register once); remove them by id. Each phase calls its
// hooks in the order they were added, with the same rules as Event (added during a phase:
// from the next frame; removed: not called again).
class FrameHooks {
public:
    using Id = std::uint64_t;
    static Id Add(FramePhase phase, std::function<void()> hook);
    static void Remove(Id id);
    static void Run(FramePhase phase);
};

} // namespace Engine
