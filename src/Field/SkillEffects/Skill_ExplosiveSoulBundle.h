#pragma once

#include "Field/SkillEffects/Skill_ExplosiveSoul.h"

// The bundled souls' template: the same flight as the single soul.
class Skill_ExplosiveSoulBundle : public Skill_ExplosiveSoul {};
