#include "engine/Tweens/Tween.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Frame steps summed in floating point fall a hair short of round durations (60 x 1/60 s);
// this keeps a tween from ending one frame late over rounding.
constexpr double kSlack = 1e-4;
} // namespace

Tween::Tween(float duration) : _duration(duration > 0.0f ? duration : 0.0f) {}

Tween::~Tween() = default;

void Tween::EnsureBegun() {
    if (_begun) return;
    _begun = true;
    Begin();
}

float Tween::FinalProgress() const {
    // A yoyo over an even number of loops comes back to the start.
    return (_loopType == LoopType::Yoyo && _loops > 0 && _loops % 2 == 0) ? 0.0f : 1.0f;
}

bool Tween::Advance(float dt) {
    _elapsed += dt;
    if (_elapsed + kSlack < _delay) return false;
    EnsureBegun();
    double t = std::max(0.0, _elapsed - _delay);
    if (_duration <= 0.0f) {
        Apply(ApplyEase(_ease, FinalProgress()));
        return _loops > 0;
    }
    if (_loops > 0 && t + kSlack >= static_cast<double>(_duration) * _loops) {
        Apply(ApplyEase(_ease, FinalProgress()));
        return true;
    }
    double loop = std::floor((t + kSlack) / _duration);
    auto local = static_cast<float>(std::max(0.0, t - loop * _duration) / _duration);
    if (_loopType == LoopType::Yoyo && static_cast<long long>(loop) % 2 == 1) local = 1.0f - local;
    Apply(ApplyEase(_ease, local));
    return false;
}

void Tween::Finish() {
    EnsureBegun();
    Apply(ApplyEase(_ease, FinalProgress()));
}

} // namespace Engine
