#pragma once

#include "engine/Core/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

// Four corner colours (and an optional outline colour) for text such as damage numbers:
//     {"topLeft": "#FFFFFF", "topRight": "#FFFFFF", "bottomLeft": "#FFC845",
//      "bottomRight": "#FFC845", "outline": "#3A2200"}
struct ColorGradient {
    Color TopLeft = Color::White();
    Color TopRight = Color::White();
    Color BottomLeft = Color::White();
    Color BottomRight = Color::White();
    std::optional<Color> Outline;

    // The colour at (u, v) in 0..1, u right and v down.
    Color At(float u, float v) const;

    static std::shared_ptr<ColorGradient> LoadFromStore(const std::string& path);
    // Throws ResourceError naming the file and the field.
    static ColorGradient Parse(const std::string& json, const std::string& fileName);
};

} // namespace Engine
