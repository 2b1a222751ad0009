/*
 * Shakes a transform along a path of random offsets fixed when the tween begins. Begin records the
 * start value and builds the points, with zero at both ends; Apply interpolates between them and
 * adds the result to the start. Since each frame is computed from the start, errors do not build
 * up, but other changes to the shaken value are overwritten while it runs.
 */
#include "engine/Tweens/ShakeTween.h"

#include "engine/Core/Transform.h"
#include "engine/Tweens/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

namespace {

// xorshift64*: small, fast and the same everywhere.
std::uint64_t shakeState = 0x9E3779B97F4A7C15ull;

// Returns a value from 0 up to but not including 1. The top 24 bits are used because a float holds
// them exactly. The state is shared by the shakes and must not be 0, which xorshift could never
// leave.
float Unit() {
    shakeState ^= shakeState >> 12;
    shakeState ^= shakeState << 25;
    shakeState ^= shakeState >> 27;
    std::uint64_t x = shakeState * 0x2545F4914F6CDD1Dull;
    return static_cast<float>(x >> 40) / static_cast<float>(1u << 24);
}

constexpr float pi = 3.14159265358979f;

} // namespace

ShakeTween::ShakeTween(Transform* transform, Kind kind, float duration, Vec3 strength, int vibrato, float randomness,
                       bool fadeOut)
    : Tween(duration),
      _transform(transform),
      _kind(kind),
      _strength(strength),
      _vibrato(std::max(1, vibrato)),
      _randomness(std::clamp(randomness, 0.0f, 180.0f)),
      _fadeOut(fadeOut) {
    SetTarget(transform);
    // Linear easing passes the points at an even pace.
    SetEase(Ease::Linear);
}

void ShakeTween::Begin() {
    Transform* t = _transform.Get();
    if (!t) return;
    _start = _kind == Kind::Position ? t->LocalPosition() : t->LocalScale();
    // At least 2, so there is a point between the two zero ends. A vibrato of 10 over 0.5 s gives
    // 5 steps and 6 points, whose inner weights fade 0.8, 0.6, 0.4, 0.2.
    int shakes = std::max(2, static_cast<int>(std::lround(_vibrato * Duration())));
    _points.assign(1, Vec3{});
    float angle = Unit() * 360.0f;
    for (int i = 1; i < shakes; ++i) {
        float weight = _fadeOut ? 1.0f - static_cast<float>(i) / shakes : 1.0f;
        // Half a turn plus or minus the randomness: at 0 the shake swings along one line, at 180
        // any direction is possible.
        angle += 180.0f + (Unit() * 2.0f - 1.0f) * _randomness;
        float rad = angle * pi / 180.0f;
        if (_kind == Kind::Scale) {
            // A scale shake pulses all axes together, so the shape never skews.
            float v = std::cos(rad) * weight;
            _points.push_back({v * _strength.X, v * _strength.Y, v * _strength.Z});
        } else {
            // A position shake stays in the XY plane; the Z strength is not used.
            _points.push_back({std::cos(rad) * _strength.X * weight, std::sin(rad) * _strength.Y * weight, 0.0f});
        }
    }
    _points.push_back(Vec3{});
}

void ShakeTween::Apply(float e) {
    Transform* t = _transform.Get();
    if (!t || _points.size() < 2) return;
    float p = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(_points.size() - 1);
    // With 6 points, e of 0.5 gives p of 2.5, halfway between points 2 and 3. At e of 1, p is 5
    // and the cap picks segment 4 with a fraction of 1, which is the closing zero.
    size_t i = std::min(static_cast<size_t>(p), _points.size() - 2);
    Vec3 offset = Vec3::Lerp(_points[i], _points[i + 1], p - static_cast<float>(i));
    if (_kind == Kind::Position)
        t->SetLocalPosition(_start + offset);
    else
        t->SetLocalScale(_start + offset);
}

// Gives 0 before the shake has begun, as there are no points yet.
float ShakeTween::LargestOffset() const {
    float largest = 0;
    for (const Vec3& p : _points) largest = std::max(largest, p.Length());
    return largest;
}

TweenHandle ShakeTween::Position(Transform* transform, float duration, Vec3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return Tweens::Add(
        std::make_unique<ShakeTween>(transform, Kind::Position, duration, strength, vibrato, randomness, fadeOut));
}

TweenHandle ShakeTween::Position(Transform* transform, float duration, float strength, int vibrato, float randomness,
                                 bool fadeOut) {
    return Position(transform, duration, Vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}

// The strength is added to the local scale, not multiplied: 0.2 keeps a scale of 1 between 0.8 and
// 1.2.
TweenHandle ShakeTween::Scale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                              bool fadeOut) {
    return Tweens::Add(std::make_unique<ShakeTween>(transform, Kind::Scale, duration,
                                                    Vec3(strength, strength, strength), vibrato, randomness, fadeOut));
}

} // namespace Engine
