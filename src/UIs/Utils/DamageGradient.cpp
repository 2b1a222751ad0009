/*
 * Reads the corner and outline colours of a damage number from a JSON file and blends the corners
 * at a point. LoadFromStore finds the file and hands its text to Parse, which checks it strictly.
 * A file that is not found gives null, while one with wrong content throws.
 */
#include "UIs/Utils/DamageGradient.h"

#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"
#include "engine/Text/TextStyle.h"

#include <nlohmann/json.hpp>

Engine::Color DamageGradient::At(float u, float v) const {
    // Blends along the top and bottom edges first, then between them. At u = 0.25, v = 0.5 the
    // left corners weigh 0.375 each and the right ones 0.125 each.
    Engine::Color top = Engine::Color::Lerp(TopLeft, TopRight, u);
    Engine::Color bottom = Engine::Color::Lerp(BottomLeft, BottomRight, u);
    return Engine::Color::Lerp(top, bottom, v);
}

std::shared_ptr<DamageGradient> DamageGradient::LoadFromStore(const std::string& path) {
    auto file = Engine::Resources::Find(path, {".json"});
    if (!file) return nullptr;
    return std::make_shared<DamageGradient>(Parse(Engine::TextAsset::LoadFile(*file)->Text(), file->string()));
}

DamageGradient DamageGradient::Parse(const std::string& text, const std::string& file) {
    // With exceptions turned off, bad syntax comes back as a discarded value and is reported as a
    // ResourceError like the other mistakes.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw Engine::ResourceError(file + ": (document): must be a JSON object");
    DamageGradient g;
    // Each of the five colours is required, so the struct's defaults do not stand in for a missing
    // field.
    auto colour = [&](const char* field, Engine::Color& out) {
        auto it = doc.find(field);
        if (it == doc.end() || !it->is_string() || !Engine::ParseHexColor(it->get<std::string>(), out))
            throw Engine::ResourceError(file + ": " + field + ": must be a colour #RRGGBB or #RRGGBBAA");
    };
    colour("topLeft", g.TopLeft);
    colour("topRight", g.TopRight);
    colour("bottomLeft", g.BottomLeft);
    colour("bottomRight", g.BottomRight);
    colour("outline", g.Outline);
    for (const auto& [key, value] : doc.items()) {
        if (key != "topLeft" && key != "topRight" && key != "bottomLeft" && key != "bottomRight" &&
            key != "outline" && key != "comment")
            throw Engine::ResourceError(file + ": " + key + ": unknown field");
    }
    return g;
}
