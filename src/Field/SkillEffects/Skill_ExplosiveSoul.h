#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"
#include "engine/Tweens/TweenHandle.h"

namespace Engine {
class GameObject;
class SkeletonAnimation;
} // namespace Engine

// A soul that rises at the player, flies to one monster and bursts there: the copies a
// per-target skill makes. It flies to where its monster stood when the rise ended, and runs its
// hit on arrival even if the monster died meanwhile (the attack then does nothing).
class Skill_ExplosiveSoul : public SkillEffect {
public:
    static constexpr float FlySeconds = 0.5f;

    void Skill() override;
    void SetPosition(Engine::Transform* parent, Engine::Vec3 start) override;
    using SkillEffect::SetPosition;

protected:
    void OnDestroy() override;

private:
    void FindParts();
    void StartFlying();
    void Arrive();

    bool _found = false;
    Engine::Ref<Engine::GameObject> _start;
    Engine::Ref<Engine::GameObject> _move;
    Engine::Ref<Engine::GameObject> _end;
    Engine::Ref<Engine::SkeletonAnimation> _startAnimation;
    Engine::Ref<Engine::ParticleSystem> _flame;
    Engine::Ref<Engine::ParticleSystem> _torch;
    Engine::Ref<Engine::ParticleSystem> _burst;
    Engine::Ref<Engine::Transform> _target;
    Engine::TweenHandle _fly;
};
