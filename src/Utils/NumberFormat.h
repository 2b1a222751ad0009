#pragma once

#include "Utils/Define.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// The one way the game writes numbers for players, in the symbols of the session's language
// (UseLanguage; English until set). English, Korean, Japanese, Chinese and Thai group thousands
// with ',' and start decimals with '.'; French groups with a no-break space, starts
// decimals with ',' and sets the percent sign apart ("12,5 %"):
//   "N<k>"  grouped, k decimals          1234.5 -> "1,234.50" ("N" alone: 2 decimals)
//   "F<k>"  k decimals, no grouping      1234.5 -> "1234.50"
//   "P<k>"  times 100, k decimals, '%'   0.0175 -> "1.75%"
//   "D<k>"  integers only, at least k digits, no grouping    7 -> "007"
// Fractions round half away from zero on the shortest decimal that reads back as the same
// value, so 1.005 (as written) gives "1.01" and 2.5 gives "3". A result that rounds to zero has
// no minus sign. A format outside these throws NumberFormatError.
class NumberFormat {
public:
    // The language whose symbols Format uses from now on in this session (the texts' language).
    static void UseLanguage(Define::Language language);
    static Define::Language Language();

    static std::string Format(int64_t value, std::string_view format);
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, int64_t>) static std::string
        Format(T value, std::string_view format) {
        return Format(static_cast<int64_t>(value), format);
    }
    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
    // The same in a language's symbols rather than the session's.
    static std::string Format(int64_t value, std::string_view format, Define::Language language);
    static std::string Format(double value, std::string_view format, Define::Language language);

    // A whole amount as a player reads it: Format(value, "N0").
    static std::string Count(int64_t value) { return Format(value, "N0"); }
    // Progress towards a goal, both grouped: "4/5,000".
    static std::string Progress(int64_t count, int64_t goal) { return Count(count) + "/" + Count(goal); }

    // A large amount in a small space: below a million as Count; from there three significant
    // digits (cut, never rounded up, so it never promises more) and the language's unit:
    // "69M", "1.5B", "69\u00A0M", "1,5\u00A0Md", "6,900만", "1.5億", "1.5亿".
    static std::string Compact(int64_t value) { return Compact(value, Language()); }
    static std::string Compact(int64_t value, Define::Language language);

    // Writes value as Format(value, "N0") does into out, replacing what it held. Reuses out's
    // buffer, so a string kept between calls (a damage number) never reaches the heap again.
    static void WriteGrouped(std::string& out, int64_t value);

    // Plain decimal without grouping ("1300"), the form the game's texts use for ordinary values.
    static std::string Plain(int64_t value) { return std::to_string(value); }
};

class NumberFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};
