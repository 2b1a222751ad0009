#include "engine/Text/TextDraw.h"

#include "engine/Graphics/ColorGradient.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/Graphics/Texture.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextRequest.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Rect Scaled(const Rect& r, float scale) { return {r.X * scale, r.Y * scale, r.Width * scale, r.Height * scale}; }

} // namespace

void TextDraw::Text(Renderer& r, float scale, const RenderedText& text, Vec2 topLeft, Color tint, float size) {
    if (!text.Image) return;
    Rect rect(topLeft.X, topLeft.Y, text.Width * size, text.Height * size);
    r.DrawImage(text.Image.get(), Scaled(rect, scale), Rect(0, 0, 1, 1), tint);
}

void TextDraw::Text(Renderer& r, float scale, const RenderedText& text, Vec2 topLeft, const ColorGradient& g,
                    float size) {
    if (!text.Image) return;
    float w = text.Width * size, h = text.Height * size;
    Vertex corners[4] = {
        {{topLeft.X, topLeft.Y}, {0, 0}, g.TopLeft},
        {{topLeft.X + w, topLeft.Y}, {1, 0}, g.TopRight},
        {{topLeft.X + w, topLeft.Y + h}, {1, 1}, g.BottomRight},
        {{topLeft.X, topLeft.Y + h}, {0, 1}, g.BottomLeft},
    };
    ScreenDraw::Quad(r, scale, text.Image.get(), corners);
}

Vec2 TextDraw::TextIn(Renderer& r, float scale, const TextRequest& request, const Rect& box, float vAlign) {
    if (scale <= 0) return {};
    TextRequest pixels = request;
    pixels.Size = std::max(1, static_cast<int>(std::lround(request.Size * scale)));
    pixels.WrapWidth =
        request.WrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(request.WrapWidth * scale))) : 0;
    auto text = TextCache::Shared().Get(pixels);
    float k = 1.0f / scale; // rendered pixels back to reference pixels
    Vec2 size(text->Width * k, text->Height * k);
    float h = request.Alignment == TextRequest::Align::Left     ? 0.0f
              : request.Alignment == TextRequest::Align::Center ? 0.5f
                                                                : 1.0f;
    Vec2 at(box.X + (box.Width - size.X) * h, box.Y + (box.Height - size.Y) * vAlign);
    // On whole output pixels, so glyphs stay crisp.
    at = Vec2(std::round(at.X * scale), std::round(at.Y * scale)) * k;
    Text(r, scale, *text, at, Color(1, 1, 1, request.Colour.A), k);
    return size;
}

} // namespace Engine
