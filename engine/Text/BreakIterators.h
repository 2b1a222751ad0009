#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

// Where UTF-8 text may be cut, as the platform's text segmentation says: ICU and libthai in the
// native build (BreakIteratorsIcu.cpp), the browser's Intl.Segmenter in the browser build
// (BreakIteratorsBrowser.cpp). LineBreaker builds its wrapping on these.
namespace BreakIterators {

struct Boundary {
    size_t Offset; // byte offset; the run's start is never included, its end always is
    bool Hard;     // a line must break here (after a newline)
};

// Line break opportunities for a locale ("en", "ko", "ja", "zh", "th", "fr"): at spaces, between
// Thai words, between ideographs and kana (strict for Japanese and Chinese: never before closing
// punctuation, small kana or the long vowel mark).
std::vector<Boundary> Lines(std::string_view utf8, std::string_view locale);
// Grapheme cluster boundaries (a base letter with its combining marks stays whole).
std::vector<size_t> Graphemes(std::string_view utf8, std::string_view locale);
// Thai word boundaries by dictionary, for cutting a compound that line breaking keeps whole.
std::vector<size_t> ThaiWords(std::string_view utf8);

} // namespace BreakIterators

} // namespace Engine
