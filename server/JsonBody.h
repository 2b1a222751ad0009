#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Server {

// A request body that cannot be taken: the text says what is wrong with it, for the client.
class BadBody : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a request body as a JSON object: UTF-8 text, nested no deeper than MaxDepth, an object at
// the top. Throws BadBody naming the fault.
class JsonBody {
public:
    static constexpr int MaxDepth = 32;

    static nlohmann::json Parse(std::string_view body);
    static bool IsUtf8(std::string_view text);
    // The deepest nesting of arrays and objects, counted outside strings (stops counting past limit).
    static int Depth(std::string_view text, int limit);

    // Field readers: throw BadBody naming the field when it is missing or of the wrong type.
    static std::string Text(const nlohmann::json& body, const char* field);
    static bool Flag(const nlohmann::json& body, const char* field, bool fallback);
    static int64_t Integer(const nlohmann::json& body, const char* field);
    // An object of texts (name -> text); `optional` lets it be absent (empty).
    static std::map<std::string, std::string> Texts(const nlohmann::json& body, const char* field, bool optional);
};

} // namespace Server
