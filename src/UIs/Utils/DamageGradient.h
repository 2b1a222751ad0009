#pragma once

#include "engine/Color.h"

#include <memory>
#include <string>

// The colours of a damage number: one per corner of the number's glyph box, blended
// bilinearly, and the outline. Stored as "Prefabs/Fonts/<Name>.json":
//     {"topLeft": "#FFFFFF", "topRight": "#FFFFFF", "bottomLeft": "#FFC845",
//      "bottomRight": "#FFC845", "outline": "#3A2200"}
struct DamageGradient {
    Engine::Color TopLeft = Engine::Color::White();
    Engine::Color TopRight = Engine::Color::White();
    Engine::Color BottomLeft = Engine::Color::White();
    Engine::Color BottomRight = Engine::Color::White();
    Engine::Color Outline = Engine::Color::Black();

    // u from the left edge, v from the top edge, both 0 to 1.
    Engine::Color At(float u, float v) const;

    static std::shared_ptr<DamageGradient> LoadFromStore(const std::string& path);
    // Throws Engine::ResourceError naming the file and the field.
    static DamageGradient Parse(const std::string& json, const std::string& fileName);
};
