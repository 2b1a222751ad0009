#pragma once

#include "engine/Core/Rect.h"
#include "engine/UI/Graphic.h"

#include <memory>

namespace Engine {

struct Sprite;

// A sprite over the element's rectangle: stretched (Simple), nine-sliced by the sprite's border
// (Sliced; corners keep their size times BorderScale), or only partly drawn (Filled, for bars and
// cool-downs): horizontally from the left or right, vertically from the bottom or top, or
// radially over the full circle from the bottom, right, top or left, clockwise or not. Without a
// sprite it fills its rectangle with its colour.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left.
    using Origin = int;

    std::shared_ptr<const Sprite> GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

    Type ImageType = Type::Simple;
    FillMethod Method = FillMethod::Horizontal;
    Origin FillOrigin = 0;
    bool FillClockwise = true;
    bool PreserveAspect = false;
    // Filled horizontally or vertically: draw the kept part as a nine-slice of the sprite, so a
    // bar keeps its rounded ends at any fill, instead of cutting the picture.
    bool FillSliced = false;
    float BorderScale = 1;

    float FillAmount() const { return _fillAmount; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

    // Sizes the element to its sprite's pixels (one canvas unit a pixel), keeping its anchors.
    void SetNativeSize();

    // The rectangle the picture takes (smaller than the element when the aspect is kept).
    Rect DrawnRect() const;

    void Draw(Renderer& renderer, float unitScale, float groupAlpha) override;

private:
    void DrawRadial(Renderer& r, float unitScale, const Rect& box, Color colour) const;

    std::shared_ptr<const Sprite> _sprite;
    float _fillAmount = 1;
};

} // namespace Engine
