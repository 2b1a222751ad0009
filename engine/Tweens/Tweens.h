#pragma once

#include "engine/Core/Vec3.h"
#include "engine/Tweens/TweenHandle.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Engine {

class Transform;

// The running tweens, advanced once per frame after the routines, in the order they were
// created. Tweens made during that pass first advance in the next frame.
class Tweens {
public:
    // Adds any tween (the building block for further kinds such as colour or sequences).
    static TweenHandle Add(std::unique_ptr<Tween> tween);

    // from -> to over duration seconds, written through setter each frame.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> setter,
                             const void* target = nullptr);
    // Transform tweens start from the transform's value when they begin; their target is the
    // transform, and they end silently if it is destroyed.
    static TweenHandle Move(Transform* transform, Vec3 to, float duration);
    static TweenHandle LocalMove(Transform* transform, Vec3 to, float duration);
    static TweenHandle Scale(Transform* transform, Vec3 to, float duration);
    static TweenHandle Scale(Transform* transform, float to, float duration);
    static TweenHandle LocalRotate(Transform* transform, float degrees, float duration);

    static void Kill(TweenHandle handle, bool complete = false);
    // Every tween with this target; returns how many.
    static std::size_t KillTarget(const void* target, bool complete = false);
    static void KillAll();
    static bool IsActive(TweenHandle handle);
    static Tween* Find(TweenHandle handle);
    static std::size_t Count();

    // Engine: the tween phase of a frame (scaled and unscaled seconds of this frame).
    static void Tick(float dt, float unscaledDt);
};

} // namespace Engine
