#include "engine/Text/TextRequest.h"

#include "engine/Text/Font.h"

#include <cstdio>

namespace Engine {

std::string TextRequest::Key() const {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "|%llu|%d|%g,%g,%g|%d|%d|%g|",
                  static_cast<unsigned long long>(TextFont ? TextFont->Id() : 0), Size, Colour.R, Colour.G, Colour.B,
                  WrapWidth, static_cast<int>(Alignment), LineSpacing);
    return Text + buffer + Style.Key();
}

} // namespace Engine
