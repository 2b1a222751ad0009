/*
 * Numbers the sources of combat power and registers their names. The values form blocks: gold
 * levels, level-up levels, growth by grade and awakening by grade, with None last.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// A contribution to the combat power figure; None adds nothing.
enum class PowerType : int32_t {
    GoldAttack = 0,
    GoldHp = 1,
    GoldCriticalProbability = 2,
    GoldCriticalDamageRate = 3,
    LevelUpAttack = 4,
    LevelUpHp = 5,
    LevelUpCriticalProbability = 6,
    LevelUpCriticalDamageRate = 7,
    LevelUpSkillDamageRate = 8,
    // The growth block follows the order of GradeType, so each value is 9 plus the grade: Rare is
    // 2, and RareGrowth is 11.
    NormalGrowth = 9,
    MagicGrowth = 10,
    RareGrowth = 11,
    UniqueGrowth = 12,
    HeroicGrowth = 13,
    LegendaryGrowth = 14,
    MythicGrowth = 15,
    // Awakening repeats the same grade order from 16: Heroic is 4, and HeroicAwakening is 20.
    NormalAwakening = 16,
    MagicAwakening = 17,
    RareAwakening = 18,
    UniqueAwakening = 19,
    HeroicAwakening = 20,
    LegendaryAwakening = 21,
    MythicAwakening = 22,
    // None is 23, not 0, so a zero-initialised PowerType means GoldAttack; code that wants no
    // contribution must set None explicitly.
    None = 23,
};

IDLE_RPG_ENUM_INFO(PowerType, "PowerType", {E::GoldAttack, "GoldAttack"}, {E::GoldHp, "GoldHp"},
                   {E::GoldCriticalProbability, "GoldCriticalProbability"},
                   {E::GoldCriticalDamageRate, "GoldCriticalDamageRate"}, {E::LevelUpAttack, "LevelUpAttack"},
                   {E::LevelUpHp, "LevelUpHp"}, {E::LevelUpCriticalProbability, "LevelUpCriticalProbability"},
                   {E::LevelUpCriticalDamageRate, "LevelUpCriticalDamageRate"},
                   {E::LevelUpSkillDamageRate, "LevelUpSkillDamageRate"}, {E::NormalGrowth, "NormalGrowth"},
                   {E::MagicGrowth, "MagicGrowth"}, {E::RareGrowth, "RareGrowth"}, {E::UniqueGrowth, "UniqueGrowth"},
                   {E::HeroicGrowth, "HeroicGrowth"}, {E::LegendaryGrowth, "LegendaryGrowth"},
                   {E::MythicGrowth, "MythicGrowth"}, {E::NormalAwakening, "NormalAwakening"},
                   {E::MagicAwakening, "MagicAwakening"}, {E::RareAwakening, "RareAwakening"},
                   {E::UniqueAwakening, "UniqueAwakening"}, {E::HeroicAwakening, "HeroicAwakening"},
                   {E::LegendaryAwakening, "LegendaryAwakening"}, {E::MythicAwakening, "MythicAwakening"},
                   {E::None, "None"});
