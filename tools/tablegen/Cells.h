/*
 * Converts the text of one source cell to a typed value, with the parser chosen at compile time
 * from the type asked for. Numbers, booleans, strings and reflected enums are read directly; any
 * other type is taken to be a list, whose elements go through the same function again. The result
 * is either a value or nullopt with `error` set. The message does not say where the cell is, so
 * the caller has to add that.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Utils/DbColumn.h"
#include "Data/Utils/DbText.h"

namespace Tablegen {

// A source cell read as a record member of type V. On failure `error` says what is wrong with the text.
template <typename V>
std::optional<V> ParseCell(std::string_view text, std::string& error) {
    auto quoted = [&] { return "\"" + std::string(text) + "\""; };
    // Gives an empty number cell its own message instead of a complaint about "".
    if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> || std::is_same_v<V, float>) {
        if (text.empty()) {
            error = "empty cell; a number is required";
            return std::nullopt;
        }
    }
    if constexpr (std::is_same_v<V, int32_t>) {
        // A failed parse sets the error and falls through to the nullopt at the end.
        if (auto v = DbText::ParseInt32(text)) return v;
        error = quoted() + " is not a 32-bit integer";
    } else if constexpr (std::is_same_v<V, int64_t>) {
        if (auto v = DbText::ParseInt64(text)) return v;
        error = quoted() + " is not a 64-bit integer";
    } else if constexpr (std::is_same_v<V, float>) {
        if (auto v = DbText::ParseFloat(text)) return v;
        error = quoted() + " is not a number (write decimals with a dot, as 0.5)";
    } else if constexpr (std::is_same_v<V, bool>) {
        if (text == "true") return true;
        if (text == "false") return false;
        error = quoted() + " is not true or false";
    } else if constexpr (std::is_same_v<V, std::string>) {
        // The two characters \n also mean a line break.
        std::string s;
        s.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A backslash that is last or stands before another character is kept as it is. The
            // four characters a\nb become three.
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
                s.push_back('\n');
                ++i;
            } else {
                s.push_back(text[i]);
            }
        }
        return s;
    } else if constexpr (ReflectedEnum<V>) {
        if (auto v = EnumTryParse<V>(text)) return v;
        // The exception object is built only for its message and is not thrown.
        error = EnumParseError(text, EnumTypeName<V>()).what();
    } else {
        V list;
        // An empty cell is a list without elements, not a list holding one empty element.
        if (text.empty()) return list;
        auto parts = DbText::Split(text, '|');
        for (std::size_t i = 0; i < parts.size(); ++i) {
            std::string inner;
            auto element = ParseCell<typename V::value_type>(parts[i], inner);
            if (!element) {
                // Counts from 1: in an int32_t list, 1|x reports element 2 and the reason for x.
                error = "element " + std::to_string(i + 1) + " of the list: " + inner;
                return std::nullopt;
            }
            list.push_back(std::move(*element));
        }
        return list;
    }
    return std::nullopt;
}

} // namespace Tablegen
