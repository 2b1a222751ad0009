#include "engine/Graphics/SpriteRenderer.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() = default;

SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::SetMaterial(const std::shared_ptr<const Material>& material) {
    // No material means the values the fields start with, so passing null undoes an earlier
    // material.
    if (!material) {
        SetBlend(BlendMode::Alpha, "Default");
        return;
    }
    SetBlend(material->Blend, material->Name);
}

void SpriteRenderer::SetBlend(BlendMode blend, std::string name) {
    _blend = blend;
    _materialName = std::move(name);
}

Rect SpriteRenderer::WorldRect() const {
    if (!_sprite) return {};
    const Sprite& s = *_sprite;
    const float w = s.WorldWidth(), h = s.WorldHeight();
    const float left = -s.PivotX * w, bottom = -s.PivotY * h;
    const Vec3 local[4] = {{left, bottom, 0}, {left + w, bottom, 0}, {left + w, bottom + h, 0}, {left, bottom + h, 0}};
    Vec3 world[4];
    GetTransform()->TransformPoints(local, world, 4);
    float x0 = world[0].X, x1 = world[0].X, y0 = world[0].Y, y1 = world[0].Y;
    for (const Vec3& p : world) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera, float scale) const {
    if (!_sprite || !_sprite->Page) return;
    // An output that shows nothing only counts the quad: no geometry for it.
    if (!renderer.Draws()) {
        static const Vertex none[4] = {};
        renderer.DrawQuad(_sprite->Page.get(), none, _blend);
        return;
    }
    const Sprite& s = *_sprite;
    float w = s.WorldWidth(), h = s.WorldHeight();
    // The pivot is a fraction of the size: 0.5 on a sprite 2 units wide puts left at -1 and right
    // at 1.
    float left = -s.PivotX * w, bottom = -s.PivotY * h;
    const Vec3 local[4] = {{left, bottom + h, 0}, {left + w, bottom + h, 0}, {left + w, bottom, 0}, {left, bottom, 0}};

    float pageW = static_cast<float>(s.Page->Width()), pageH = static_cast<float>(s.Page->Height());
    float u0 = s.X / pageW, u1 = (s.X + s.W) / pageW;
    float v0 = s.Y / pageH, v1 = (s.Y + s.H) / pageH;
    // Flipping swaps texture coordinates only, so the quad keeps its place and the pivot is not
    // mirrored.
    if (_flipX) std::swap(u0, u1);
    if (_flipY) std::swap(v0, v1);
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};

    Vec3 world[4];
    GetTransform()->TransformPoints(local, world, 4);
    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 screen = camera.WorldToScreen(world[i]);
        corners[i] = {screen * scale, uv[i], _color};
    }
    renderer.DrawQuad(s.Page.get(), corners, _blend);
}

} // namespace Engine
