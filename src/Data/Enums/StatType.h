/*
 * Fixes the number of each character statistic and pairs it with its own spelling as text. The
 * real statistics run from 0 to 24 without a gap, and the value for no option stands apart at 100.
 * Enumerators and name list have to be extended together.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// A character statistic; None means no option.
enum class StatType : int32_t {
    // Zero is a real statistic, so a StatType that is merely zero-initialised reads as Attack and
    // not as None.
    Attack = 0,
    Hp = 1,
    CriticalProbability = 2,
    CriticalDamageRate = 3,
    HpRecovery = 4,
    ExpBonusRate = 5,
    GoldBonusRate = 6,
    MoveSpeedRate = 7,
    AttackSpeedRate = 8,
    GrowthStoneRate = 9,
    WeaponGrowthDungeonRate = 10,
    SkillGrowthDungeonRate = 11,
    AccessoryGrowthDungeonRate = 12,
    GoldDungeonRate = 13,
    ExpDungeonRate = 14,
    AwakeningDungeonRate = 15,
    BossAttackRate = 16,
    HpRecoveryRate = 17,
    DarkSkillDamageRate = 18,
    LightSkillDamageRate = 19,
    ElementSkillDamageRate = 20,
    SoulSkillDamageRate = 21,
    SkillCoolTime = 22,
    SkillSpecific = 23,
    SkillDamageRate = 24,
    // Kept away from the run above, so a new statistic can take 25 without moving it. An array
    // with one slot per real statistic has 25 slots, so test for None before using the value as an
    // index.
    None = 100,
};

IDLE_RPG_ENUM_INFO(StatType, "StatType", {E::Attack, "Attack"}, {E::Hp, "Hp"},
                   {E::CriticalProbability, "CriticalProbability"}, {E::CriticalDamageRate, "CriticalDamageRate"},
                   {E::HpRecovery, "HpRecovery"}, {E::ExpBonusRate, "ExpBonusRate"},
                   {E::GoldBonusRate, "GoldBonusRate"}, {E::MoveSpeedRate, "MoveSpeedRate"},
                   {E::AttackSpeedRate, "AttackSpeedRate"}, {E::GrowthStoneRate, "GrowthStoneRate"},
                   {E::WeaponGrowthDungeonRate, "WeaponGrowthDungeonRate"},
                   {E::SkillGrowthDungeonRate, "SkillGrowthDungeonRate"},
                   {E::AccessoryGrowthDungeonRate, "AccessoryGrowthDungeonRate"},
                   {E::GoldDungeonRate, "GoldDungeonRate"}, {E::ExpDungeonRate, "ExpDungeonRate"},
                   {E::AwakeningDungeonRate, "AwakeningDungeonRate"}, {E::BossAttackRate, "BossAttackRate"},
                   {E::HpRecoveryRate, "HpRecoveryRate"}, {E::DarkSkillDamageRate, "DarkSkillDamageRate"},
                   {E::LightSkillDamageRate, "LightSkillDamageRate"},
                   {E::ElementSkillDamageRate, "ElementSkillDamageRate"},
                   {E::SoulSkillDamageRate, "SoulSkillDamageRate"}, {E::SkillCoolTime, "SkillCoolTime"},
                   {E::SkillSpecific, "SkillSpecific"}, {E::SkillDamageRate, "SkillDamageRate"}, {E::None, "None"});
