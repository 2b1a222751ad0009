/*
 * Ensures a RectTransform on waking and caches it for hit tests, which miss without one; combines
 * colours on each call.
 */
#include "engine/UI/Graphic.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

void Graphic::Awake() { _rect = GetOrAddComponent<RectTransform>(); }

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = _color * _tint;
    c.A *= groupAlpha;
    return c;
}

bool Graphic::Contains(Vec2 p) const { return _rect && _rect->CanvasRect().Contains(p); }

} // namespace Engine
