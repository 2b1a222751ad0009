#pragma once

#include "engine/Core/Vec3.h"
#include "engine/Tweens/Tween.h"
#include "engine/Tweens/TweenHandle.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Transform;

// Tweens and callbacks laid out on one timeline and run as one tween:
//     auto seq = std::make_unique<TweenSequence>();
//     seq->Append(TweenSequence::MakeScale(t, {0.9f, 0.9f, 1}, 0.05f));
//     seq->Append(TweenSequence::MakeScale(t, {1, 1, 1}, 0.05f));
//     seq->AppendCallback([] { ... });
//     TweenHandle h = TweenSequence::Play(std::move(seq));
// Append places after everything so far, Join alongside the last appended step, Insert at a
// time. Killing the sequence kills its steps; completing it completes every step in time order
// and runs the callbacks not yet run. Loops are not supported on sequences.
class TweenSequence : public Tween {
public:
    TweenSequence();

    TweenSequence& Append(std::unique_ptr<Tween> step);
    TweenSequence& Join(std::unique_ptr<Tween> step);
    TweenSequence& Insert(float at, std::unique_ptr<Tween> step);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

    // The time its last step ends.
    float Length() const { return _length; }

    bool Advance(float dt) override;
    void Finish() override;

    static TweenHandle Play(std::unique_ptr<TweenSequence> sequence);

    // Steps over a transform, not started (the same as the started Tweens:: ones).
    static std::unique_ptr<Tween> MakeMove(Transform* transform, Vec3 to, float duration);
    static std::unique_ptr<Tween> MakeLocalMove(Transform* transform, Vec3 to, float duration);
    static std::unique_ptr<Tween> MakeScale(Transform* transform, Vec3 to, float duration);
    // A float from -> to through a setter.
    static std::unique_ptr<Tween> MakeFloat(float from, float to, float duration, std::function<void(float)> setter);

protected:
    void Apply(float) override {}

private:
    struct Step {
        float Start;
        std::unique_ptr<Tween> Item; // null for a callback
        std::function<void()> Callback;
        bool Done = false;
    };
    void Place(float at, std::unique_ptr<Tween> step, std::function<void()> callback);
    void RunUpTo(double time);

    std::vector<Step> _steps;
    float _length = 0;
    float _lastStart = 0;
    double _time = 0;
};

} // namespace Engine
