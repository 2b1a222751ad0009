#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Splits text into lines that fit a width, breaking only where the language allows (ICU's line
// break rules): at spaces for Latin text, between words for Thai (found by dictionary), between
// ideographs and kana for Chinese and Japanese (strict: never before closing punctuation, small
// kana or the long vowel mark). Korean keeps its words whole and breaks inside one only when a
// single word is wider than the line. A Thai compound too wide for a line is cut between its
// words by libthai's dictionary before it would be cut between letters.
class LineBreaker {
public:
    struct Break {
        size_t Offset;  // byte offset into the UTF-8 text; a line may start here
        bool Mandatory; // after a newline
    };

    // Measures the width of a run of UTF-8 text (pixels, or any unit the width is given in).
    using Measure = std::function<float(std::string_view)>;

    // Break opportunities for a locale ("en", "ko", "ja", "zh", "th", "fr"), in increasing order.
    // The end of the text is always the last entry.
    static std::vector<Break> Opportunities(std::string_view utf8, std::string_view locale);

    // The text split into lines no wider than maxWidth (when one grapheme alone is wider, it
    // gets a line of its own). Spaces at a line's end are dropped; newlines always break.
    // maxWidth <= 0 means no wrapping, only the newlines.
    static std::vector<std::string> Wrap(std::string_view utf8, float maxWidth, const Measure& measure,
                                         std::string_view locale);

    // The same as byte ranges [begin, end) of the input, for callers that keep per-byte data
    // (colour spans).
    struct Line {
        size_t Begin;
        size_t End;
        // The line ends inside a word: no break the language reads well fitted (Korean inside a
        // word, or between letters). A Thai compound cut between its dictionary words is not one.
        bool WordCut = false;
    };
    static std::vector<Line> WrapRanges(std::string_view utf8, float maxWidth, const Measure& measure,
                                        std::string_view locale);
};

} // namespace Engine
