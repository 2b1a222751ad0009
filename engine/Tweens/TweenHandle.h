#pragma once

#include "engine/Tweens/Ease.h"
#include "engine/Tweens/Tween.h"

#include <cstdint>
#include <functional>

namespace Engine {

// Names one tween; the setters chain and do nothing once the tween has ended:
//     Tweens::Move(t, {1, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::uint64_t id) : _id(id) {}

    std::uint64_t Id() const { return _id; }
    explicit operator bool() const { return _id != 0; }
    bool operator==(const TweenHandle&) const = default;

    // The tween while it runs, else nullptr.
    Tween* Get() const;
    bool IsActive() const { return Get() != nullptr; }

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetTarget(const void* target);
    TweenHandle& SetUnscaled(bool unscaled);
    TweenHandle& OnComplete(std::function<void()> fn);
    // Ends it; with complete, it first jumps to the end value and calls OnComplete.
    void Kill(bool complete = false) const;

private:
    std::uint64_t _id = 0;
};

} // namespace Engine
