#pragma once
// The game's sound effects and music loops, each a recipe over the synthesiser.

#include <string>
#include <vector>

#include "Synth.h"

namespace Sfx {

// Effect names as the game loads them: "Sounds/SFX_" + name.
const std::vector<std::string>& EffectNames();
// Music names: "Sounds/BGM_" + name.
const std::vector<std::string>& MusicNames();

// Throws std::invalid_argument for a name not listed above.
Buffer MakeEffect(const std::string& name);
Buffer MakeMusic(const std::string& name);

// Peak level every clip is normalised to: a little under full scale.
constexpr float ClipPeak = 0.89f;

}  // namespace Sfx
