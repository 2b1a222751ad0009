#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// An effect sound (SoundManager::EffectSound), also the type of DbSkill.Sound; the member name is
// the suffix of the resource name ("Sounds/SFX_" + name). The names skip numbers while the values
// do not.
enum class EffectSound : int32_t {
    Skill1 = 0,
    Skill2 = 1,
    Skill3 = 2,
    Skill6 = 3,
    Skill7 = 4,
    Skill9 = 5,
    Attack = 6,
    Attacked = 7,
    Reward = 8,
    None = 9,
    // A high grade revealed in a summon's result (after None, which the skill table's values keep).
    Reveal = 10,
};

IDLE_RPG_ENUM_INFO(EffectSound, "SoundManager.EffectSound", {E::Skill1, "Skill1"}, {E::Skill2, "Skill2"},
                   {E::Skill3, "Skill3"}, {E::Skill6, "Skill6"}, {E::Skill7, "Skill7"}, {E::Skill9, "Skill9"},
                   {E::Attack, "Attack"}, {E::Attacked, "Attacked"}, {E::Reward, "Reward"}, {E::None, "None"},
                   {E::Reveal, "Reveal"});
