#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The text of the preferences file: one object per value type, so a value reads back with the
// type it was set with ({"int": {"Setting": 2}, "float": {"SfxSound": 1.0}, "string": {...}}).
namespace Engine::PrefsFile {

using Value = std::variant<int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Throws BadInputError naming `source` when the text is not JSON at all (syntax, a number out of
// range, nesting too deep, not an object). Entries that do not fit their section are named in
// `problems` and left out; the others are returned.
Values Read(std::string_view text, const std::string& source, std::vector<std::string>& problems);

// The file's text for these values; Read gives them back unchanged.
std::string Write(const Values& values);

} // namespace Engine::PrefsFile
