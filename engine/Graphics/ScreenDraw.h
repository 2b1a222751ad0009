#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"
#include "engine/Graphics/BlendMode.h"
#include "engine/Graphics/Renderer.h"

namespace Engine {

struct Sprite;
class Texture;

// Immediate drawing in reference coordinates (922 x 2048, origin top-left, y down), the
// primitives UI elements are drawn with. `scale` is output pixels per reference pixel (what
// Graphics passes to overlays). Text is drawn with TextDraw (engine/Text/TextDraw.h).
class ScreenDraw {
public:
    // A sprite stretched over a rectangle.
    static void Image(Renderer& r, float scale, const Sprite& sprite, const Rect& rect, Color colour,
                      BlendMode blend = BlendMode::Alpha);
    // Part of a sprite: `part` is a fraction of the sprite (0..1, y down) drawn over `rect`
    // (the filled images of progress bars).
    static void ImagePart(Renderer& r, float scale, const Sprite& sprite, const Rect& rect, const Rect& part,
                          Color colour);
    // A 9-slice: corners keep their size (times borderScale, shrunk when the rectangle is
    // smaller than the two borders), edges stretch one way, the middle both.
    static void Sliced(Renderer& r, float scale, const Sprite& sprite, const Rect& rect, Color colour,
                       float borderScale = 1.0f, bool fillCentre = true);
    static void Fill(Renderer& r, float scale, const Rect& rect, Color colour);
    // Clips what follows to a rectangle (scroll views, masks); an empty one clears the clip.
    static void Clip(Renderer& r, float scale, const Rect& rect);
    // Any quad of a texture (corners in reference coordinates; radial fills and such).
    static void Quad(Renderer& r, float scale, const Texture* texture, const Vertex (&corners)[4],
                     BlendMode blend = BlendMode::Alpha);
};

} // namespace Engine
