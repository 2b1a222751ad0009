#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

// An aura on the player (the attack buff); its end comes from the template or the buff's owner.
class Skill_EnchantAttack : public SkillEffect {
public:
    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;

private:
    void FindParts();

    bool _found = false;
    Engine::Ref<Engine::ParticleSystem> _particle;
};
