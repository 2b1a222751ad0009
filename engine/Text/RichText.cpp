/*
 * Parse strips colour tags from the text and records which byte ranges of the result they covered;
 * ColourAt then looks up a byte in those ranges. Offsets refer to Plain, not to the tagged input.
 */
#include "engine/Text/RichText.h"

#include "engine/Text/TextStyle.h"

namespace Engine {

std::optional<Color> RichText::ColourAt(size_t offset) const {
    for (const auto& span : Spans)
        if (offset >= span.Begin && offset < span.End) return span.Colour;
    return std::nullopt;
}

// The stack holds the open colours, and a span is written out whenever the top is about to change.
// "a<color=#FF0000>b</color>c" gives Plain "abc" and one span [1, 2).
RichText RichText::Parse(std::string_view text) {
    RichText out;
    std::vector<Color> stack;
    auto flushTo = [&](size_t plainEnd, size_t& spanStart) {
        if (!stack.empty() && plainEnd > spanStart) out.Spans.push_back({spanStart, plainEnd, stack.back()});
        spanStart = plainEnd;
    };
    size_t spanStart = 0;
    size_t i = 0;
    constexpr std::string_view open = "<color=";
    constexpr std::string_view close = "</color>";
    while (i < text.size()) {
        if (text[i] == '<') {
            if (text.substr(i, open.size()) == open) {
                size_t end = text.find('>', i);
                Color colour;
                // A tag with no '>' or an unreadable colour falls through, and its '<' is copied
                // as ordinary text.
                if (end != std::string_view::npos &&
                    ParseHexColor(text.substr(i + open.size(), end - i - open.size()), colour)) {
                    flushTo(out.Plain.size(), spanStart);
                    stack.push_back(colour);
                    i = end + 1;
                    continue;
                }
            } else if (text.substr(i, close.size()) == close && !stack.empty()) {
                flushTo(out.Plain.size(), spanStart);
                stack.pop_back();
                i += close.size();
                continue;
            }
        }
        out.Plain += text[i];
        ++i;
    }
    // A colour still open here runs to the end of the text.
    flushTo(out.Plain.size(), spanStart);
    return out;
}

} // namespace Engine
