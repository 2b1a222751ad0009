#include "Utils/NumberFormat.h"

#include "Utils/SessionState.h"

#include <charconv>
#include <cmath>
#include <span>
#include <system_error>

namespace {

// How a language writes the parts of a number.
struct Symbols {
    std::string_view group;
    std::string_view decimal;
    std::string_view beforePercent;
};

constexpr Symbols Dotted{",", ".", ""};
// French: a no-break space (U+00A0) between groups and before the percent sign; the narrow one
// typesetters prefer is missing from the fonts the game ships with.
constexpr Symbols French{"\xC2\xA0", ",", "\xC2\xA0"};

const Symbols& SymbolsOf(Define::Language language) { return language == Define::Language::French ? French : Dotted; }

// The session's number language.
struct NumberLanguage {
    Define::Language language = Define::Language::English;
};

NumberLanguage& Current() { return SessionState::Current().Get<NumberLanguage>(); }

// A parsed format: an upper-case kind, and the number of decimals or, for D, the least number of
// whole digits.
struct FormatCode {
    char kind = 'N';
    int digits = 0;
};

FormatCode ParseFormatCode(std::string_view format) {
    if (format.empty()) throw NumberFormatError("empty number format");
    FormatCode code;
    char k = format[0];
    if (k >= 'a' && k <= 'z') k = static_cast<char>(k - 'a' + 'A');
    if (k != 'N' && k != 'F' && k != 'P' && k != 'D')
        throw NumberFormatError("unknown number format '" + std::string(format) + "' (known: N, F, P, D)");
    code.kind = k;
    std::string_view rest = format.substr(1);
    if (rest.empty()) {
        // A bare letter has a default: N means N2, and D means D1.
        code.digits = k == 'D' ? 1 : 2;
        return code;
    }
    int digits = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), digits);
    // from_chars stops at the first character it cannot use and accepts a minus sign, so N2x and
    // N-1 have to be refused here.
    if (ec != std::errc() || end != rest.data() + rest.size() || digits < 0 || digits > 30)
        throw NumberFormatError("bad precision in number format '" + std::string(format) + "'");
    code.digits = digits;
    return code;
}

// A non-negative decimal as its digits: whole part (no leading zeros, may be empty) and fraction.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Multiplies by 100 without arithmetic: 0.125 becomes whole 012 and fraction 5. The leading zero
// is left for Write to strip.
void ShiftTwoPlaces(Decimal& d) {
    while (d.fraction.size() < 2) d.fraction.push_back('0');
    d.whole += d.fraction.substr(0, 2);
    d.fraction.erase(0, 2);
}

// Rounds to `digits` decimals, half away from zero.
void RoundTo(Decimal& d, int digits) {
    const size_t keep = static_cast<size_t>(digits);
    if (d.fraction.size() <= keep) {
        d.fraction.append(keep - d.fraction.size(), '0');
        return;
    }
    // The first dropped digit decides alone, as a half already rounds away from zero.
    const bool up = d.fraction[keep] >= '5';
    d.fraction.resize(keep);
    if (!up) return;
    // Joined so that a carry can cross the point: 9.995 at two places gives 999, which turns to
    // 000, gains a 1 in front and splits into 10 and 00.
    std::string all = d.whole + d.fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0; --i) {
        if (all[static_cast<size_t>(i)] == '9') {
            all[static_cast<size_t>(i)] = '0';
        } else {
            ++all[static_cast<size_t>(i)];
            break;
        }
    }
    if (i < 0) all.insert(all.begin(), '1');
    d.whole = all.substr(0, all.size() - keep);
    d.fraction = all.substr(all.size() - keep);
}

std::string Group(const std::string& whole, std::string_view separator) {
    std::string out;
    const size_t n = whole.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out.push_back(whole[i]);
    }
    return out;
}

std::string Write(Decimal d, const FormatCode& code, const Symbols& symbols) {
    if (code.kind == 'P') ShiftTwoPlaces(d);
    if (code.kind == 'D') {
        // Integers only reach here, so there is no fraction to round.
        if (d.whole.size() < static_cast<size_t>(code.digits))
            d.whole.insert(0, static_cast<size_t>(code.digits) - d.whole.size(), '0');
    } else {
        RoundTo(d, code.digits);
    }
    size_t first = d.whole.find_first_not_of('0');
    d.whole = first == std::string::npos ? std::string() : d.whole.substr(first);
    if (code.kind == 'D' && d.whole.size() < static_cast<size_t>(code.digits))
        d.whole.insert(0, static_cast<size_t>(code.digits) - d.whole.size(), '0');
    const bool zero =
        d.whole.find_first_not_of('0') == std::string::npos && d.fraction.find_first_not_of('0') == std::string::npos;
    if (d.whole.empty()) d.whole = "0";

    std::string out;
    if (d.negative && !zero) out.push_back('-');
    out += code.kind == 'N' || code.kind == 'P' ? Group(d.whole, symbols.group) : d.whole;
    if (!d.fraction.empty()) {
        out += symbols.decimal;
        out += d.fraction;
    }
    if (code.kind == 'P') {
        out += symbols.beforePercent;
        out.push_back('%');
    }
    return out;
}

