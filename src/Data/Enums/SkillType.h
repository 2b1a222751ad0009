/*
 * Numbers the actions a skill can be made of and registers their names for lookup.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// One action of a skill.
enum class SkillType : int32_t {
    Attack = 0,
    Move = 1,
    DotAttack = 2,
    Stun = 3,
    Heal = 4,
    Push = 5,
    Gather = 6,
    AttackBuff = 7,
    TargetAttack = 8,
};

// A new action must be listed here too, or EnumIsMember reports false for it.
IDLE_RPG_ENUM_INFO(SkillType, "SkillType", {E::Attack, "Attack"}, {E::Move, "Move"}, {E::DotAttack, "DotAttack"},
                   {E::Stun, "Stun"}, {E::Heal, "Heal"}, {E::Push, "Push"}, {E::Gather, "Gather"},
                   {E::AttackBuff, "AttackBuff"}, {E::TargetAttack, "TargetAttack"});
