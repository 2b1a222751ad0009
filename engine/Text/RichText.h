#pragma once

#include "engine/Core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Text with <color=#RRGGBB> ... </color> spans (also #RRGGBBAA; spans nest). Anything else that
// looks like a tag stays in the text as written, and so does a stray </color>.
struct RichText {
    struct Span {
        size_t Begin; // byte range of Plain
        size_t End;
        Color Colour;
    };

    std::string Plain;       // the text without its tags
    std::vector<Span> Spans; // ordered, not overlapping; innermost colour wins

    // The colour of the byte at an offset, or nullopt when no span covers it.
    std::optional<Color> ColourAt(size_t offset) const;

    static RichText Parse(std::string_view text);
};

} // namespace Engine
