#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"

namespace Engine {

class Renderer;
struct ColorGradient;
struct RenderedText;
struct TextRequest;

// Text drawn the way ScreenDraw draws pictures: in reference coordinates (922 x 2048, origin
// top-left, y down), `scale` output pixels per reference pixel.
class TextDraw {
public:
    // A rendered string with its top-left corner at `topLeft`, at `size` reference pixels per
    // rendered pixel; the colour tints (multiplies) it.
    static void Text(Renderer& r, float scale, const RenderedText& text, Vec2 topLeft, Color tint = Color::White(),
                     float size = 1.0f);
    // The same with the four corners tinted by a gradient (rendered white text takes its colours).
    static void Text(Renderer& r, float scale, const RenderedText& text, Vec2 topLeft, const ColorGradient& gradient,
                     float size = 1.0f);
    // A text laid out in a box (reference coordinates): rendered through the shared text cache
    // at the output's pixel size (sharp at any window size), placed by the request's horizontal
    // alignment and by vAlign (0 top, 0.5 middle, 1 bottom), its alpha drawn as a tint. The
    // request's size and wrap width are in reference pixels. Returns the size it took, in
    // reference pixels.
    static Vec2 TextIn(Renderer& r, float scale, const TextRequest& request, const Rect& box, float vAlign = 0.0f);
};

} // namespace Engine
