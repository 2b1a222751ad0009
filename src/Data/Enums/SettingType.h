#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// The device preferences; member names are the preference keys.
enum class SettingType : int32_t {
    Setting = 0,
    IsAutoProgress = 1,
    IsAutoSkill = 2,
    SfxSound = 3,
    BGMSound = 4,
    Language = 5,
    StatUpCount = 6,
    LevelUpCount = 7,
    // Energy save turns itself on after a while without input (1 = on; absent or other = off).
    IsAutoEnergySave = 8,
};

IDLE_RPG_ENUM_INFO(SettingType, "SettingType", {E::Setting, "Setting"}, {E::IsAutoProgress, "IsAutoProgress"},
                   {E::IsAutoSkill, "IsAutoSkill"}, {E::SfxSound, "SfxSound"}, {E::BGMSound, "BGMSound"},
                   {E::Language, "Language"}, {E::StatUpCount, "StatUpCount"}, {E::LevelUpCount, "LevelUpCount"},
                   {E::IsAutoEnergySave, "IsAutoEnergySave"});
