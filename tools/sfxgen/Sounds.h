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

// Peak level every effect is normalised to. Well under full scale: the mixer sums the music and
// several effects at once (two hits in one frame, a hit with the reward chime), and the music with
// any two effects must not clip even where all three peak together: 0.26 + 2 x 0.36 < 1.
constexpr float ClipPeak = 0.36f;
// Peak level of the music loops: below the effects, so hits read over the music.
constexpr float MusicPeak = 0.26f;

} // namespace Sfx
