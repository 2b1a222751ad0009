#include "engine/Text/TextRequest.h"

#include "engine/Text/Font.h"

#include <cstdio>

namespace Engine {

std::string TextRequest::Key() const {
    char buffer[128];
    // The fallback fonts' generation too: they draw what the font lacks.
    std::snprintf(buffer, sizeof buffer, "|%llu.%llu|%d|%g,%g,%g|%d|%d|%g|",
                  static_cast<unsigned long long>(TextFont ? TextFont->Id() : 0),
                  static_cast<unsigned long long>(Font::FallbackGeneration()), Size, Colour.R, Colour.G, Colour.B,
                  WrapWidth, static_cast<int>(Alignment), LineSpacing);
    return Text + buffer + Style.Key();
}

} // namespace Engine
