/*
 * Plays a list of steps, each a tween or a plain callback with a start time, from one running
 * clock. The building calls only place steps and grow the length; nothing moves until Play hands
 * the sequence to the registry. From then on Advance adds up frame time, lets RunUpTo move the
 * steps whose start has come, and at the full length calls Finish for what is left. The steps
 * never enter the registry themselves, so the sequence checks whether they are alive and calls
 * their OnComplete.
 */
#include "engine/Tweens/TweenSequence.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Tweens/Tweens.h"

#include <algorithm>

namespace Engine {

namespace {

// Same slack as the core tweens: 60 steps of 1/60 s reach one second.
constexpr double slack = 1e-4;

float StepLength(const Tween& t) { return t.Delay() + t.Duration() * std::max(1, t.Loops()); }

class TransformStep : public Tween {
public:
    enum class Kind { Move, LocalMove, Scale };
    TransformStep(Transform* t, Kind kind, Vec3 to, float duration) : Tween(duration), _t(t), _kind(kind), _to(to) {
        SetTarget(t);
    }
    bool Alive() const override { return static_cast<bool>(_t); }

protected:
    // The start is read when the step begins, not when it is built, so a second move on the same
    // transform sets out from where the first left it.
    void Begin() override {
        if (Transform* t = _t.Get())
            _from = _kind == Kind::Move        ? t->Position()
                    : _kind == Kind::LocalMove ? t->LocalPosition()
                                               : t->LocalScale();
    }
    void Apply(float e) override {
        Transform* t = _t.Get();
        if (!t) return;
        Vec3 v = Vec3::Lerp(_from, _to, e);
        if (_kind == Kind::Move)
            t->SetPosition(v);
        else if (_kind == Kind::LocalMove)
            t->SetLocalPosition(v);
        else
            t->SetLocalScale(v);
    }

private:
    Ref<Transform> _t;
    Kind _kind;
    Vec3 _from;
    Vec3 _to;
};

class FloatStep : public Tween {
public:
    FloatStep(float from, float to, float duration, std::function<void(float)> setter)
        : Tween(duration), _from(from), _to(to), _setter(std::move(setter)) {}

protected:
    void Apply(float e) override {
        if (_setter) _setter(_from + (_to - _from) * e);
    }

private:
    float _from, _to;
    std::function<void(float)> _setter;
};

} // namespace

TweenSequence::TweenSequence() : Tween(0.0f) { SetEase(Ease::Linear); }

void TweenSequence::Place(float at, std::unique_ptr<Tween> step, std::function<void()> callback) {
    // Worked out when the step is added, so its delay and loops must be set before that; later
    // changes do not lengthen the timeline.
    float end = at + (step ? StepLength(*step) : 0.0f);
    _length = std::max(_length, end);
    _steps.push_back({at, std::move(step), std::move(callback)});
    // Steps run in time order; equal start times in the order they were added.
    std::stable_sort(_steps.begin(), _steps.end(), [](const Step& a, const Step& b) { return a.Start < b.Start; });
}

TweenSequence& TweenSequence::Append(std::unique_ptr<Tween> step) {
    _lastStart = _length;
    Place(_length, std::move(step), nullptr);
    return *this;
}

TweenSequence& TweenSequence::Join(std::unique_ptr<Tween> step) {
    Place(_lastStart, std::move(step), nullptr);
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, std::unique_ptr<Tween> step) {
    Place(std::max(0.0f, at), std::move(step), nullptr);
    return *this;
}

// Adds only length. After a first step of 0.5 and an interval of 0.2 the next Append starts at
// 0.7, while a Join made before it still starts at 0, as _lastStart has not moved.
TweenSequence& TweenSequence::AppendInterval(float seconds) {
    _length += std::max(0.0f, seconds);
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    _lastStart = _length;
    Place(_length, nullptr, std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    Place(std::max(0.0f, at), nullptr, std::move(callback));
    return *this;
}

void TweenSequence::RunUpTo(double time) {
    // Indexing, not iterators: a callback may not add steps, but it may kill the sequence's
    // targets, which only makes steps report themselves not alive.
    for (size_t i = 0; i < _steps.size(); ++i) {
        Step& step = _steps[i];
        if (step.Done || time + slack < step.Start) continue;
        if (!step.Item) {
            step.Done = true;
            if (step.Callback) step.Callback();
            continue;
        }
        if (!step.Item->Alive()) {
            step.Done = true;
            continue;
        }
        // Time the step has to move on: from its start (or where it stood) to now.
        double stepTime = time - step.Start;
        double already = step.Item->Elapsed();
        // A step starting at 0.5 that has moved 0.1 gets 0.2 when the clock stands at 0.8, so a
        // frame that overshoots a start loses no time. The slack can let a step in just before its
        // start; the max turns that negative time into 0.
        double dt = std::max(0.0, stepTime - already);
        if (step.Item->Advance(static_cast<float>(dt))) {
            // Marked before its callback runs: if the callback completes the whole sequence,
            // Finish passes over this step instead of ending it twice.
            step.Done = true;
            if (step.Item->OnComplete()) step.Item->OnComplete()();
        }
    }
}

bool TweenSequence::Advance(float dt) {
    _time += dt;
    double t = _time - Delay();
    if (t + slack < 0) return false;
    RunUpTo(std::max(0.0, t));
    // The slack keeps rounding from costing an extra frame: with a length of 1, a clock at 0.99995
    // already ends the sequence.
    if (t + slack < _length) return false;
    // The end: whatever is left (steps that reached their time only now) finishes exactly.
    Finish();
    return true;
}

void TweenSequence::Finish() {
    for (Step& step : _steps) {
        if (step.Done) continue;
        step.Done = true;
        if (!step.Item) {
            if (step.Callback) step.Callback();
            continue;
        }
        // A step whose target is gone drops its OnComplete too; plain callbacks run regardless.
        if (!step.Item->Alive()) continue;
        step.Item->Finish();
        if (step.Item->OnComplete()) step.Item->OnComplete()();
    }
}

TweenHandle TweenSequence::Play(std::unique_ptr<TweenSequence> sequence) { return Tweens::Add(std::move(sequence)); }

std::unique_ptr<Tween> TweenSequence::MakeMove(Transform* transform, Vec3 to, float duration) {
    return std::make_unique<TransformStep>(transform, TransformStep::Kind::Move, to, duration);
}

std::unique_ptr<Tween> TweenSequence::MakeLocalMove(Transform* transform, Vec3 to, float duration) {
    return std::make_unique<TransformStep>(transform, TransformStep::Kind::LocalMove, to, duration);
}

std::unique_ptr<Tween> TweenSequence::MakeScale(Transform* transform, Vec3 to, float duration) {
    return std::make_unique<TransformStep>(transform, TransformStep::Kind::Scale, to, duration);
}

std::unique_ptr<Tween> TweenSequence::MakeFloat(float from, float to, float duration,
                                                std::function<void(float)> setter) {
    return std::make_unique<FloatStep>(from, to, duration, std::move(setter));
}

} // namespace Engine
