/*
 * Fixes the numbers 0 to 20 for the upgrade kinds and pairs each with its own spelling as text.
 * The enum and the name list below it are separate, so a new upgrade needs an entry in both.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// An upgrade that skill awakening adds.
enum class SkillUpgradeType : int32_t {
    Heal = 0,
    ResetCoolTime = 1,
    AddTime = 2,
    AddAttackRate = 3,
    AddNumber = 4,
    Poison = 5,
    Electric = 6,
    Chill = 7,
    Airborne = 8,
    Panic = 9,
    Blind = 10,
    ReduceCoolTime = 11,
    NextAddAttackRate17 = 12,
    NextIsCritical = 13,
    NextAddAttackRate = 14,
    // These six do not follow the order of the effects above, so no fixed offset links them: Chill
    // 7 pairs with 15, but Poison 5 pairs with 16. Map them by name, not by arithmetic.
    AddAttackToChill = 15,
    AddAttackToPoison = 16,
    AddAttackToElectric = 17,
    AddAttackToBlind = 18,
    AddAttackToAirborne = 19,
    AddAttackToPanic = 20,
};

IDLE_RPG_ENUM_INFO(SkillUpgradeType, "SkillUpgradeType", {E::Heal, "Heal"}, {E::ResetCoolTime, "ResetCoolTime"},
                   {E::AddTime, "AddTime"}, {E::AddAttackRate, "AddAttackRate"}, {E::AddNumber, "AddNumber"},
                   {E::Poison, "Poison"}, {E::Electric, "Electric"}, {E::Chill, "Chill"}, {E::Airborne, "Airborne"},
                   {E::Panic, "Panic"}, {E::Blind, "Blind"}, {E::ReduceCoolTime, "ReduceCoolTime"},
                   {E::NextAddAttackRate17, "NextAddAttackRate17"}, {E::NextIsCritical, "NextIsCritical"},
                   {E::NextAddAttackRate, "NextAddAttackRate"}, {E::AddAttackToChill, "AddAttackToChill"},
                   {E::AddAttackToPoison, "AddAttackToPoison"}, {E::AddAttackToElectric, "AddAttackToElectric"},
                   {E::AddAttackToBlind, "AddAttackToBlind"}, {E::AddAttackToAirborne, "AddAttackToAirborne"},
                   {E::AddAttackToPanic, "AddAttackToPanic"});
