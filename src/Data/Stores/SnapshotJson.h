#pragma once

// Reading and writing of the snapshot texts, walking each class's saved members (SavedMember.h).
// Every failure names the saved key and the path inside it. Included by the snapshot sources only
// (it brings in the JSON library).
//
// Reading parses with RapidJSON into a document and walks it into the classes; writing appends
// the text straight to a string. A text RapidJSON refuses is handed to Engine::JsonText, whose
// error is the one reported, so a bad snapshot reads the same whichever parser found it.

#include <array>
#include <cstdint>
#include <limits>
#include <rapidjson/document.h>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Data/DbUser/Buying.h"
#include "Data/Stores/SavedMember.h"
#include "Data/Stores/SnapshotError.h"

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

// Where a value is inside its saved key: ".level.stage", "[3].gr". Made into text only for an error.
struct Path {
    const Path* Parent = nullptr;
    const char* Member = nullptr; // this step is ".Member", or "[Index]" when null
    std::size_t Index = 0;
    bool IsRoot = true;

    Path Dot(const char* name) const { return {this, name, 0, false}; }
    Path At(std::size_t index) const { return {this, nullptr, index, false}; }
    std::string Text() const;
};

// A parsed text: its values in a pool that starts on the stack.
class ParsedText {
public:
    ParsedText() : _pool(_buffer, sizeof _buffer), _document(&_pool) {}
    ParsedText(const ParsedText&) = delete;
    ParsedText& operator=(const ParsedText&) = delete;
    rapidjson::Document& Document() { return _document; }

private:
    char _buffer[8192];
    rapidjson::MemoryPoolAllocator<> _pool;
    rapidjson::Document _document;
};

// The text of `text` under `key`, into `parsed`. Throws SnapshotError "not valid JSON (...)".
const rapidjson::Value& Parse(std::string_view text, const std::string& key, ParsedText& parsed);

// A short form of a value for messages, as Engine::JsonText::Shown writes it.
std::string Shown(const rapidjson::Value& v);

[[noreturn]] void Fail(const std::string& key, const Path& path, const std::string& problem);

// The members of `object` named in `names` (the last one when a text names one twice), into
// `found`; null for those missing.
void Locate(const rapidjson::Value& object, const char* const* names, std::size_t count,
            const rapidjson::Value** found);
[[noreturn]] void Missing(const char* name, const std::string& key, const Path& path);

template <typename Int>
Int Integer(const rapidjson::Value& v, const std::string& key, const Path& path) {
    if (v.IsInt64()) {
        const int64_t i = v.GetInt64();
        if (i >= std::numeric_limits<Int>::min() && i <= std::numeric_limits<Int>::max()) return static_cast<Int>(i);
    } else if (v.IsUint64()) {
        if (v.GetUint64() <= static_cast<uint64_t>(std::numeric_limits<Int>::max()))
            return static_cast<Int>(v.GetUint64());
    }
    Fail(key, path,
         std::string("expected ") + (sizeof(Int) == 4 ? "a 32-bit integer" : "a 64-bit integer") + ", got " + Shown(v));
}

// A value of type V: a bool, an integer, a text, a list, or an object of a class with saved members.
template <typename V>
V Read(const rapidjson::Value& v, const std::string& key, const Path& path) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!v.IsBool()) Fail(key, path, "expected true or false, got " + Shown(v));
        return v.GetBool();
    } else if constexpr (std::is_integral_v<V>) {
        return Integer<V>(v, key, path);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!v.IsString()) Fail(key, path, "expected a text, got " + Shown(v));
        return std::string(v.GetString(), v.GetStringLength());
    } else if constexpr (IsList<V>::value) {
        if (!v.IsArray()) Fail(key, path, "expected an array, got " + Shown(v));
        V list;
        list.reserve(v.Size());
        for (rapidjson::SizeType i = 0; i < v.Size(); ++i)
            list.push_back(Read<typename V::value_type>(v[i], key, path.At(i)));
        return list;
    } else {
        if (!v.IsObject()) Fail(key, path, "expected an object, got " + Shown(v));
        static constexpr auto Names =
            std::apply([](const auto&... m) { return std::array<const char*, sizeof...(m)>{m.Name...}; },
                       SavedLayout<V>::Members());
        std::array<const rapidjson::Value*, Names.size()> found;
        Locate(v, Names.data(), Names.size(), found.data());
        // Read in saved order, so the first member that does not read is the one named.
        std::size_t next = 0;
        auto member = [&](const auto& m) {
            using M = std::remove_cvref_t<decltype(std::declval<V&>().*(m.Member))>;
            const rapidjson::Value* value = found[next++];
            if (value == nullptr) Missing(m.Name, key, path);
            return Read<M>(*value, key, path.Dot(m.Name));
        };
        if constexpr (std::is_default_constructible_v<V>) {
            V out{};
            auto readInto = [&](const auto& m) {
                if (m.Optional && found[next] == nullptr) { // an older save: the default stands
                    ++next;
                    return;
                }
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

// Appends a JSON string: the escapes of the saved texts (\uXXXX in lower case for control
// characters, everything else as it is).
void AppendText(std::string_view text, std::string& out);
void AppendInteger(int64_t value, std::string& out);

// Appends the saved JSON of a value, members in their saved order, no spaces.
template <typename V>
void Write(const V& value, std::string& out) {
    if constexpr (std::is_same_v<V, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<V>) {
        AppendInteger(static_cast<int64_t>(value), out);
    } else if constexpr (std::is_same_v<V, std::string>) {
        AppendText(value, out);
    } else if constexpr (IsList<V>::value) {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i > 0) out += ',';
            Write(value[i], out);
        }
        out += ']';
    } else {
        out += '{';
        bool first = true;
        auto member = [&](const auto& m) {
            if (!first) out += ',';
            first = false;
            AppendText(m.Name, out);
            out += ':';
            Write(value.*(m.Member), out);
        };
        std::apply([&](const auto&... m) { (member(m), ...); }, SavedLayout<V>::Members());
        out += '}';
    }
}

template <typename V>
std::string Write(const V& value) {
    std::string out;
    out.reserve(256);
    Write(value, out);
    return out;
}

} // namespace SnapshotJson

} // namespace Stores
