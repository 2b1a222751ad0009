#pragma once

#include <array>
#include <cstdint>

#include "engine/Core/Vec3.h"

// A shake of a local position as an offset over time: vibrato shakes per second, each turning at
// most randomness degrees from the opposite of the last, shrinking to nothing towards the end
// when fadeOut. A plain value kept by its unit (no tween, no allocation), with its own random
// numbers so a shake never moves the game's seeded sequence.
class UnitShake {
public:
    static constexpr int MaxPoints = 64;

    void Start(float duration, float strength, int vibrato, float randomness, bool fadeOut);
    // Advances by dt and returns the offset now (zero once done).
    Engine::Vec3 Tick(float dt);
    void Stop() { _active = false; }
    bool Active() const { return _active; }
    // Largest distance of any shake point from the start (for tests and tuning).
    float LargestOffset() const;

private:
    float NextRandom();

    std::array<Engine::Vec3, MaxPoints + 1> _points{};
    int _count = 0;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _active = false;
    uint32_t _seed = 0x9e3779b9u;
};
