#pragma once

// Reading and writing of the snapshot texts, walking each class's saved members (SavedMember.h).
// Every failure names the saved key and the path inside it. Included by the snapshot sources only
// (it brings in the JSON library).

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Data/DbUser/Buying.h"
#include "Data/Stores/SavedMember.h"
#include "Data/Stores/SnapshotError.h"
#include "engine/System/BadInputError.h"
#include "engine/System/JsonText.h"

namespace Stores {

// Purchase counters live in the records; their saved names are "ItemId" and "BuyCnt".
template <>
struct SavedLayout<Buying> {
    static constexpr auto Members() {
        return std::tuple{SavedMember{"ItemId", &Buying::ItemId}, SavedMember{"BuyCnt", &Buying::BuyCnt}};
    }
};

namespace SnapshotJson {

template <typename V>
struct IsList : std::false_type {};
template <typename V>
struct IsList<std::vector<V>> : std::true_type {};

inline std::string Shown(const nlohmann::json& v) { return Engine::JsonText::Shown(v); }

inline nlohmann::json Parse(std::string_view text, const std::string& key) {
    try {
        return Engine::JsonText::Parse(text, key);
    } catch (const Engine::BadInputError& e) {
        std::string at = e.Position().empty() ? "" : e.Position().substr(1) + ": ";
        throw SnapshotError(key, "", "not valid JSON (" + at + e.Problem() + ")");
    }
}

inline const nlohmann::json& Object(const nlohmann::json& v, const std::string& key, const std::string& path) {
    if (!v.is_object()) throw SnapshotError(key, path, "expected an object, got " + Shown(v));
    return v;
}

inline const nlohmann::json& Array(const nlohmann::json& v, const std::string& key, const std::string& path) {
    if (!v.is_array()) throw SnapshotError(key, path, "expected an array, got " + Shown(v));
    return v;
}

inline const nlohmann::json& Member(const nlohmann::json& object, const char* name, const std::string& key,
                                    const std::string& path) {
    auto it = object.find(name);
    if (it == object.end()) throw SnapshotError(key, path, std::string("the member \"") + name + "\" is missing");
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
    if (!fits) throw SnapshotError(key, path, std::string("expected ") + what + ", got " + Shown(v));
    return static_cast<Int>(v.get<int64_t>());
}

// A value of type V: a bool, an integer, a text, a list, or an object of a class with saved members.
template <typename V>
V Read(const nlohmann::json& v, const std::string& key, const std::string& path) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!v.is_boolean()) throw SnapshotError(key, path, "expected true or false, got " + Shown(v));
        return v.get<bool>();
    } else if constexpr (std::is_integral_v<V>) {
        return Integer<V>(v, key, path);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!v.is_string()) throw SnapshotError(key, path, "expected a text, got " + Shown(v));
        return v.get<std::string>();
    } else if constexpr (IsList<V>::value) {
        Array(v, key, path);
        V list;
        list.reserve(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            list.push_back(Read<typename V::value_type>(v[i], key, path + "[" + std::to_string(i) + "]"));
        return list;
    } else {
        Object(v, key, path);
        auto member = [&](const auto& m) {
            using M = std::remove_cvref_t<decltype(std::declval<V&>().*(m.Member))>;
            return Read<M>(Member(v, m.Name, key, path), key, path + "." + m.Name);
        };
        if constexpr (std::is_default_constructible_v<V>) {
            V out{};
            auto readInto = [&](const auto& m) {
                if (m.Optional && !v.contains(m.Name)) return; // an older save: the default stands
                out.*(m.Member) = member(m);
            };
            std::apply([&](const auto&... m) { (readInto(m), ...); }, SavedLayout<V>::Members());
            return out;
        } else {
            // Made from its members in saved order (braces read them left to right).
            return std::apply([&](const auto&... m) { return V{member(m)...}; }, SavedLayout<V>::Members());
        }
    }
}

// The saved JSON of a value, members in their saved order.
template <typename V>
nlohmann::ordered_json Write(const V& value) {
    if constexpr (std::is_same_v<V, bool> || std::is_integral_v<V> || std::is_same_v<V, std::string>) {
        return value;
    } else if constexpr (IsList<V>::value) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& e : value) list.push_back(Write(e));
        return list;
    } else {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        std::apply([&](const auto&... m) { ((object[m.Name] = Write(value.*(m.Member))), ...); },
                   SavedLayout<V>::Members());
        return object;
    }
}

} // namespace SnapshotJson

} // namespace Stores
