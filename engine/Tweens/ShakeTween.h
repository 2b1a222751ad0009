#pragma once

#include "engine/Core/Ref.h"
#include "engine/Core/Vec3.h"
#include "engine/Tweens/Tween.h"
#include "engine/Tweens/TweenHandle.h"

#include <memory>
#include <vector>

namespace Engine {

class Transform;

// Shakes a transform's local position (or scale) around where it was when the shake began and
// puts it back exactly there at the end. vibrato: shakes per second; randomness: how far (in
// degrees, 0..180) each shake's direction may turn from the opposite of the last; fadeOut:
// shakes shrink to nothing towards the end. Its own random numbers, so a shake never moves
// the game's seeded sequence.
class ShakeTween : public Tween {
public:
    enum class Kind { Position, Scale };

    ShakeTween(Transform* transform, Kind kind, float duration, Vec3 strength, int vibrato = 10,
               float randomness = 90.0f, bool fadeOut = true);
    bool Alive() const override { return static_cast<bool>(_transform); }

    static TweenHandle Position(Transform* transform, float duration, Vec3 strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle Position(Transform* transform, float duration, float strength, int vibrato = 10,
                                float randomness = 90.0f, bool fadeOut = true);
    static TweenHandle Scale(Transform* transform, float duration, float strength, int vibrato = 10,
                             float randomness = 90.0f, bool fadeOut = true);

    // Largest distance of any shake point from the start (for tests and tuning).
    float LargestOffset() const;

protected:
    void Begin() override;
    void Apply(float eased) override;

private:
    Ref<Transform> _transform;
    Kind _kind;
    Vec3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Vec3 _start;
    std::vector<Vec3> _points; // offsets; first and last are zero
};

} // namespace Engine
