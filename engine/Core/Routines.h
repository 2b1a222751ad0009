#pragma once

#include "engine/Core/Routine.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

class GameObject;

// Names one started routine. Stays valid (and reads as not running) after the routine ends.
struct RoutineHandle {
    std::uint64_t Id = 0;
    explicit operator bool() const { return Id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The scheduler of routines. Routines are resumed once per frame after the components'
// Update, in the order they were started. A routine started during that pass first resumes in
// the next frame (its first part already ran inside Run).
//
// A routine with an owner is not resumed while the owner is inactive in hierarchy or being
// destroyed, and is killed when the owner is destroyed (its first part, inside Run, runs even
// for an inactive owner). Killing is always safe: a killed routine never resumes again, and its
// frame (with its locals) is released once nothing is resuming it. A routine that kills itself
// runs on to its next co_await and ends there.
class Routines {
public:
    // Runs r at once up to its first suspension, then schedules it.
    static RoutineHandle Run(Routine r, std::string tag = "", GameObject* owner = nullptr);
    static void Kill(RoutineHandle handle);
    static void KillTag(const std::string& tag);
    static void KillOwner(const GameObject* owner);
    static void KillAll();
    static bool IsRunning(RoutineHandle handle);
    // Calls fn after the given game seconds (same timing as WaitSeconds).
    static RoutineHandle CallDelayed(float seconds, std::function<void()> fn, GameObject* owner = nullptr,
                                     std::string tag = "");
    // Routines started and not yet ended.
    static std::size_t Count();

    // Engine: the routine phase of a frame.
    static void Tick();
};

} // namespace Engine
