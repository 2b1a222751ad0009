/*
 * Converts between the preference map and its JSON text. Read lets a parse failure end the whole
 * read, but sorts single entries into the map or the problem list, so one bad entry does not cost
 * the others. Write spreads the map over the three sections and writes each of them even when
 * empty.
 */
#include "engine/System/PrefsFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/System/BadInputError.h"
#include "engine/System/JsonText.h"

namespace Engine::PrefsFile {

namespace {

constexpr const char* IntSection = "int";
constexpr const char* FloatSection = "float";
constexpr const char* StringSection = "string";

// The unsigned test must come first: is_number_integer is true for unsigned values too, and
// 18446744073709551615 read as int64_t would become -1 and pass. 2147483647 fits and 2147483648
// does not. A decimal such as 2.0 is neither kind and is refused.
bool FitsInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max());
    if (v.is_number_integer())
        return v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
               v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    return false;
}

// Integers pass as well, so 1 in the float section reads as 1.0. The range is checked in double
// because narrowing 1e39 to float would be undefined.
bool FitsFloat(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::fabs(d) <= double(std::numeric_limits<float>::max());
}

} // namespace

Values Read(std::string_view text, const std::string& source, std::vector<std::string>& problems) {
    const nlohmann::json root = JsonText::Parse(text, source);
    if (!root.is_object()) throw BadInputError(source, "", "the top level is not an object");
    Values values;
    for (const auto& [section, entries] : root.items()) {
        // Once unknown names are skipped, an entry that is in neither the int nor the float
        // section must be in the string section, which the last branches below rely on.
        bool known = section == IntSection || section == FloatSection || section == StringSection;
        if (!known) {
            problems.push_back("unknown section \"" + section + "\"");
            continue;
        }
        if (!entries.is_object()) {
            problems.push_back("section \"" + section + "\" is not an object");
            continue;
        }
        for (const auto& [key, v] : entries.items()) {
            std::string where = "\"" + section + "\".\"" + key + "\"";
            // The library keeps object keys sorted, so sections come as float, int, string
            // whatever their order in the text. A key in both float and int therefore keeps its
            // float value.
            if (values.count(key))
                problems.push_back(where + " repeats a key of another section");
            else if (section == IntSection && FitsInt32(v))
                values.emplace(key, static_cast<int32_t>(v.get<int64_t>()));
            else if (section == IntSection)
                problems.push_back(where + " is not a 32-bit integer: " + JsonText::Shown(v));
            else if (section == FloatSection && FitsFloat(v))
                values.emplace(key, static_cast<float>(v.get<double>()));
            else if (section == FloatSection)
                problems.push_back(where + " is not a finite 32-bit number: " + JsonText::Shown(v));
            else if (v.is_string())
                values.emplace(key, v.get<std::string>());
            else
                problems.push_back(where + " is not a text: " + JsonText::Shown(v));
        }
    }
    return values;
}

std::string Write(const Values& values) {
    nlohmann::json root = {{IntSection, nlohmann::json::object()},
                           {FloatSection, nlohmann::json::object()},
                           {StringSection, nlohmann::json::object()}};
    for (const auto& [key, v] : values) {
        // Widening a float to double is exact, so Read narrows it back to the same float.
        if (auto i = std::get_if<int32_t>(&v))
            root[IntSection][key] = *i;
        else if (auto f = std::get_if<float>(&v))
            root[FloatSection][key] = static_cast<double>(*f);
        else
            root[StringSection][key] = std::get<std::string>(v);
    }
    // dump throws on strings that are not UTF-8; for text values, Prefs::SetString refuses those
    // beforehand.
    return root.dump(2) + "\n";
}

} // namespace Engine::PrefsFile
