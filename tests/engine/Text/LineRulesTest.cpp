#include "engine/Text/BreakIterators.h"
#include "engine/Text/LineRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::BreakIterators::Boundary;

namespace {

// Where a line may break in each case, as ICU says (the native build's breaker): the browser
// build's rules, given the text's word boundaries, must say the same. `words` are what a word
// segmenter gives (only Thai needs them: elsewhere the rules decide by the characters alone).
struct Case {
    const char* name;
    std::string text;
    const char* locale;
    std::vector<size_t> words;
    std::vector<size_t> breaks; // the end of the text included
    std::vector<size_t> hard = {};
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"latin words", "Hello world", "en", {}, {6, 11}},
        {"number with separators", "1,000 gold", "en", {}, {6, 10}},
        {"hyphen between letters", "well-known", "en", {}, {5, 10}},
        {"french space before a mark", "Bonjour !", "fr", {}, {9}},
        {"french colon", "Niveau : 12", "fr", {}, {9, 11}},
        {"newline", "a\nb", "en", {}, {2, 3}, {2}},
        {"japanese kana and kanji", "\xE6\x94\xBB\xE6\x92\x83\xE5\x8A\x9B\xE3\x81\x8C\xE4\xB8\x8A\xE3\x81\x8C\xE3\x82\x8B"
                                    "\xE3\x80\x82", // 攻撃力が上がる。
         "ja", {}, {3, 6, 9, 12, 15, 18, 24}},
        {"japanese long vowel mark", "\xE3\x82\xB2\xE3\x83\xBC\xE3\x83\xA0", "ja", {}, {6, 9}}, // ゲーム
        {"japanese small kana", "\xE3\x82\xAD\xE3\x83\xA3\xE3\x83\xA9", "ja", {}, {6, 9}},      // キャラ
        {"korean syllables", "\xEA\xB3\xA8\xEB\x93\x9C \xED\x9A\x8D\xEB\x93\x9D", "ko", {}, {3, 7, 10, 13}}, // 골드 획득
        {"chinese brackets", "\xE4\xB8\xAD\xE6\x96\x87\xEF\xBC\x88\xE6\xB5\x8B\xE8\xAF\x95\xEF\xBC\x89", "zh", {},
         {3, 6, 12, 18}}, // 中文（测试）
        {"chinese comma", "\xE9\x87\x91\xE5\xB8\x81\xEF\xBC\x8C\xE9\x92\xBB\xE7\x9F\xB3", "zh", {}, {3, 9, 12, 15}}, // 金币，钻石
        {"thai words", "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5"
                       "\xE0\xB8\x84\xE0\xB8\xA3\xE0\xB8\xB1\xE0\xB8\x9A", // สวัสดีครับ
         "th", {18, 30}, {18, 30}},
        {"thai then latin", "\xE0\xB8\x97\xE0\xB8\xAD\xE0\xB8\x87 100", "th", {9, 10, 13}, {10, 13}}, // ทอง 100
    };
    return cases;
}

std::vector<size_t> Offsets(const std::vector<Boundary>& boundaries) {
    std::vector<size_t> out;
    for (const Boundary& b : boundaries) out.push_back(b.Offset);
    return out;
}

std::vector<size_t> Hard(const std::vector<Boundary>& boundaries) {
    std::vector<size_t> out;
    for (const Boundary& b : boundaries)
        if (b.Hard) out.push_back(b.Offset);
    return out;
}

} // namespace

TEST(LineRules, CasesAreWhereThePlatformBreaks) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto got = Engine::BreakIterators::Lines(c.text, c.locale);
        EXPECT_EQ(Offsets(got), c.breaks);
        EXPECT_EQ(Hard(got), c.hard);
    }
}

TEST(LineRules, BreakFromWordsWhereThePlatformBreaks) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        auto got = Engine::LineRules::Opportunities(c.text, c.words);
        EXPECT_EQ(Offsets(got), c.breaks);
        EXPECT_EQ(Hard(got), c.hard);
    }
}

// Without word boundaries Thai keeps together (no cut between letters), and the end is always there.
TEST(LineRules, ThaiWithoutWordsStaysWholeAndEmptyTextEnds) {
    const std::string thai = "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1\xE0\xB8\xAA\xE0\xB8\x94\xE0\xB8\xB5";
    EXPECT_EQ(Offsets(Engine::LineRules::Opportunities(thai, {})), std::vector<size_t>{thai.size()});
    EXPECT_EQ(Offsets(Engine::LineRules::Opportunities("", {})), std::vector<size_t>{0});
}
