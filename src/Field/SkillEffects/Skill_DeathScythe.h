#pragma once

#include <vector>

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

namespace Engine {
class Animator;
}

// Scythes that slash where the skill is cast; the clip's PlayParticle event adds the triple slash.
class Skill_DeathScythe : public SkillEffect {
public:
    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;
    void PlayParticle();

private:
    void FindParts();

    bool _found = false;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _particles;
    Engine::Ref<Engine::ParticleSystem> _slash;
};
