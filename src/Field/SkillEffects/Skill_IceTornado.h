#pragma once

#include "Field/SkillEffects/Skill_DarkCloud.h"

// The dark cloud's behaviour with the tornado's own parts.
class Skill_IceTornado : public Skill_DarkCloud {
public:
    Skill_IceTornado() : Skill_DarkCloud("Skill13_Ice tornado1", "Skill13_Ice tornado2", true) {}
};
