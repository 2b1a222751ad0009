#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/System/NumberText.h"

// Strict readers for the small texts inside table cells (skill scripts, reward texts, source cells):
// the whole text must be the number, no spaces, dot as decimal separator (the engine's one number reader).
namespace DbText {

inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

template <typename I>
std::optional<I> ParseInteger(std::string_view text) {
    return Engine::NumberText::Integer<I>(text);
}

inline std::optional<int32_t> ParseInt32(std::string_view text) { return ParseInteger<int32_t>(text); }
inline std::optional<int64_t> ParseInt64(std::string_view text) { return ParseInteger<int64_t>(text); }

// Finite decimal numbers only ("0.5", "3", "-2.25", "1e3"); "nan", "inf" and out-of-range values are refused.
inline std::optional<float> ParseFloat(std::string_view text) { return Engine::NumberText::Decimal<float>(text); }

inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace DbText
