/*
 * Numbers the currencies and price kinds and registers their names, so values and texts can be
 * turned into each other.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// A currency or a price kind; ShowInUI and AdSkip hold no balance, Ad means watching an ad.
enum class CurrencyType : int32_t {
    Dia = 0,
    Gold = 1,
    WeaponGrowthStone = 2,
    AwakeningStone = 3,
    AccessoryGrowthStone = 4,
    SkillGrowthStone = 5,
    LevelPoint = 6,
    SkillGrowthDungeonTicket = 7,
    AwakeningDungeonTicket = 8,
    ShowInUI = 9,
    AdSkip = 10,
    Ad = 11,
};

// Each text must equal its member name. A member missing from this list still compiles, but
// EnumName gives an empty view for it and EnumTryParse does not find it.
IDLE_RPG_ENUM_INFO(CurrencyType, "CurrencyType", {E::Dia, "Dia"}, {E::Gold, "Gold"},
                   {E::WeaponGrowthStone, "WeaponGrowthStone"}, {E::AwakeningStone, "AwakeningStone"},
                   {E::AccessoryGrowthStone, "AccessoryGrowthStone"}, {E::SkillGrowthStone, "SkillGrowthStone"},
                   {E::LevelPoint, "LevelPoint"}, {E::SkillGrowthDungeonTicket, "SkillGrowthDungeonTicket"},
                   {E::AwakeningDungeonTicket, "AwakeningDungeonTicket"}, {E::ShowInUI, "ShowInUI"},
                   {E::AdSkip, "AdSkip"}, {E::Ad, "Ad"});
