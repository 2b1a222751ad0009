#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine {

// Parses outside JSON text. Every failure of the JSON library (syntax, a number out of range such
// as 1e999 or a 600-digit integer, text that is not UTF-8) and nesting deeper than MaxDepth comes
// out as BadInputError naming `source`, the byte offset and the problem.
namespace JsonText {

constexpr int MaxDepth = 200;

nlohmann::json Parse(std::string_view text, const std::string& source);

// A short form of a value for messages: at most 60 characters.
std::string Shown(const nlohmann::json& value);

} // namespace JsonText

} // namespace Engine
