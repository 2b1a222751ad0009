#include "engine/Text/LineRules.h"

#include <algorithm>
#include <string_view>

namespace Engine::LineRules {

namespace {

enum class Class { Other, Space, Newline, Ideograph, Close, Open, Thai, Hyphen, Letter };

bool In(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

Class ClassOf(char32_t c) {
    if (c == '\n') return Class::Newline;
    if (c == ' ' || c == '\t' || c == 0x3000) return Class::Space;
    if (c == '-') return Class::Hyphen;
    // Closing and non-starting: punctuation, small kana, iteration and prolonged sound marks.
    if (In(c, U")]},.!?:;%\u00BB\u201D\u2019\u3001\u3002\uFF0C\uFF0E\uFF09\u300D\u300F\u3011\u3015\u3009\u300B"
              U"\u3019\u3017\u301B\uFF5D\uFF3D\uFF01\uFF1F\uFF1A\uFF1B\u30FB\u30FC\u3041\u3043\u3045\u3047\u3049"
              U"\u3063\u3083\u3085\u3087\u308E\u3095\u3096\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7"
              U"\u30EE\u30F5\u30F6\u309D\u309E\u30FD\u30FE\u3005\u301C\uFF5E\u2026"))
        return Class::Close;
    if (In(c, U"([{\u00AB\u201C\u2018\uFF08\u300C\u300E\u3010\u3014\u3008\u300A\u3018\u3016\u301A\uFF5B\uFF3B"))
        return Class::Open;
    if (c >= 0x0E00 && c <= 0x0E7F) return Class::Thai;
    if ((c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
        (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF))
        return Class::Ideograph;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F)) return Class::Letter;
    return Class::Other;
}

struct CodePoint {
    size_t Offset;
    char32_t Value;
};

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> out;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (size_t k = 1; k < len && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back({i, cp});
        i += len;
    }
    return out;
}

} // namespace

std::vector<BreakIterators::Boundary> Opportunities(std::string_view utf8, const std::vector<size_t>& words) {
    std::vector<size_t> sortedWords = words;
    std::sort(sortedWords.begin(), sortedWords.end());
    auto isWordBoundary = [&](size_t offset) {
        return std::binary_search(sortedWords.begin(), sortedWords.end(), offset);
    };
    const std::vector<CodePoint> cps = Decode(utf8);
    std::vector<BreakIterators::Boundary> out;
    for (size_t i = 1; i < cps.size(); ++i) {
        const Class before = ClassOf(cps[i - 1].Value);
        const Class after = ClassOf(cps[i].Value);
        const size_t at = cps[i].Offset;
        if (before == Class::Newline) {
            out.push_back({at, true});
            continue;
        }
        if (after == Class::Space || after == Class::Newline || after == Class::Close) continue;
        bool allowed = false;
        if (before == Class::Space)
            allowed = true;
        else if (before == Class::Open)
            allowed = false;
        else if (before == Class::Ideograph || after == Class::Ideograph)
            allowed = before != Class::Hyphen;
        else if (before == Class::Close)
            allowed = after == Class::Ideograph || after == Class::Thai;
        else if (before == Class::Thai && after == Class::Thai)
            allowed = isWordBoundary(at);
        else if (before == Class::Hyphen)
            allowed = after == Class::Letter && i >= 2 && ClassOf(cps[i - 2].Value) == Class::Letter;
        if (allowed) out.push_back({at, false});
    }
    if (out.empty() || out.back().Offset != utf8.size()) out.push_back({utf8.size(), false});
    return out;
}

} // namespace Engine::LineRules
