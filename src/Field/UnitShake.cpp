/*
 * Start works out the whole shake in advance as a row of points that begins and ends at zero, and
 * Tick walks along it by elapsed time, blending between neighbours. Random numbers are drawn only
 * in Start, so the frame rate does not change the path.
 */
#include "Field/UnitShake.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float Pi = 3.14159265358979f;
}

float UnitShake::NextRandom() {
    // xorshift32: the unit's own sequence.
    _seed ^= _seed << 13;
    _seed ^= _seed >> 17;
    _seed ^= _seed << 5;
    // The top 24 bits fit a float exactly, which keeps the result below 1.
    return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

void UnitShake::Start(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    _duration = std::max(duration, 1e-4f);
    _elapsed = 0.0f;
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // Vibrato 10 over 0.5 seconds gives 5 shakes, so 6 points with both ends.
    const int shakes = std::clamp(static_cast<int>(std::lround(std::max(1, vibrato) * duration)), 2, MaxPoints);
    _points[0] = {};
    float angle = NextRandom() * 360.0f;
    for (int i = 1; i < shakes; ++i) {
        const float weight = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(shakes) : 1.0f;
        angle += 180.0f + (NextRandom() * 2.0f - 1.0f) * randomness;
        const float rad = angle * Pi / 180.0f;
        _points[static_cast<size_t>(i)] = {std::cos(rad) * strength * weight, std::sin(rad) * strength * weight, 0.0f};
    }
    _points[static_cast<size_t>(shakes)] = {};
    _count = shakes + 1;
    _active = true;
}

Engine::Vec3 UnitShake::Tick(float dt) {
    if (!_active) return {};
    _elapsed += dt;
    if (_elapsed >= _duration) {
        _active = false;
        return {};
    }
    // With 6 points, half the duration gives 2.5: midway between points 2 and 3.
    const float p = _elapsed / _duration * static_cast<float>(_count - 1);
    const size_t i = std::min(static_cast<size_t>(p), static_cast<size_t>(_count - 2));
    return Engine::Vec3::Lerp(_points[i], _points[i + 1], p - static_cast<float>(i));
}

float UnitShake::LargestOffset() const {
    float largest = 0.0f;
    for (int i = 0; i < _count; ++i) largest = std::max(largest, _points[static_cast<size_t>(i)].Length());
    return largest;
}
