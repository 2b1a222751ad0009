#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Vec2.h"
#include "engine/Core/Vec3.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The properties of one component in a template, read by the component's factory. Every read
// checks the type; a wrong one throws ResourceError naming the file and the field
// ("Prefabs/UI/Fade.json: children[0].components[1].color: ...").
class PrefabProperties {
public:
    PrefabProperties() = default;
    PrefabProperties(std::shared_ptr<const void> json, std::string file, std::string field);

    bool Has(std::string_view key) const;
    std::vector<std::string> Keys() const;

    std::string String(std::string_view key, std::string fallback = {}) const;
    float Float(std::string_view key, float fallback = 0) const;
    int Int(std::string_view key, int fallback = 0) const;
    bool Bool(std::string_view key, bool fallback = false) const;
    // [x, y] or [x, y, z] (z defaults to 0).
    Vec3 Vector3(std::string_view key, Vec3 fallback = {}) const;
    Vec2 Vector2(std::string_view key, Vec2 fallback = {}) const;
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
    Color Colour(std::string_view key, Color fallback = Color::White()) const;
    std::vector<std::string> Strings(std::string_view key) const;
    // The value as JSON text, for components with richer data of their own ("" when absent).
    std::string Json(std::string_view key) const;

    const std::string& File() const { return _file; }
    const std::string& Field() const { return _field; }
    // Throws ResourceError for this component's field.
    [[noreturn]] void Fail(std::string_view key, const std::string& what) const;

private:
    std::shared_ptr<const void> _json; // the component's JSON object
    std::string _file;
    std::string _field;
};

} // namespace Engine
