#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Rect.h"
#include "engine/Graphics/BlendMode.h"
#include "engine/Graphics/WorldDrawable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

struct Material;
struct Sprite;
class Renderer;
class Camera;

// Draws a sprite at its object's transform, in world units from the sprite's pixels per unit
// and pivot. Sprites draw by sorting order, then in the order their renderers were created.
class SpriteRenderer : public Component, public WorldDrawable {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // "Default" or a material resource ("Materials/Sprites-Screen").
    const std::string& MaterialName() const { return _materialName; }
    BlendMode Blend() const { return _blend; }
    void SetMaterial(const std::shared_ptr<const Material>& material);
    void SetBlend(BlendMode blend, std::string name);

    // The axis-aligned world rectangle its quad covers (x right, y up); empty without a sprite.
    Rect WorldRect() const;
    // Draws through a camera into a renderer (output pixels = reference pixels x scale).
    void Draw(Renderer& renderer, const Camera& camera, float scale) const;

    // WorldDrawable.
    int DrawOrder() const override { return _sortingOrder; }
    float DrawDepth() const override { return GetTransform()->Position().Y; }
    bool DrawVisible() const override { return _sprite && IsActiveAndEnabled(); }
    void DrawWorld(Renderer& renderer, const Camera& camera, float scale) const override {
        Draw(renderer, camera, scale);
    }

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingOrder = 0;
    BlendMode _blend = BlendMode::Alpha;
    std::string _materialName = "Default";
};

} // namespace Engine
