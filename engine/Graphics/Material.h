#pragma once

#include "engine/Graphics/BlendMode.h"

#include <memory>
#include <string>

namespace Engine {

// How sprites drawn with it meet the picture under them. Stored as small JSON files
// ("Materials/Sprites-Screen.json": {"blend": "Screen"}).
struct Material {
    std::string Name;
    BlendMode Blend = BlendMode::Alpha;

    static std::shared_ptr<Material> LoadFromStore(const std::string& path);
    // Throws ResourceError naming the file and the field.
    static Material Parse(const std::string& json, const std::string& fileName);
    // "Default" (or "Alpha"), "Screen", "Additive".
    static bool BlendFromName(const std::string& name, BlendMode& out);
};

} // namespace Engine
