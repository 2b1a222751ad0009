#include "engine/Graphics/ScreenDraw.h"

#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

Rect Scaled(const Rect& r, float scale) { return {r.X * scale, r.Y * scale, r.Width * scale, r.Height * scale}; }

// A pixel rectangle of the sprite's page as texture coordinates.
Rect PageUv(const Sprite& s, float x, float y, float w, float h) {
    // Dividing by the page size, not the sprite's, lets several sprites share one page: a sprite
    // at X 64 in a 256 wide page starts at 0.25.
    float pw = static_cast<float>(s.Page->Width()), ph = static_cast<float>(s.Page->Height());
    return {(s.X + x) / pw, (s.Y + y) / ph, w / pw, h / ph};
}

} // namespace

void ScreenDraw::Image(Renderer& r, float scale, const Sprite& sprite, const Rect& rect, Color colour,
                       BlendMode blend) {
    if (!sprite.Page) return;
    r.DrawImage(sprite.Page.get(), Scaled(rect, scale), PageUv(sprite, 0, 0, sprite.W, sprite.H), colour, blend);
}

void ScreenDraw::ImagePart(Renderer& r, float scale, const Sprite& sprite, const Rect& rect, const Rect& part,
                           Color colour) {
    // An empty part, such as a progress bar at zero, draws nothing.
    if (!sprite.Page || part.Width <= 0 || part.Height <= 0) return;
    // The fraction is turned into sprite pixels first: a part 0.5 wide of a 100 pixel sprite
    // samples 50 pixels.
    Rect uv = PageUv(sprite, part.X * sprite.W, part.Y * sprite.H, part.Width * sprite.W, part.Height * sprite.H);
    r.DrawImage(sprite.Page.get(), Scaled(rect, scale), uv, colour);
}

void ScreenDraw::Sliced(Renderer& r, float scale, const Sprite& sprite, const Rect& rect, Color colour,
                        float borderScale, bool fillCentre) {
    if (!sprite.Page) return;
    // Without borders the grid would be a single stretched cell, so one plain quad does. This path
    // draws the middle even when fillCentre is false.
    if (!sprite.HasBorder()) {
        Image(r, scale, sprite, rect, colour);
        return;
    }
    // Borders in reference pixels; when they do not fit, shrink both sides alike.
    float l = sprite.Border[0] * borderScale, t = sprite.Border[1] * borderScale;
    float rr = sprite.Border[2] * borderScale, b = sprite.Border[3] * borderScale;
    // Borders of 40 and 40 in a width of 40 give k = 0.5, so each becomes 20 and the middle column
    // has no width. The test against zero keeps the division valid when there are no borders.
    if (l + rr > rect.Width && l + rr > 0) {
        float k = rect.Width / (l + rr);
        l *= k;
        rr *= k;
    }
    if (t + b > rect.Height && t + b > 0) {
        float k = rect.Height / (t + b);
        t *= k;
        b *= k;
    }
    // Four cut positions per axis bound three columns and three rows on the target.
    const float xs[4] = {rect.X, rect.X + l, rect.X + rect.Width - rr, rect.X + rect.Width};
    const float ys[4] = {rect.Y, rect.Y + t, rect.Y + rect.Height - b, rect.Y + rect.Height};
    // The matching cuts in the sprite use the unscaled border, so borderScale and shrinking change
    // the drawn size but not which pixels are sampled.
    const float sx[4] = {0, static_cast<float>(sprite.Border[0]), static_cast<float>(sprite.W - sprite.Border[2]),
                         static_cast<float>(sprite.W)};
    const float sy[4] = {0, static_cast<float>(sprite.Border[1]), static_cast<float>(sprite.H - sprite.Border[3]),
                         static_cast<float>(sprite.H)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCentre) continue;
            Rect dst(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
            float srcW = sx[col + 1] - sx[col], srcH = sy[row + 1] - sy[row];
            // Cells without area are skipped, for example the left column when that border is 0.
            if (dst.Width <= 0 || dst.Height <= 0 || srcW <= 0 || srcH <= 0) continue;
            r.DrawImage(sprite.Page.get(), Scaled(dst, scale), PageUv(sprite, sx[col], sy[row], srcW, srcH), colour);
        }
}

void ScreenDraw::Fill(Renderer& r, float scale, const Rect& rect, Color colour) {
    r.FillRect(Scaled(rect, scale), colour);
}

void ScreenDraw::Clip(Renderer& r, float scale, const Rect& rect) { r.SetClip(Scaled(rect, scale)); }

void ScreenDraw::Quad(Renderer& r, float scale, const Texture* texture, const Vertex (&corners)[4], BlendMode blend) {
    Vertex scaled[4];
    // Only positions are scaled; texture coordinates are fractions and stay as they are.
    for (int i = 0; i < 4; ++i) scaled[i] = {corners[i].Position * scale, corners[i].Uv, corners[i].Colour};
    r.DrawQuad(texture, scaled, blend);
}

} // namespace Engine
