#include "engine/Prefabs/PrefabProperties.h"

#include "engine/Core/Color.h"
#include "engine/Resources/ResourceError.h"

#include <nlohmann/json.hpp>

namespace Engine {

namespace {

using nlohmann::json;

const json& Object(const std::shared_ptr<const void>& data) {
    static const json empty = json::object();
    return data ? *static_cast<const json*>(data.get()) : empty;
}

const json* Value(const std::shared_ptr<const void>& data, std::string_view key) {
    const json& obj = Object(data);
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

} // namespace

PrefabProperties::PrefabProperties(std::shared_ptr<const void> json, std::string file, std::string field)
    : _json(std::move(json)), _file(std::move(file)), _field(std::move(field)) {}

bool PrefabProperties::Has(std::string_view key) const { return Value(_json, key) != nullptr; }

std::vector<std::string> PrefabProperties::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Object(_json).items()) keys.push_back(key);
    return keys;
}

void PrefabProperties::Fail(std::string_view key, const std::string& what) const {
    throw ResourceError(_file + ": " + _field + "." + std::string(key) + ": " + what);
}

std::string PrefabProperties::String(std::string_view key, std::string fallback) const {
    const json* v = Value(_json, key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(key, "must be text");
    return v->get<std::string>();
}

float PrefabProperties::Float(std::string_view key, float fallback) const {
    const json* v = Value(_json, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(key, "must be a number");
    return v->get<float>();
}

int PrefabProperties::Int(std::string_view key, int fallback) const {
    const json* v = Value(_json, key);
    if (!v) return fallback;
    if (!v->is_number_integer()) Fail(key, "must be a whole number");
    return v->get<int>();
}

bool PrefabProperties::Bool(std::string_view key, bool fallback) const {
    const json* v = Value(_json, key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(key, "must be true or false");
    return v->get<bool>();
}

Vec3 PrefabProperties::Vector3(std::string_view key, Vec3 fallback) const {
    const json* v = Value(_json, key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() < 2 || v->size() > 3) Fail(key, "must be [x, y] or [x, y, z]");
    for (const auto& n : *v)
        if (!n.is_number()) Fail(key, "must hold numbers");
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), v->size() == 3 ? (*v)[2].get<float>() : 0.0f};
}

Vec2 PrefabProperties::Vector2(std::string_view key, Vec2 fallback) const {
    const json* v = Value(_json, key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) Fail(key, "must be [x, y]");
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Color PrefabProperties::Colour(std::string_view key, Color fallback) const {
    const json* v = Value(_json, key);
    if (!v) return fallback;
    Color c;
    if (v->is_string()) {
        if (!ParseHexColor(v->get<std::string>(), c)) Fail(key, "must be a colour #RRGGBB or #RRGGBBAA");
        return c;
    }
    if (v->is_array() && (v->size() == 3 || v->size() == 4)) {
        float parts[4] = {0, 0, 0, 1};
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_number()) Fail(key, "must hold numbers from 0 to 1");
            parts[i] = (*v)[i].get<float>();
        }
        return {parts[0], parts[1], parts[2], parts[3]};
    }
    Fail(key, "must be a colour #RRGGBB, #RRGGBBAA or [r, g, b, a]");
}

std::vector<std::string> PrefabProperties::Strings(std::string_view key) const {
    std::vector<std::string> out;
    const json* v = Value(_json, key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "must be a list of texts");
    for (const auto& s : *v) {
        if (!s.is_string()) Fail(key, "must be a list of texts");
        out.push_back(s.get<std::string>());
    }
    return out;
}

std::string PrefabProperties::Json(std::string_view key) const {
    const json* v = Value(_json, key);
    return v ? v->dump() : std::string();
}

} // namespace Engine
