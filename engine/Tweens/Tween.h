#pragma once

#include "engine/Tweens/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

enum class LoopType { Restart, Yoyo };

// One animated value over time. Subclasses say what is animated: Begin() captures start
// values (on the first frame after the delay), Apply(eased) writes the value for an eased
// progress (0 = start, 1 = end; back and elastic curves go beyond), Alive() tells whether the
// target still exists (a tween whose target is gone ends silently).
//
// Timing: a tween advances from the frame after the one it was created in; in its creation
// frame it applies its start value. It completes in the first frame whose accumulated time
// reaches delay + duration x loops, applying exactly the end value, then calls OnComplete.
class Tween {
public:
    explicit Tween(float duration);
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    float Duration() const { return _duration; }
    Ease EaseType() const { return _ease; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    const void* Target() const { return _target; }
    float Elapsed() const { return static_cast<float>(_elapsed); }
    bool Unscaled() const { return _unscaled; }

    void SetEase(Ease ease) { _ease = ease; }
    void SetDelay(float seconds) { _delay = seconds; }
    // count < 0 loops forever (never completes by itself).
    void SetLoops(int count, LoopType type = LoopType::Restart) {
        _loops = count == 0 ? 1 : count;
        _loopType = type;
    }
    void SetTarget(const void* target) { _target = target; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    void SetOnComplete(std::function<void()> fn) { _onComplete = std::move(fn); }
    const std::function<void()>& OnComplete() const { return _onComplete; }

    // Engine (and composite tweens such as sequences): moves time on by dt seconds; true when
    // the tween has reached its end.
    virtual bool Advance(float dt);
    // Jumps to the end value at once.
    virtual void Finish();
    virtual bool Alive() const { return true; }

    std::uint64_t CreatedFrame = 0;

protected:
    virtual void Begin() {}
    virtual void Apply(float eased) = 0;

private:
    void EnsureBegun();
    float FinalProgress() const;

    float _duration;
    double _elapsed = 0.0;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    bool _begun = false;
    bool _unscaled = false;
    const void* _target = nullptr;
    std::function<void()> _onComplete;
};

} // namespace Engine
