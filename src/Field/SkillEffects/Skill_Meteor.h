#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

namespace Engine {
class Animator;
}

// A meteor that falls on the spot: the breath and the target ring play while it falls, and the
// clip's PlayParticle event is the impact, where the damage lands.
class Skill_Meteor : public SkillEffect {
public:
    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;
    void PlayParticle();

private:
    void FindParts();

    bool _found = false;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::ParticleSystem> _breath;
    Engine::Ref<Engine::ParticleSystem> _range;
    Engine::Ref<Engine::ParticleSystem> _explosion;
};
