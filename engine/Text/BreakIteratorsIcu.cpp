#include "engine/Text/BreakIterators.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <map>
#include <memory>
#include <string>

namespace Engine::BreakIterators {

namespace {

enum class Kind { Line, Character };

// Creating an ICU break iterator loads its rules and dictionaries, so each is made once.
icu::BreakIterator* Iterator(Kind kind, std::string_view locale) {
    static std::map<std::pair<Kind, std::string>, std::unique_ptr<icu::BreakIterator>> iterators;
    auto key = std::make_pair(kind, std::string(locale));
    auto it = iterators.find(key);
    if (it != iterators.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    // Japanese and Chinese text keeps small kana and the long vowel mark off a line's start.
    std::string name = key.second;
    if (kind == Kind::Line && (name.rfind("ja", 0) == 0 || name.rfind("zh", 0) == 0)) name += "@lb=strict";
    icu::Locale icuLocale(name.c_str());
    std::unique_ptr<icu::BreakIterator> made(kind == Kind::Line
                                                 ? icu::BreakIterator::createLineInstance(icuLocale, status)
                                                 : icu::BreakIterator::createCharacterInstance(icuLocale, status));
    if (U_FAILURE(status)) made.reset();
    return iterators.emplace(key, std::move(made)).first->second.get();
}

// Boundaries of a UTF-8 run, as byte offsets; the start of the run is not included.
std::vector<Boundary> Boundaries(Kind kind, std::string_view text, std::string_view locale) {
    std::vector<Boundary> out;
    icu::BreakIterator* iterator = Iterator(kind, locale);
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (!iterator || U_FAILURE(status)) {
        if (utext) utext_close(utext);
        out.push_back({text.size(), false});
        return out;
    }
    iterator->setText(utext, status);
    for (int32_t pos = iterator->next(); pos != icu::BreakIterator::DONE; pos = iterator->next()) {
        bool hard = kind == Kind::Line && iterator->getRuleStatus() >= UBRK_LINE_HARD;
        out.push_back({static_cast<size_t>(pos), hard});
    }
    // The iterator keeps a pointer to the text; detach it before the text goes away.
    UText* empty = utext_openUTF8(nullptr, "", 0, &status);
    iterator->setText(empty, status);
    utext_close(empty);
    utext_close(utext);
    if (out.empty() || out.back().Offset != text.size()) out.push_back({text.size(), false});
    return out;
}

// Thai word boundaries from libthai's dictionary, as byte offsets. ICU keeps some compounds
// whole; when such a compound does not fit a line, cutting it between its words reads far
// better than cutting between letters.
std::vector<size_t> ThaiWordBoundariesOf(std::string_view text) {
    static ThBrk* brk = th_brk_new(nullptr);
    std::vector<size_t> out;
    if (!brk) return out;
    std::vector<thwchar_t> wide;
    std::vector<size_t> byteAt; // byte offset of each code point
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (i + len > text.size()) break;
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        wide.push_back(static_cast<thwchar_t>(cp));
        byteAt.push_back(i);
        i += len;
    }
    byteAt.push_back(text.size());
    wide.push_back(0);
    std::vector<int> positions(wide.size());
    int count = th_brk_wc_find_breaks(brk, wide.data(), positions.data(), positions.size());
    for (int i = 0; i < count; ++i)
        if (positions[i] > 0 && static_cast<size_t>(positions[i]) < byteAt.size()) out.push_back(byteAt[positions[i]]);
    out.push_back(text.size());
    return out;
}

} // namespace

std::vector<Boundary> Lines(std::string_view utf8, std::string_view locale) {
    return Boundaries(Kind::Line, utf8, locale);
}

std::vector<size_t> Graphemes(std::string_view utf8, std::string_view locale) {
    std::vector<size_t> out;
    for (const Boundary& b : Boundaries(Kind::Character, utf8, locale)) out.push_back(b.Offset);
    return out;
}

std::vector<size_t> ThaiWords(std::string_view utf8) { return ThaiWordBoundariesOf(utf8); }

} // namespace Engine::BreakIterators
