#pragma once

#include "engine/Text/TextRequest.h"

namespace Engine {

// Lays out and renders text into a picture: rich-text colours, wrapping at the language's
// break points, alignment, and the outline or shadow of the style.
class TextRenderer {
public:
    static RenderedText Render(const TextRequest& request);
    // The wrapped lines only (tags removed), as Render would lay them out.
    static std::vector<std::string> Layout(const TextRequest& request);
};

} // namespace Engine
