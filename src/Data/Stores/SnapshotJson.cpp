#include "Data/Stores/SnapshotJson.h"

#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/Core/Utf8.h"
#include "engine/System/BadInputError.h"
#include "engine/System/JsonText.h"

namespace Stores::SnapshotJson {

namespace {

// Whatever RapidJSON takes here, Engine::JsonText takes too: UTF-8 checked, numbers read exactly.
// Outside texts RapidJSON only ever reads ASCII, so checking the texts' UTF-8 (Guard) checks it all.
constexpr unsigned Flags = rapidjson::kParseFullPrecisionFlag;

// Builds the document as RapidJSON does, refusing what Engine::JsonText refuses and RapidJSON
// would not: nesting deeper than its limit, and texts that are not UTF-8.
class Guard {
public:
    explicit Guard(rapidjson::Document& document) : _document(document) {}

    bool Null() { return _document.Null(); }
    bool Bool(bool b) { return _document.Bool(b); }
    bool Int(int i) { return _document.Int(i); }
    bool Uint(unsigned i) { return _document.Uint(i); }
    bool Int64(int64_t i) { return _document.Int64(i); }
    bool Uint64(uint64_t i) { return _document.Uint64(i); }
    bool Double(double d) { return _document.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return _document.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) {
        return WholeCharacters(s, n) && _document.String(s, n, copy);
    }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) {
        return WholeCharacters(s, n) && _document.Key(s, n, copy);
    }
    bool StartObject() { return ++_depth <= Engine::JsonText::MaxDepth && _document.StartObject(); }
    bool EndObject(rapidjson::SizeType n) {
        --_depth;
        return _document.EndObject(n);
    }
    bool StartArray() { return ++_depth <= Engine::JsonText::MaxDepth && _document.StartArray(); }
    bool EndArray(rapidjson::SizeType n) {
        --_depth;
        return _document.EndArray(n);
    }

private:
    static bool WholeCharacters(const char* s, rapidjson::SizeType n) {
        // Whole, shortest-form UTF-8 and no UTF-16 surrogates (which RapidJSON makes of an escaped
        // lone "\udc00"): what Engine::JsonText takes.
        return Engine::Utf8::IsValid(std::string_view(s, n));
    }

    rapidjson::Document& _document;
    int _depth = 0;
};

bool ParseFast(std::string_view text, rapidjson::Document& document) {
    // A NUL ends RapidJSON's reading: such a text goes to the other parser.
    if (std::memchr(text.data(), '\0', text.size()) != nullptr) return false;
    rapidjson::MemoryStream stream(text.data(), text.size());
    rapidjson::Reader reader;
    bool ok = false;
    auto generate = [&](rapidjson::Document& d) {
        Guard guard(d);
        ok = !reader.Parse<Flags>(stream, guard).IsError();
        return ok;
    };
    document.Populate(generate);
    return ok;
}

} // namespace

std::string Path::Text() const {
    if (IsRoot) return Parent ? Parent->Text() : std::string();
    std::string text = Parent ? Parent->Text() : std::string();
    if (Member != nullptr)
        text.append(".").append(Member);
    else
        text.append("[").append(std::to_string(Index)).append("]");
    return text;
}

const rapidjson::Value& Parse(std::string_view text, const std::string& key, ParsedText& parsed) {
    rapidjson::Document& document = parsed.Document();
    if (ParseFast(text, document)) return document;
    // The other parser names the byte and the fault; a text it takes after all (a byte-order mark)
    // comes back in its plain form.
    nlohmann::json value;
    try {
        value = Engine::JsonText::Parse(text, key);
    } catch (const Engine::BadInputError& e) {
        std::string at = e.Position().empty() ? "" : e.Position().substr(1) + ": ";
        throw SnapshotError(key, "", "not valid JSON (" + at + e.Problem() + ")");
    }
    const std::string plain = value.dump();
    if (!ParseFast(plain, document)) throw SnapshotError(key, "", "not valid JSON");
    return document;
}

std::string Shown(const rapidjson::Value& v) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    v.Accept(writer);
    return Engine::JsonText::Shown(nlohmann::json::parse(buffer.GetString(), buffer.GetString() + buffer.GetSize()));
}

void Fail(const std::string& key, const Path& path, const std::string& problem) {
    throw SnapshotError(key, path.Text(), problem);
}

void Locate(const rapidjson::Value& object, const char* const* names, std::size_t count,
            const rapidjson::Value** found) {
    for (std::size_t i = 0; i < count; ++i) found[i] = nullptr;
    // Members nearly always come in saved order: each name is tried where the last one left off.
    std::size_t next = 0;
    for (auto m = object.MemberBegin(); m != object.MemberEnd(); ++m) {
        const std::string_view name(m->name.GetString(), m->name.GetStringLength());
        for (std::size_t tried = 0; tried < count; ++tried) {
            const std::size_t i = (next + tried) % count;
            if (name == names[i]) {
                found[i] = &m->value;
                next = i + 1;
                break;
            }
        }
    }
}

void Missing(const char* name, const std::string& key, const Path& path) {
    Fail(key, path, std::string("the member \"") + name + "\" is missing");
}

void AppendText(std::string_view text, std::string& out) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += Hex[(c >> 4) & 0xF];
                out += Hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void AppendInteger(int64_t value, std::string& out) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace Stores::SnapshotJson
