#pragma once

#include "Field/SkillEffects/SkillEffect.h"

#include "engine/Core/Ref.h"

// A stomp around the player: the shock wave plays and the damage lands at once.
class Skill_WarStomp : public SkillEffect {
public:
    void Skill() override;
    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;

private:
    void FindParts();

    bool _found = false;
    Engine::Ref<Engine::ParticleSystem> _particle;
};
