#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

// The one reader of numbers written as text (scripts, options, table cells, preference overrides):
// the whole text must be the number, decimal, no blanks, no leading '+', dot as the decimal
// separator. What one reader accepts every other reads the same way.
namespace Engine::NumberText {

template <typename I>
requires std::is_integral_v<I> std::optional<I> Integer(std::string_view text) {
    I value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Finite numbers only ("0.5", "3", "-2.25", "1e3", "1e-310"); "nan", "inf" and values beyond the
// type's range (1e999, or 1e-400 which would read as 0) are refused.
template <typename F>
requires std::is_floating_point_v<F> std::optional<F> Decimal(std::string_view text) {
    F value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace Engine::NumberText
