#include "engine/Text/LineBreaker.h"
#include "engine/Text/Font.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

using Engine::LineBreaker;

namespace {

// One unit per code point: a stand-in for a font where every character is as wide as the next.
float CodePoints(std::string_view text) {
    float n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points. A Thai vowel or tone mark therefore takes a full unit, although a font may draw it
    // above its consonant.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Needs well-formed UTF-8: the first byte decides how many bytes are read, and the following ones
// are not checked.
std::u32string Decode(std::string_view utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = utf8[i];
        int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the first byte, and each further byte adds six. For
        // 가, the bytes EA B0 80, cp goes from 0xA to 0x2B0 to 0xAC00.
        char32_t cp = len == 1 ? c : c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
        out += cp;
        i += len;
    }
    return out;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines) all += line;
    return all;
}

// Wrapping drops spaces at a break, so texts are compared without spaces when only lost or doubled
// characters matter.
std::string WithoutSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

struct WrapCase {
    const char* name;
    const char* locale;
    const char* text;
    // Counted in code points; 0 means no limit.
    float width;
    std::vector<std::string> expected;
};

TEST(LineBreakerWrap, BreaksEachLanguageWhereItAllows) {
    // At width 5 the Japanese text first fills a line with 今日はいい. 天気ですね would fit the second, but
    // then 。 would start the third, so ね moves down with it. A word wider than the line is cut at
    // the width, as in Supercal with its 8 letters.
    const WrapCase cases[] = {
        {"English words",
         "en",
         "The quick brown fox jumps over the lazy dog",
         10,
         {"The quick", "brown fox", "jumps over", "the lazy", "dog"}},
        {"English long word", "en", "Supercalifragilistic", 8, {"Supercal", "ifragili", "stic"}},
        {"Korean keeps words",
         "ko",
         "오늘은 던전에서 보상을 받으세요",
         6,
         {"오늘은", "던전에서", "보상을", "받으세요"}},
        {"Korean fills the line", "ko", "오늘은 던전에서 보상을 받으세요", 8, {"오늘은 던전에서", "보상을 받으세요"}},
        {"Korean two words fit", "ko", "공격 속도 증가", 5, {"공격 속도", "증가"}},
        {"Korean word wider than a line", "ko", "가나다라마바사아자차", 4, {"가나다라", "마바사아", "자차"}},
        {"Japanese kinsoku", "ja", "今日はいい天気ですね。", 5, {"今日はいい", "天気です", "ね。"}},
        {"Chinese punctuation stays",
         "zh",
         "欢迎来到冒险者的世界，勇敢地战斗吧！",
         5,
         {"欢迎来到冒", "险者的世", "界，勇敢地", "战斗吧！"}},
        {"Thai words", "th", "ยินดีต้อนรับสู่โลกแห่งการผจญภัย", 12, {"ยินดีต้อนรับ", "สู่โลกแห่ง", "การผจญภัย"}},
        {"Newlines", "en", "one two\nthree\n\nfour", 20, {"one two", "three", "", "four"}},
        {"No width keeps lines", "en", "a b c d e f g", 0, {"a b c d e f g"}},
        {"Spaces at a break vanish", "en", "aaaa     bbbb", 4, {"aaaa", "bbbb"}},
    };
    for (const auto& c : cases) {
        auto lines = LineBreaker::Wrap(c.text, c.width, CodePoints, c.locale);
        EXPECT_EQ(lines, c.expected) << c.name;
    }
}

// Properties every wrap must keep, for sentences of each language at several widths.
TEST(LineBreakerWrap, LinesFitKeepAllTextAndNeverStartWithClosingMarks) {
    struct Sample {
        const char* locale;
        const char* text;
    };
    const Sample samples[] = {
        {"en", "Defeat the boss before the timer runs out to reach the next chapter."},
        {"fr", "Battez le boss avant la fin du temps pour atteindre le chapitre suivant."},
        {"ko", "제한 시간 안에 보스를 처치하면 다음 챕터로 이동합니다."},
        {"ja", "制限時間内にボスを倒すと、次のチャプターへ進みます。"},
        {"zh", "在限定时间内击败首领，即可进入下一章节。"},
        {"th", "เอาชนะบอสก่อนหมดเวลาเพื่อไปยังบทถัดไป"},
    };
    // Closing punctuation, small kana and the long vowel mark, which Japanese typesetting keeps
    // away from the start of a line.
    const std::u32string noLineStart = U"、。，．！？」』）ぁぃぅぇぉっゃゅょァィゥェォッャュョー";
    for (const auto& s : samples) {
        for (float width : {4.0f, 7.0f, 11.0f, 17.0f}) {
            auto lines = LineBreaker::Wrap(s.text, width, CodePoints, s.locale);
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(WithoutSpaces(Join(lines)), WithoutSpaces(s.text)) << s.locale << " at " << width;
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_LE(CodePoints(lines[i]), width) << s.locale << ": " << lines[i];
                auto cps = Decode(lines[i]);
                // The samples hold no newline, so an empty line would be a break that took no
                // text. The call to front below also needs at least one character.
                ASSERT_FALSE(cps.empty()) << s.locale;
                // The first line starts where the text starts, not at a break that Wrap chose.
                if (i > 0) {
                    EXPECT_EQ(noLineStart.find(cps.front()), std::u32string::npos)
                        << s.locale << " line starts with a closing mark: " << lines[i];
                }
            }
        }
    }
}

