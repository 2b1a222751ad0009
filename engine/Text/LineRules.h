#pragma once

#include "engine/Text/BreakIterators.h"

#include <string_view>
#include <vector>

namespace Engine {

// Line break opportunities from word boundaries, for a platform whose segmentation gives words
// and graphemes but no line breaking (the browser's Intl.Segmenter). The rules are the part of
// Unicode's line breaking the game's six languages meet:
//   - a newline always breaks after it; spaces never break before them, and allow a break after
//     them unless closing punctuation follows ("Bonjour !" stays whole);
//   - ideographs, kana and Hangul syllables allow a break on either side, strictly: never before
//     closing punctuation, small kana, iteration marks or the long vowel mark, never after
//     opening punctuation;
//   - inside a run of Thai letters, a break where a word boundary is;
//   - a hyphen between letters allows a break after it;
//   - nothing else breaks (Latin words, numbers with their separators, quotes).
namespace LineRules {

// `words`: word boundaries as byte offsets (any order, the start and end may be missing).
std::vector<BreakIterators::Boundary> Opportunities(std::string_view utf8, const std::vector<size_t>& words);

} // namespace LineRules

} // namespace Engine
