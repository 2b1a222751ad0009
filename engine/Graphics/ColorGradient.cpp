#include "engine/Graphics/ColorGradient.h"

#include "engine/Core/Color.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Engine {

Color ColorGradient::At(float u, float v) const {
    // Blends both edges by u, then between them by v: at (0.5, 0) the result is halfway between
    // the two top corners.
    return Color::Lerp(Color::Lerp(TopLeft, TopRight, u), Color::Lerp(BottomLeft, BottomRight, u), v);
}

std::shared_ptr<ColorGradient> ColorGradient::LoadFromStore(const std::string& path) {
    auto file = Resources::Find(path, {".json"});
    if (!file) return nullptr;
    return std::make_shared<ColorGradient>(Parse(TextAsset::LoadFile(*file)->Text(), file->string()));
}

ColorGradient ColorGradient::Parse(const std::string& text, const std::string& file) {
    // The false turns off the parser's own exceptions, so bad syntax arrives as a discarded value
    // and is reported with the file name.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) throw ResourceError(file + ": (document): must be a JSON object");
    // Returns empty only for an absent optional key, so the corners below dereference the result
    // directly. An optional key that is present but malformed still throws.
    auto colour = [&](const char* key, bool required) -> std::optional<Color> {
        auto it = doc.find(key);
        if (it == doc.end()) {
            if (required) throw ResourceError(file + ": " + key + ": is missing");
            return std::nullopt;
        }
        Color c;
        if (!it->is_string() || !ParseHexColor(it->get<std::string>(), c))
            throw ResourceError(file + ": " + key + ": must be a colour #RRGGBB or #RRGGBBAA");
        return c;
    };
    ColorGradient g;
    g.TopLeft = *colour("topLeft", true);
    g.TopRight = *colour("topRight", true);
    g.BottomLeft = *colour("bottomLeft", true);
    g.BottomRight = *colour("bottomRight", true);
    g.Outline = colour("outline", false);
    return g;
}

} // namespace Engine
