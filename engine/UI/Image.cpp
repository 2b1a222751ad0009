/*
 * Draws a sprite or a flat colour into the element's rectangle, whole, nine-sliced or partly
 * filled. Draw gets the box from DrawnRect, which may shrink it to the sprite's aspect, and leaves
 * early when nothing would show. Straight fills cut the box and the picture by the same fraction,
 * while radial fills go to DrawRadial, which builds a fan of triangles.
 */
#include "engine/UI/Image.h"

#include "engine/Graphics/ScreenDraw.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

namespace {
constexpr float Pi = 3.14159265358979f;
}

// The range lets Draw take 1 as whole and keeps a radial sweep within one turn.
void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (_sprite && _sprite->W > 0 && _sprite->H > 0)
        GetRectTransform()->SetSize({static_cast<float>(_sprite->W), static_cast<float>(_sprite->H)});
}

Rect Image::DrawnRect() const {
    Rect box = GetRectTransform()->CanvasRect();
    if (!PreserveAspect || !_sprite || _sprite->W <= 0 || _sprite->H <= 0 || box.Width <= 0 || box.Height <= 0)
        return box;
    float aspect = static_cast<float>(_sprite->W) / static_cast<float>(_sprite->H);
    Vec2 pivot = GetRectTransform()->Pivot();
    // The box is too wide for the picture, so height decides: a square sprite in a 200 by 100 box
    // becomes 100 wide, and pivot 0.5 puts 50 of the spare width on its left.
    if (box.Width / box.Height > aspect) {
        float w = box.Height * aspect;
        return Rect(box.X + (box.Width - w) * pivot.X, box.Y, w, box.Height);
    }
    float h = box.Width / aspect;
    return Rect(box.X, box.Y + (box.Height - h) * pivot.Y, box.Width, h);
}

void Image::Draw(Renderer& r, float unit, float groupAlpha) {
    Color colour = DrawColor(groupAlpha);
    if (colour.A <= 0) return;
    Rect box = DrawnRect();
    if (box.Width <= 0 || box.Height <= 0) return;
    // Without a page, only a partly filled image gets past this block, so the Simple and Sliced
    // cases below can dereference the sprite.
    if (!_sprite || !_sprite->Page) {
        if (ImageType != Type::Filled || _fillAmount >= 1) {
            ScreenDraw::Fill(r, unit, box, colour);
            return;
        }
    }
    switch (ImageType) {
    case Type::Simple: ScreenDraw::Image(r, unit, *_sprite, box, colour); return;
    case Type::Sliced: ScreenDraw::Sliced(r, unit, *_sprite, box, colour, BorderScale); return;
    case Type::Filled: break;
    }
    if (_fillAmount <= 0) return;
    if (Method == FillMethod::Radial360) {
        DrawRadial(r, unit, box, colour);
        return;
    }
    // The kept part as a fraction of the picture (y down: "from the bottom" keeps the lower part).
    Rect part(0, 0, 1, 1);
    if (Method == FillMethod::Horizontal) {
        part.Width = _fillAmount;
        if (FillOrigin == 1) part.X = 1 - _fillAmount;
    } else {
        // A fill of 0.25 with origin 0 gives Y 0.75 and height 0.25, the bottom quarter; other
        // origins keep the top.
        part.Height = _fillAmount;
        if (FillOrigin == 0) part.Y = 1 - _fillAmount;
    }
    Rect dst(box.X + part.X * box.Width, box.Y + part.Y * box.Height, part.Width * box.Width, part.Height * box.Height);
    // Slicing fits the whole sprite into the smaller box, while ImagePart is given the fraction to
    // cut from it.
    if (_sprite && _sprite->Page && FillSliced)
        ScreenDraw::Sliced(r, unit, *_sprite, dst, colour, BorderScale);
    else if (_sprite && _sprite->Page)
        ScreenDraw::ImagePart(r, unit, *_sprite, dst, part, colour);
    else
        ScreenDraw::Fill(r, unit, dst, colour);
}

// The filled sector as a fan of triangles from the centre to points on the rectangle's edge
// (each triangle drawn as a quad with its last corner doubled).
void Image::DrawRadial(Renderer& r, float unit, const Rect& box, Color colour) const {
    // Angles clockwise on screen (y down), 0 pointing right.
    const float start[4] = {Pi / 2, 0, -Pi / 2, Pi}; // bottom, right, top, left
    float a0 = start[std::clamp(FillOrigin, 0, 3)];
    // With y down, growing angles turn clockwise, so the sign sets the direction.
    float sweep = 2 * Pi * _fillAmount * (FillClockwise ? 1.0f : -1.0f);
    Vec2 c = box.Center();
    float hw = box.Width / 2, hh = box.Height / 2;
    auto edge = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        // The ray leaves the box at the nearer of the two sides it heads for. A direction almost
        // parallel to a side skips that side, which avoids dividing by nearly zero.
        float k = 1e9f;
        if (std::fabs(dx) > 1e-6f) k = std::min(k, hw / std::fabs(dx));
        if (std::fabs(dy) > 1e-6f) k = std::min(k, hh / std::fabs(dy));
        return Vec2{c.X + dx * k, c.Y + dy * k};
    };
    // Break at every corner the sweep passes, so the edge stays straight between points.
    std::vector<float> angles{a0};
    const float corners[4] = {std::atan2(hh, hw), std::atan2(hh, -hw), std::atan2(-hh, -hw), std::atan2(-hh, hw)};
    const int steps = 8;
    for (int s = 1; s <= steps; ++s) angles.push_back(a0 + sweep * s / steps);
    for (float corner : corners)
        for (int turn = -2; turn <= 2; ++turn) {
            // atan2 stays within one turn around 0, but the sweep can run beyond it, so each
            // corner is also tried some whole turns away.
            float a = corner + 2 * Pi * turn;
            float lo = std::min(a0, a0 + sweep), hi = std::max(a0, a0 + sweep);
            if (a > lo && a < hi) angles.push_back(a);
        }
    // Corners were added last and an anticlockwise sweep runs downward; each triangle needs
    // neighbouring angles.
    std::sort(angles.begin(), angles.end());
    const Texture* texture = _sprite && _sprite->Page ? _sprite->Page.get() : nullptr;
    auto uv = [&](Vec2 p) {
        if (!texture) return Vec2{};
        float fx = box.Width > 0 ? (p.X - box.X) / box.Width : 0, fy = box.Height > 0 ? (p.Y - box.Y) / box.Height : 0;
        // Maps a point in the box to the sprite's area on its page: halfway across a sprite at X
        // 64, 32 wide, on a page of 256 is 80 / 256 = 0.3125.
        return Vec2{(_sprite->X + fx * _sprite->W) / texture->Width(),
                    (_sprite->Y + fy * _sprite->H) / texture->Height()};
    };
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 p = edge(angles[i]), q = edge(angles[i + 1]);
        Vertex corners[4] = {{c, uv(c), colour}, {p, uv(p), colour}, {q, uv(q), colour}, {q, uv(q), colour}};
        ScreenDraw::Quad(r, unit, texture, corners);
    }
}

} // namespace Engine
