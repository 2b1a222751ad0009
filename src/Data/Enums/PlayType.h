/*
 * Names the play constants and registers them for lookup by text.
 */
#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// A play constant.
enum class PlayType : int32_t {
    TotalSkillCoolTime = 0,
};

IDLE_RPG_ENUM_INFO(PlayType, "PlayType", {E::TotalSkillCoolTime, "TotalSkillCoolTime"});
