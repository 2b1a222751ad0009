#include "engine/Text/LineBreaker.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <map>
#include <memory>

namespace Engine {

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

struct Boundary {
    size_t Offset;
    bool Hard;
};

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
std::vector<size_t> ThaiWordBoundaries(std::string_view text) {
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

bool IsKorean(std::string_view locale) { return locale.substr(0, 2) == "ko"; }

// Length of the whitespace character ending at `end`, or 0.
size_t SpaceBefore(std::string_view text, size_t end) {
    if (end >= 1 && (text[end - 1] == ' ' || text[end - 1] == '\t')) return 1;
    if (end >= 3 && text.substr(end - 3, 3) == "\xE3\x80\x80") // ideographic space
        return 3;
    return 0;
}

size_t TrimEnd(std::string_view text, size_t begin, size_t end) {
    while (end > begin) {
        size_t n = SpaceBefore(text, end);
        if (n == 0 || end - n < begin) break;
        end -= n;
    }
    return end;
}

} // namespace

std::vector<LineBreaker::Break> LineBreaker::Opportunities(std::string_view utf8, std::string_view locale) {
    std::vector<Break> out;
    for (const auto& b : Boundaries(Kind::Line, utf8, locale)) out.push_back({b.Offset, b.Hard});
    return out;
}

std::vector<LineBreaker::Line> LineBreaker::WrapRanges(std::string_view text, float maxWidth, const Measure& measure,
                                                       std::string_view locale) {
    std::vector<Line> lines;
    // Paragraphs end at newlines; each is wrapped on its own.
    size_t paragraphStart = 0;
    while (true) {
        size_t newline = text.find('\n', paragraphStart);
        size_t paragraphEnd = newline == std::string_view::npos ? text.size() : newline;
        size_t contentEnd = paragraphEnd;
        if (contentEnd > paragraphStart && text[contentEnd - 1] == '\r') --contentEnd;
        std::string_view paragraph = text.substr(paragraphStart, contentEnd - paragraphStart);

        if (paragraph.empty() || maxWidth <= 0) {
            lines.push_back({paragraphStart, contentEnd});
        } else {
            auto all = Boundaries(Kind::Line, paragraph, locale);
            std::vector<size_t> preferred, any, words, glyphs;
            for (const auto& b : all) {
                any.push_back(b.Offset);
                if (!IsKorean(locale) || b.Offset == paragraph.size() || SpaceBefore(paragraph, b.Offset) > 0)
                    preferred.push_back(b.Offset);
            }
            if (locale.substr(0, 2) == "th") words = ThaiWordBoundaries(paragraph);
            for (const auto& b : Boundaries(Kind::Character, paragraph, locale)) glyphs.push_back(b.Offset);

            auto fits = [&](size_t begin, size_t end) {
                size_t trimmed = TrimEnd(paragraph, begin, end);
                return measure(paragraph.substr(begin, trimmed - begin)) <= maxWidth;
            };
            // The farthest candidate after `begin` whose line still fits, or 0 when none does.
            auto farthest = [&](const std::vector<size_t>& candidates, size_t begin) {
                size_t best = 0;
                for (size_t c : candidates) {
                    if (c <= begin) continue;
                    if (!fits(begin, c)) break;
                    best = c;
                }
                return best;
            };

            size_t begin = 0;
            while (begin < paragraph.size()) {
                size_t end = farthest(preferred, begin);
                bool cut = false;
                if (end == 0) {
                    end = farthest(any, begin);
                    cut = end != 0 && IsKorean(locale);
                }
                if (end == 0) end = farthest(words, begin);
                if (end == 0) {
                    end = farthest(glyphs, begin);
                    cut = end != 0;
                }
                if (end == 0) {
                    cut = true;
                    // Not even one grapheme fits: it gets a line of its own.
                    end = paragraph.size();
                    for (size_t g : glyphs)
                        if (g > begin) {
                            end = g;
                            break;
                        }
                }
                lines.push_back({paragraphStart + begin, paragraphStart + TrimEnd(paragraph, begin, end),
                                 cut && end < paragraph.size()});
                begin = end;
                // Spaces left over at a break belong to neither line.
                while (begin < paragraph.size()) {
                    size_t n = 0;
                    if (paragraph[begin] == ' ' || paragraph[begin] == '\t')
                        n = 1;
                    else if (paragraph.substr(begin, 3) == "\xE3\x80\x80")
                        n = 3;
                    if (n == 0) break;
                    begin += n;
                }
            }
        }

        if (newline == std::string_view::npos) break;
        paragraphStart = newline + 1;
    }
    return lines;
}

std::vector<std::string> LineBreaker::Wrap(std::string_view text, float maxWidth, const Measure& measure,
                                           std::string_view locale) {
    std::vector<std::string> out;
    for (const auto& line : WrapRanges(text, maxWidth, measure, locale))
        out.emplace_back(text.substr(line.Begin, line.End - line.Begin));
    return out;
}

} // namespace Engine
