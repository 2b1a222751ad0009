#pragma once

#include <cstdint>

#include "Data/Enums/EnumTraits.h"

// A music track (SoundManager::BgSound); the member name is the suffix of the resource name
// ("Sounds/BGM_" + name).
enum class BgSound : int32_t { Title = 0, Field = 1, None = 2 };

IDLE_RPG_ENUM_INFO(BgSound, "SoundManager.BgSound", {E::Title, "Title"}, {E::Field, "Field"}, {E::None, "None"});
