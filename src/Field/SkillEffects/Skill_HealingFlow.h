#pragma once

#include "Field/SkillEffects/Skill_EnchantAttack.h"

// The healing aura: the same as the attack aura with its own template.
class Skill_HealingFlow : public Skill_EnchantAttack {};
