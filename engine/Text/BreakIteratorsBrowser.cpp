#include "engine/Text/BreakIterators.h"

#include "engine/Text/LineRules.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

// The browser's Intl.Segmenter (ICU inside the browser) segments the text; the boundaries come
// back as UTF-8 byte offsets in a malloc'd array: [count, offset...].
// clang-format off
EM_JS(int*, idle_rpg_segment, (const char* text, int length, const char* locale, const char* granularity), {
    const bytes = HEAPU8.subarray(text, text + length);
    const str = new TextDecoder().decode(bytes);
    const out = [];
    if (typeof Intl === "object" && Intl.Segmenter) {
        const seg = new Intl.Segmenter(UTF8ToString(locale), {granularity: UTF8ToString(granularity)});
        // UTF-16 index to UTF-8 byte offset, walking the string once.
        let u16 = 0, u8 = 0;
        for (const s of seg.segment(str)) {
            while (u16 < s.index) {
                const c = str.codePointAt(u16);
                u8 += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
                u16 += c >= 0x10000 ? 2 : 1;
            }
            if (u8 > 0) out.push(u8);
        }
    }
    out.push(length);
    const ptr = _malloc(4 * (out.length + 1));
    HEAP32[ptr >> 2] = out.length;
    for (let i = 0; i < out.length; ++i) HEAP32[(ptr >> 2) + 1 + i] = out[i];
    return ptr;
});
// clang-format on

namespace Engine::BreakIterators {

namespace {

std::vector<size_t> Segment(std::string_view utf8, std::string_view locale, const char* granularity) {
    const std::string text(utf8);
    const std::string lang(locale);
    int* got = idle_rpg_segment(text.data(), static_cast<int>(text.size()), lang.c_str(), granularity);
    std::vector<size_t> out;
    for (int i = 0; i < got[0]; ++i) out.push_back(static_cast<size_t>(got[1 + i]));
    std::free(got);
    return out;
}

} // namespace

std::vector<Boundary> Lines(std::string_view utf8, std::string_view locale) {
    return LineRules::Opportunities(utf8, Segment(utf8, locale, "word"));
}

std::vector<size_t> Graphemes(std::string_view utf8, std::string_view locale) {
    return Segment(utf8, locale, "grapheme");
}

std::vector<size_t> ThaiWords(std::string_view utf8) { return Segment(utf8, "th", "word"); }

} // namespace Engine::BreakIterators
