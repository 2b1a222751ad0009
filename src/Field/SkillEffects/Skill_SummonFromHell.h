#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

namespace Engine {
class SkeletonAnimation;
}

// A shadow called up from below: the template's events play the light and the explosion.
class Skill_SummonFromHell : public SkillEffect {
public:
    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;
    void PlayAnimation();
    void PlayParticle();

private:
    void FindParts();

    bool _found = false;
    Engine::Ref<Engine::SkeletonAnimation> _light;
    Engine::Ref<Engine::ParticleSystem> _explosion;
};
