#include "engine/Text/LineBreaker.h"

#include "engine/Text/BreakIterators.h"

namespace Engine {

namespace {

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
    for (const auto& b : BreakIterators::Lines(utf8, locale)) out.push_back({b.Offset, b.Hard});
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
            auto all = BreakIterators::Lines(paragraph, locale);
            std::vector<size_t> preferred, any, words, glyphs;
            for (const auto& b : all) {
                any.push_back(b.Offset);
                if (!IsKorean(locale) || b.Offset == paragraph.size() || SpaceBefore(paragraph, b.Offset) > 0)
                    preferred.push_back(b.Offset);
            }
            if (locale.substr(0, 2) == "th") words = BreakIterators::ThaiWords(paragraph);
            glyphs = BreakIterators::Graphemes(paragraph, locale);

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