// Thai has no spaces between words: every break must fall between two words, checked against
// libthai's own dictionary, which is independent of the breaker's.
TEST(LineBreakerWrap, ThaiBreaksOnlyBetweenWords) {
    const char* sentences[] = {
        "เอาชนะบอสก่อนหมดเวลาเพื่อไปยังบทถัดไป",
        "ยินดีต้อนรับสู่โลกแห่งการผจญภัย",
        "เก็บรางวัลประจำวันได้ที่นี่",
    };
    // A null path makes libthai load its default dictionary. The handle is released by
    // th_brk_delete at the end.
    ThBrk* brk = th_brk_new(nullptr);
    ASSERT_NE(brk, nullptr);
    for (const char* sentence : sentences) {
        std::u32string cps = Decode(sentence);
        std::vector<thwchar_t> wide(cps.begin(), cps.end());
        // libthai expects a wide string that ends in zero.
        wide.push_back(0);
        std::vector<int> pos(cps.size() + 1);
        int n = th_brk_wc_find_breaks(brk, wide.data(), pos.data(), pos.size());
        // Only the first n positions were filled in. The start and the end of the text are added
        // next, so that the lookups below find a neighbour on both sides of an offset.
        std::set<size_t> words(pos.begin(), pos.begin() + n);
        words.insert(0);
        words.insert(cps.size());
        for (float width : {5.0f, 8.0f, 13.0f}) {
            auto lines = LineBreaker::Wrap(sentence, width, CodePoints, "th");
            EXPECT_EQ(Join(lines), sentence);
            size_t at = 0;
            for (const auto& line : lines) {
                if (!words.count(at)) {
                    // Only a word longer than the line may be cut inside.
                    size_t wordBegin = *std::prev(words.upper_bound(at));
                    // With word bounds 0, 5 and 9 and a break at 7, upper_bound gives 9 and the
                    // entry before it 5: a word of 4, which may be cut only if the width is below
                    // 4.
                    size_t wordEnd = *words.upper_bound(at);
                    EXPECT_GT(static_cast<float>(wordEnd - wordBegin), width) << "break inside a word at " << at;
                }
                // The sentences hold no spaces, so nothing vanishes at a break and the line
                // lengths add up to offsets in the sentence.
                at += Decode(line).size();
            }
        }
    }
    th_brk_delete(brk);
}

TEST(LineBreakerWrap, RealFontLinesFitTheirPixelWidth) {
    struct Sample {
        const char* language;
        const char* text;
    };
    const Sample samples[] = {
        {"English", "Defeat the boss before the timer runs out to reach the next chapter."},
        {"Korean", "제한 시간 안에 보스를 처치하면 다음 챕터로 이동합니다."},
        {"Japanese", "制限時間内にボスを倒すと、次のチャプターへ進みます。"},
        {"Chinese", "在限定时间内击败首领，即可进入下一章节。"},
        {"Thai", "เอาชนะบอสก่อนหมดเวลาเพื่อไปยังบทถัดไป"},
    };
    for (const auto& s : samples) {
        auto font = Engine::Font::ForLanguage(s.language);
        ASSERT_NE(font, nullptr) << s.language;
        auto measure = [&](std::string_view run) { return font->Measure(run, 28); };
        float whole = measure(s.text);
        ASSERT_GT(whole, 0) << s.language;
        auto lines = LineBreaker::Wrap(s.text, 240, measure, font->Locale());
        // Each line holds at most 240 pixels, which gives a lower bound on the number of lines.
        // The cast rounds it down: 700 pixels ask for at least 2.
        EXPECT_GE(lines.size(), static_cast<size_t>(whole / 240)) << s.language;
        for (const auto& line : lines) EXPECT_LE(measure(line), 240) << s.language << ": " << line;
    }
}

TEST(LineBreakerWrap, MarksTheLinesThatEndInsideAWord) {
    struct Case {
        const char* name;
        const char* locale;
        const char* text;
        float width;
        std::vector<bool> cut; // per line
    };
    const Case cases[] = {
        {"words that fit", "en", "In progress", 8, {false, false}},
        {"a word wider than the line", "fr", "Réinitialiser", 6, {true, true, false}},
        {"a short word, then a long one", "en", "Max Hebdomadaires", 8, {false, true, false}},
        {"Korean keeps words whole", "ko", "진행 중", 3, {false, false}},
        {"Korean inside a word", "ko", "레벨포인트", 3, {true, false}},
        {"Japanese between characters", "ja", "デイリー任務", 3, {false, false, false}},
        {"Thai between dictionary words", "th", "รายสัปดาห์", 7, {false, false}},
        {"a Thai word wider than the line", "th", "รายสัปดาห์", 4, {false, true, false}},
        {"the last line never counts", "en", "Reset", 5, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto lines = LineBreaker::WrapRanges(c.text, c.width, CodePoints, c.locale);
        std::vector<bool> cut;
        for (const auto& line : lines) cut.push_back(line.WordCut);
        EXPECT_EQ(cut, c.cut);
    }
}

TEST(LineBreakerOpportunities, MarksNewlinesMandatoryAndEndsAtTheEnd) {
    std::string text = "ab cd\nef";
    // Offsets count bytes and point past the space or newline, to where the next line begins: 3
    // after "ab ", 6 after "cd\n", and 8, the end of the text, as the last entry.
    auto breaks = LineBreaker::Opportunities(text, "en");
    ASSERT_EQ(breaks.size(), 3u);
    EXPECT_EQ(breaks[0].Offset, 3u);
    EXPECT_FALSE(breaks[0].Mandatory);
    EXPECT_EQ(breaks[1].Offset, 6u);
    EXPECT_TRUE(breaks[1].Mandatory);
    EXPECT_EQ(breaks[2].Offset, text.size());
}

} // namespace
