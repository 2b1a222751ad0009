#pragma once

#include "Field/UnitShake.h"
#include "Utils/SessionInstance.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Vec3.h"

namespace Engine {
class Transform;
}

// On the main camera: its parent (the holder) follows the hero smoothly, kept inside the field,
// and the camera itself shakes on hits. Follows in the late update, after everything moved.
class CameraController : public Engine::Component {
public:
    // The target point chases the hero at this rate per second; the holder eases towards the point
    // by this share each frame.
    static constexpr float FollowRate = 5.0f;
    static constexpr float EaseShare = 0.15f;

    // The single instance (null before one is made).
    static CameraController* I() { return SessionInstance<CameraController>::Get(); }

    // Follows player (the first child of the hero's root), sets the limits from the camera's
    // orthographic size and the screen's aspect, and jumps there.
    void Init(Engine::Transform* player);
    // Cuts a running shake short and shakes the view for 0.5 x power s with strength 0.1 x power.
    void Shake(float power);

    float MinX() const { return _minX; }
    float MaxX() const { return _maxX; }
    float MinY() const { return _minY; }
    float MaxY() const { return _maxY; }
    // The point the holder heads for.
    Engine::Vec3 Target() const { return _position; }
    bool IsShaking() const { return _shake.Active(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Engine::Transform* Holder() const;

    Engine::Ref<Engine::Transform> _player;
    Engine::Vec3 _position{0.0f, 0.0f, -10.0f};
    Engine::Ref<Engine::Transform> _holder;
    float _minX = 0.0f, _maxX = 0.0f, _minY = 0.0f, _maxY = 0.0f;
    UnitShake _shake;
};
