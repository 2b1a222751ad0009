#include "server/JsonBody.h"

#include <nlohmann/json.hpp>

namespace Server {

bool JsonBody::IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t n = 0;
        uint32_t cp = 0;
        if ((c & 0xe0) == 0xc0)
            n = 1, cp = c & 0x1f;
        else if ((c & 0xf0) == 0xe0)
            n = 2, cp = c & 0x0f;
        else if ((c & 0xf8) == 0xf0)
            n = 3, cp = c & 0x07;
        else
            return false;
        // n is the number of bytes that follow the lead byte, and each adds six bits. For 0xc3
        // 0xa9, n is 1 and cp starts at 3, giving 3 * 64 + 0x29 = 0xe9.
        for (size_t k = 1; k <= n; ++k) {
            if (i + k >= text.size()) return false;
            auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3f);
        }
        // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
        static const uint32_t Min[] = {0, 0x80, 0x800, 0x10000};
        // Min[n] is the smallest code point that needs n further bytes: 0xc0 0x80 decodes to 0,
        // which is below 0x80, and is refused.
        if (cp < Min[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += n + 1;
    }
    return true;
}

// Scans the text without recursion. {"a":[1,"]"]} gives 2, since the bracket inside the string is
// skipped. Past the limit it stops at once and returns limit + 1, not the full depth.
int JsonBody::Depth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

nlohmann::json JsonBody::Parse(std::string_view body) {
    if (!IsUtf8(body)) throw BadBody("the body is not UTF-8 text");
    if (Depth(body, MaxDepth) > MaxDepth)
        throw BadBody("the body nests arrays and objects deeper than " + std::to_string(MaxDepth) + " levels");
    // The false turns parse exceptions off: bad JSON, an empty body included, comes back as a
    // discarded value.
    auto json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded()) throw BadBody("the body is not JSON");
    if (!json.is_object()) throw BadBody("the body is not a JSON object");
    return json;
}

namespace {

const nlohmann::json* Field(const nlohmann::json& body, const char* field) {
    auto it = body.find(field);
    // A field holding null is still present, so the readers below refuse it by type instead of
    // treating it as missing. The pointer leads into body and is valid no longer than it.
    return it == body.end() ? nullptr : &*it;
}

// PostgreSQL keeps no NUL in text, and no save of ours has one: refused alike on every engine.
void RequireNoNul(const std::string& text, const std::string& where) {
    if (text.find('\0') != std::string::npos) throw BadBody("\"" + where + "\" holds a NUL character");
}

} // namespace

std::string JsonBody::Text(const nlohmann::json& body, const char* field) {
    const auto* v = Field(body, field);
    if (!v) throw BadBody(std::string("\"") + field + "\" is missing");
    if (!v->is_string()) throw BadBody(std::string("\"") + field + "\" must be a text");
    std::string text = v->get<std::string>();
    RequireNoNul(text, field);
    return text;
}

bool JsonBody::Flag(const nlohmann::json& body, const char* field, bool fallback) {
    const auto* v = Field(body, field);
    if (!v) return fallback;
    if (!v->is_boolean()) throw BadBody(std::string("\"") + field + "\" must be true or false");
    return v->get<bool>();
}

int64_t JsonBody::Integer(const nlohmann::json& body, const char* field) {
    const auto* v = Field(body, field);
    if (!v) throw BadBody(std::string("\"") + field + "\" is missing");
    if (!v->is_number_integer()) throw BadBody(std::string("\"") + field + "\" must be a whole number");
    // Past INT64_MAX the reader holds it unsigned: taken as int64 it would wrap to a negative.
    if (v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(INT64_MAX))
        throw BadBody(std::string("\"") + field + "\" is larger than a whole number this server keeps");
    return v->get<int64_t>();
}

std::map<std::string, std::string> JsonBody::Texts(const nlohmann::json& body, const char* field, bool optional) {
    std::map<std::string, std::string> out;
    const auto* v = Field(body, field);
    if (!v) {
        if (optional) return out;
        throw BadBody(std::string("\"") + field + "\" is missing");
    }
    if (!v->is_object()) throw BadBody(std::string("\"") + field + "\" must be an object of texts");
    for (const auto& [key, value] : v->items()) {
        // Names the entry in the errors: a key "a" under "objects" is reported as "objects.a".
        std::string where = std::string(field) + "." + key;
        if (!value.is_string()) throw BadBody("\"" + where + "\" must be a text");
        RequireNoNul(key, where);
        out[key] = value.get<std::string>();
        RequireNoNul(out[key], where);
    }
    return out;
}

} // namespace Server
