#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Vec2.h"

namespace Engine {

class Renderer;
class RectTransform;

// Something a canvas draws over its RectTransform (an image, a text). Raycast targets are what
// pointers hit; a hit element takes the pointer even when nothing on it handles it (a popup's
// dimmed background blocks what lies behind).
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool RaycastTarget = true;

    RectTransform* GetRectTransform() const { return _rect; }

    // Multiplies the colour (buttons tint their graphic when pressed or disabled).
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Colour, tint and the canvas groups' alpha together.
    Color DrawColor(float groupAlpha) const;

    // unitScale: output pixels per canvas unit.
    virtual void Draw(Renderer& renderer, float unitScale, float groupAlpha) = 0;
    // Whether a canvas point is on it (its rectangle by default).
    virtual bool Contains(Vec2 canvasPoint) const;

protected:
    void Awake() override;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    RectTransform* _rect = nullptr;
};

} // namespace Engine
