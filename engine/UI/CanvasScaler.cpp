/*
 * Turns a screen size into a canvas size by dividing both sides by one factor, so the aspect is
 * kept.
 */
#include "engine/UI/CanvasScaler.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasScaler::Awake() { GetOrAddComponent<RectTransform>(); }

Vec2 CanvasScaler::CanvasSize(Vec2 screen) const {
    if (screen.X <= 0 || screen.Y <= 0 || ReferenceResolution.X <= 0 || ReferenceResolution.Y <= 0) return screen;
    float m = std::clamp(Match, 0.0f, 1.0f);
    // At Match 0.5, a screen twice the reference width and half its height blends 1 and -1 to 0,
    // factor 1.
    float logW = std::log2(screen.X / ReferenceResolution.X), logH = std::log2(screen.Y / ReferenceResolution.Y);
    float factor = std::exp2(logW + (logH - logW) * m); // screen pixels per canvas unit
    return {screen.X / factor, screen.Y / factor};
}

} // namespace Engine
