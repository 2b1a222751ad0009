#include "engine/Graphics/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int referenceWidth, int referenceHeight) {
    Letterbox box;
    // A zero size would divide by zero here or leave a zero Scale for WindowToReference to divide
    // by.
    if (windowWidth <= 0 || windowHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) {
        box.Scale = 1.0f;
        box.Viewport = Rect(0, 0, static_cast<float>(referenceWidth), static_cast<float>(referenceHeight));
        return box;
    }
    float sx = static_cast<float>(windowWidth) / static_cast<float>(referenceWidth);
    float sy = static_cast<float>(windowHeight) / static_cast<float>(referenceHeight);
    // The smaller ratio keeps both sides inside: 922 x 2048 in a 1000 x 1024 window gives 0.5, so
    // 461 x 1024 with 269.5 pixels on each side.
    box.Scale = std::min(sx, sy);
    float w = static_cast<float>(referenceWidth) * box.Scale;
    float h = static_cast<float>(referenceHeight) * box.Scale;
    box.Viewport =
        Rect((static_cast<float>(windowWidth) - w) * 0.5f, (static_cast<float>(windowHeight) - h) * 0.5f, w, h);
    return box;
}

Letterbox::Size Letterbox::LargestWindow(int availableWidth, int availableHeight, int referenceWidth,
                                         int referenceHeight) {
    if (availableWidth <= 0 || availableHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return {};
    // Integer arithmetic: a float rounding must not make the window a pixel wider than the room.
    const long long byWidth = static_cast<long long>(availableWidth) * referenceHeight / referenceWidth;
    const int height = static_cast<int>(std::min<long long>(availableHeight, byWidth));
    const double exact = static_cast<double>(height) * referenceWidth / referenceHeight;
    return {std::min(availableWidth, static_cast<int>(std::lround(exact))), height};
}

Vec2 Letterbox::WindowToReference(Vec2 window) const {
    // Points on the bars are not clamped and land outside the reference area.
    return {(window.X - Viewport.X) / Scale, (window.Y - Viewport.Y) / Scale};
}

Vec2 Letterbox::ReferenceToWindow(Vec2 reference) const {
    return {reference.X * Scale + Viewport.X, reference.Y * Scale + Viewport.Y};
}

} // namespace Engine
