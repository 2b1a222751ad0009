#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Where content sits in a box: texts in their rectangle, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across and down.
inline float AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorY(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

// "UpperLeft" ... "LowerRight"; nullopt for anything else.
std::optional<TextAnchor> ParseTextAnchor(std::string_view name);
const char* TextAnchorName(TextAnchor a);

} // namespace Engine
