#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

// A burst attached to one monster (a per-target skill's copy).
class Skill_MonsterHit : public SkillEffect {
public:
    void Skill() override;
    void SetPosition(Engine::Transform* parent, Engine::Vec3 start) override;
    using SkillEffect::SetPosition;

private:
    void FindParts();

    bool _found = false;
    Engine::Ref<Engine::ParticleSystem> _particle;
};
