#pragma once

// Reading helpers for the snapshot texts; every failure names the saved key and the path inside
// it. Included by the snapshot sources only (it brings in the JSON library).

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Data/Stores/SnapshotError.h"

namespace Stores::SnapshotJson {

inline std::string Shown(const nlohmann::json& v) {
    std::string text = v.dump();
    return text.size() > 60 ? text.substr(0, 57) + "..." : text;
}

inline nlohmann::json Parse(std::string_view text, const std::string& key) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw SnapshotError(key, std::string(": not valid JSON (") + e.what() + ")");
    }
}

inline const nlohmann::json& Object(const nlohmann::json& v, const std::string& key, const std::string& path) {
    if (!v.is_object()) throw SnapshotError(key, path + ": expected an object, got " + Shown(v));
    return v;
}

inline const nlohmann::json& Array(const nlohmann::json& v, const std::string& key, const std::string& path) {
    if (!v.is_array()) throw SnapshotError(key, path + ": expected an array, got " + Shown(v));
    return v;
}

inline const nlohmann::json& Member(const nlohmann::json& object, const char* name, const std::string& key,
                                    const std::string& path) {
    auto it = object.find(name);
    if (it == object.end()) throw SnapshotError(key, path + ": the member \"" + name + "\" is missing");
    return *it;
}

template <typename Int>
Int Integer(const nlohmann::json& v, const std::string& key, const std::string& path) {
    const char* what = sizeof(Int) == 4 ? "a 32-bit integer" : "a 64-bit integer";
    bool fits = false;
    if (v.is_number_unsigned())
        fits = v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<Int>::max());
    else if (v.is_number_integer())
        fits =
            v.get<int64_t>() >= std::numeric_limits<Int>::min() && v.get<int64_t>() <= std::numeric_limits<Int>::max();
    if (!fits) throw SnapshotError(key, path + ": expected " + what + ", got " + Shown(v));
    return static_cast<Int>(v.get<int64_t>());
}

inline bool Bool(const nlohmann::json& v, const std::string& key, const std::string& path) {
    if (!v.is_boolean()) throw SnapshotError(key, path + ": expected true or false, got " + Shown(v));
    return v.get<bool>();
}

inline std::string String(const nlohmann::json& v, const std::string& key, const std::string& path) {
    if (!v.is_string()) throw SnapshotError(key, path + ": expected a text, got " + Shown(v));
    return v.get<std::string>();
}

// A member of an object read with one of the readers above: Read<int32_t>(object, "gold", ...).
template <typename T>
T Read(const nlohmann::json& object, const char* name, const std::string& key, const std::string& path) {
    const nlohmann::json& v = Member(object, name, key, path);
    std::string where = path + "." + name;
    if constexpr (std::is_same_v<T, bool>)
        return Bool(v, key, where);
    else if constexpr (std::is_same_v<T, std::string>)
        return String(v, key, where);
    else
        return Integer<T>(v, key, where);
}

} // namespace Stores::SnapshotJson
