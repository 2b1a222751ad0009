#pragma once

#include "engine/Core/Color.h"
#include "engine/Text/TextStyle.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Font;
class Texture;

// Everything that decides how a string looks once rendered.
struct TextRequest {
    enum class Align { Left, Center, Right };

    std::string Text; // may carry <color=#RRGGBB> spans
    std::shared_ptr<Font> TextFont;
    int Size = 32; // pixels
    TextStyle Style;
    // Spans replace its RGB. Its alpha is not baked into the picture: draw the picture with that
    // alpha (TextDraw::Text's tint), so a fading text renders nothing new.
    Color Colour = Color::White();
    int WrapWidth = 0; // pixels; 0 = one line per paragraph
    Align Alignment = Align::Left;
    float LineSpacing = 1.0f;

    // Identifies the look for the text cache.
    std::string Key() const;
};

// A rendered string: a picture with straight (not premultiplied) alpha.
struct RenderedText {
    std::shared_ptr<Texture> Image; // null when nothing is visible (empty text)
    int Width = 0;
    int Height = 0;
    std::vector<std::string> Lines; // the wrapped lines, tags removed
};

} // namespace Engine