template <typename Float>
std::string FormatFloat(Float value, std::string_view format, const Symbols& symbols) {
    FormatCode code = ParseFormatCode(format);
    if (code.kind == 'D') throw NumberFormatError("number format '" + std::string(format) + "' needs an integer");
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";

    // The shortest text that reads back as this value: what a player would call the number.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc()) throw NumberFormatError("number too long to write");
    std::string_view text(buffer, static_cast<size_t>(end - buffer));

    Decimal d;
    if (!text.empty() && text[0] == '-') {
        d.negative = true;
        text.remove_prefix(1);
    }
    size_t dot = text.find('.');
    d.whole = std::string(text.substr(0, dot));
    if (dot != std::string_view::npos) d.fraction = std::string(text.substr(dot + 1));
    return Write(std::move(d), code, symbols);
}

} // namespace

void NumberFormat::UseLanguage(Define::Language language) { Current().language = language; }

Define::Language NumberFormat::Language() { return Current().language; }

std::string NumberFormat::Format(int64_t value, std::string_view format) { return Format(value, format, Language()); }

std::string NumberFormat::Format(int64_t value, std::string_view format, Define::Language language) {
    FormatCode code = ParseFormatCode(format);
    Decimal d;
    d.negative = value < 0;
    // Through unsigned so that the smallest int64 keeps its digits.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    d.whole = std::to_string(magnitude);
    return Write(std::move(d), code, SymbolsOf(language));
}

namespace {

struct CompactUnit {
    uint64_t size;
    std::string_view name;
};

// Largest first. East Asian languages count in ten-thousands; French sets its units apart.
constexpr CompactUnit WesternUnits[] = {{1'000'000'000'000, "T"}, {1'000'000'000, "B"}, {1'000'000, "M"}};
constexpr CompactUnit FrenchUnits[] = {
    {1'000'000'000'000, "\xC2\xA0" "Bn"}, {1'000'000'000, "\xC2\xA0" "Md"}, {1'000'000, "\xC2\xA0" "M"}};
constexpr CompactUnit KoreanUnits[] = {{1'000'000'000'000, "조"}, {100'000'000, "억"}, {10'000, "만"}};
constexpr CompactUnit JapaneseUnits[] = {{1'000'000'000'000, "兆"}, {100'000'000, "億"}, {10'000, "万"}};
constexpr CompactUnit ChineseUnits[] = {{1'000'000'000'000, "万亿"}, {100'000'000, "亿"}, {10'000, "万"}};

std::span<const CompactUnit> CompactUnitsOf(Define::Language language) {
    switch (language) {
    case Define::Language::French: return FrenchUnits;
    case Define::Language::Korean: return KoreanUnits;
    case Define::Language::Japanese: return JapaneseUnits;
    case Define::Language::Chinese: return ChineseUnits;
    default: return WesternUnits;
    }
}

} // namespace

std::string NumberFormat::Compact(int64_t value, Define::Language language) {
    if (value > -1'000'000 && value < 1'000'000) return Format(value, "N0", language);
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    const CompactUnit* unit = nullptr;
    for (const CompactUnit& u : CompactUnitsOf(language))
        if (magnitude >= u.size) {
            unit = &u;
            break;
        }
    const uint64_t whole = magnitude / unit->size;
    // Digits after the point until three are shown (a large whole part shows none).
    int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
    uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // The remainder times the scale stays in range: the remainder is below the unit (at most 10^12)
    // and the scale at most 100.
    uint64_t fraction = (magnitude % unit->size) * scale / unit->size;
    while (decimals > 0 && fraction % 10 == 0) {
        fraction /= 10;
        --decimals;
    }
    std::string out = value < 0 ? "-" : "";
    out += Format(static_cast<int64_t>(whole), "N0", language);
    if (decimals > 0) {
        std::string digits = std::to_string(fraction);
        out += SymbolsOf(language).decimal;
        out.append(static_cast<size_t>(decimals) - digits.size(), '0');
        out += digits;
    }
    out += unit->name;
    return out;
}

void NumberFormat::WriteGrouped(std::string& out, int64_t value) {
    const std::string_view separator = SymbolsOf(Language()).group;
    // Filled from the right: 19 digits, 6 separators of up to 3 bytes and a sign fit.
    char buffer[48];
    char* at = buffer + sizeof buffer;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            for (size_t i = separator.size(); i > 0; --i) *--at = separator[i - 1];
        *--at = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (value < 0) *--at = '-';
    out.assign(at, static_cast<std::size_t>(buffer + sizeof buffer - at));
}

std::string NumberFormat::Format(double value, std::string_view format) {
    return FormatFloat(value, format, SymbolsOf(Language()));
}

std::string NumberFormat::Format(float value, std::string_view format) {
    return FormatFloat(value, format, SymbolsOf(Language()));
}

std::string NumberFormat::Format(double value, std::string_view format, Define::Language language) {
    return FormatFloat(value, format, SymbolsOf(language));
}
