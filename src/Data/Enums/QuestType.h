#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// What a quest counts; stored in the cloud save by value, so values never change.
enum class QuestType : int32_t {
    // A new kind needs an unused number, best added at the end; renumbering would make saved
    // quests count something else.
    MaxStageClear = 0,
    MonsterKillCount = 1,
    PlayTime = 2,
    PlayDay = 3,
    DungeonClear = 4,
    WeaponGrowth = 5,
    AccessoryGrowth = 6,
    SkillGrowth = 7,
    WeaponMerge = 8,
    AccessoryMerge = 9,
    WeaponSummon = 10,
    AccessorySummon = 11,
    SkillSummon = 12,
    CharacterDeath = 13,
    SkillUse = 14,
    AdWatch = 15,
    DailyQuestClear = 16,
    WeeklyQuestClear = 17,
};

// The list stays in ascending value order, because EnumValues returns the members in the order
// written here. A repeated name or value stops the build.
IDLE_RPG_ENUM_INFO(QuestType, "QuestType", {E::MaxStageClear, "MaxStageClear"},
                   {E::MonsterKillCount, "MonsterKillCount"}, {E::PlayTime, "PlayTime"}, {E::PlayDay, "PlayDay"},
                   {E::DungeonClear, "DungeonClear"}, {E::WeaponGrowth, "WeaponGrowth"},
                   {E::AccessoryGrowth, "AccessoryGrowth"}, {E::SkillGrowth, "SkillGrowth"},
                   {E::WeaponMerge, "WeaponMerge"}, {E::AccessoryMerge, "AccessoryMerge"},
                   {E::WeaponSummon, "WeaponSummon"}, {E::AccessorySummon, "AccessorySummon"},
                   {E::SkillSummon, "SkillSummon"}, {E::CharacterDeath, "CharacterDeath"}, {E::SkillUse, "SkillUse"},
                   {E::AdWatch, "AdWatch"}, {E::DailyQuestClear, "DailyQuestClear"},
                   {E::WeeklyQuestClear, "WeeklyQuestClear"});
