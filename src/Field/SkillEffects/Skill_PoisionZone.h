#pragma once

#include "Field/SkillEffects/Skill_DarkCloud.h"

// A zone around the player: the cloud's start-then-loop particles, carried by the player's root;
// the start particle stays under the effect.
class Skill_PoisionZone : public Skill_DarkCloud {
public:
    Skill_PoisionZone() : Skill_DarkCloud("Skill10_Poison zone1", "Skill10_Poison zone2", false) {}

    void SetPosition(Engine::Vec3 start) override;
    using SkillEffect::SetPosition;
};
