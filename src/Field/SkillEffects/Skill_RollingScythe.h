#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

namespace Engine {
class Animator;
}

// A whirlwind of blades carried by the player; its hit and end come from the template's events.
class Skill_RollingScythe : public SkillEffect {
public:
    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;

private:
    void FindParts();

    bool _found = false;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::ParticleSystem> _whirlwind;
};
