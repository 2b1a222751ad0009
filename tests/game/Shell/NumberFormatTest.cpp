#include "Utils/NumberFormat.h"

#include "game/ShippedResourcesFixture.h"

#include "Data/DbString/DbLanguage.h"
#include "Data/Enums/EnumTraits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

class NumberFormatDouble : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(NumberFormatDouble, WritesTheInvariantForm) {
    const DoubleCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " as " << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, NumberFormatDouble,
    ::testing::Values(
        // Grouping and decimals.
        DoubleCase{0.0, "N0", "0"}, DoubleCase{999.0, "N0", "999"}, DoubleCase{1000.0, "N0", "1,000"},
        DoubleCase{1234567.0, "N0", "1,234,567"}, DoubleCase{1234.5, "N2", "1,234.50"}, DoubleCase{1.5, "N2", "1.50"},
        DoubleCase{-1234567.891, "N2", "-1,234,567.89"}, DoubleCase{123456.0, "N", "123,456.00"},
        DoubleCase{1234.5, "F2", "1234.50"}, DoubleCase{1e20, "N0", "100,000,000,000,000,000,000"},
        // Half away from zero, on the number as written.
        DoubleCase{2.5, "N0", "3"}, DoubleCase{-2.5, "N0", "-3"}, DoubleCase{0.125, "N2", "0.13"},
        DoubleCase{1.005, "N2", "1.01"}, DoubleCase{1.004, "N2", "1.00"}, DoubleCase{999.995, "N2", "1,000.00"},
        DoubleCase{9.5, "N0", "10"}, DoubleCase{0.4999, "N0", "0"},
        // Nothing that rounds to zero keeps a minus sign.
        DoubleCase{-0.001, "N2", "0.00"}, DoubleCase{-0.0, "N0", "0"},
        // Percent: times 100, then the sign.
        DoubleCase{0.0175, "P2", "1.75%"}, DoubleCase{0.5, "P0", "50%"}, DoubleCase{1.0, "P0", "100%"},
        DoubleCase{12.3456, "P2", "1,234.56%"}, DoubleCase{0.00005, "P2", "0.01%"}, DoubleCase{0.004, "P0", "0%"},
        DoubleCase{-0.255, "P0", "-26%"}, DoubleCase{0.0, "P2", "0.00%"}));

struct IntCase {
    int64_t value;
    const char* format;
    const char* expected;
};

class NumberFormatInteger : public ::testing::TestWithParam<IntCase> {};

TEST_P(NumberFormatInteger, WritesTheInvariantForm) {
    const IntCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.value << " as " << c.format;
    // WriteGrouped takes no format and writes whole grouped numbers, so only the N0 rows apply.
    // The string starts out longer than any result, which shows that old content is replaced and
    // neither kept nor appended to.
    if (std::string_view(c.format) == "N0") {
        std::string reused = "left over from a longer number, 123,456,789";
        NumberFormat::WriteGrouped(reused, c.value);
        EXPECT_EQ(reused, c.expected) << c.value << " written in place";
    }
}

// The number after D is a minimum of digits and the sign is not counted: -5 gives -005, and 1234
// is not cut. 9007199254740993 is 2 to the 53rd plus 1, the first whole number a double cannot
// hold; it would come out ending in 992. The smallest value has no positive counterpart in 64
// bits, so its digits cannot be had by simply negating it.
INSTANTIATE_TEST_SUITE_P(
    Formats, NumberFormatInteger,
    ::testing::Values(IntCase{0, "D3", "000"}, IntCase{7, "D3", "007"}, IntCase{42, "D3", "042"},
                      IntCase{1234, "D3", "1234"}, IntCase{-5, "D3", "-005"}, IntCase{12345, "D", "12345"},
                      IntCase{1234567, "N0", "1,234,567"}, IntCase{-1000, "N0", "-1,000"}, IntCase{0, "N0", "0"},
                      IntCase{999, "N0", "999"}, IntCase{-999999, "N0", "-999,999"}, IntCase{1300, "N2", "1,300.00"},
                      IntCase{3, "P0", "300%"},
                      // 64-bit amounts keep every digit (a trip through double would lose the last ones).
                      IntCase{9007199254740993LL, "N0", "9,007,199,254,740,993"},
                      IntCase{std::numeric_limits<int64_t>::max(), "N0", "9,223,372,036,854,775,807"},
                      IntCase{std::numeric_limits<int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
                      IntCase{std::numeric_limits<int64_t>::min(), "D3", "-9223372036854775808"}));

TEST(NumberFormat, FloatsRoundOnTheirOwnShortestDigits) {
    // The 32-bit products the game's texts show: 150 x 0.01 and 175 x 0.0001.
    EXPECT_EQ(NumberFormat::Format(150 * 0.01f, "N2"), "1.50");
    // An int times a float is a float, so the small error of the 32-bit product must not show: it
    // reads as 0.0175 and becomes 1.75%.
    EXPECT_EQ(NumberFormat::Format(175 * 0.0001f, "P2"), "1.75%");
    // 12.345f is stored just below 12.345; players still see 12.345 and expect 12.35.
    EXPECT_EQ(NumberFormat::Format(12.345f, "N2"), "12.35");
    EXPECT_EQ(NumberFormat::Format(0.1f, "N2"), "0.10");
}

// Where int64_t is long, long long is a separate type, and a choice between int64_t and double
// alone would be ambiguous. The D3 call proves the integer path, because D refuses floating-point
// values.
TEST(NumberFormat, OtherIntegerTypesUseTheIntegerPath) {
    EXPECT_EQ(NumberFormat::Format(int32_t{2500}, "N0"), "2,500");
    EXPECT_EQ(NumberFormat::Format(9, "D3"), "009");
    EXPECT_EQ(NumberFormat::Format(static_cast<long long>(1000000), "N0"), "1,000,000");
}

// These ignore the format altogether: no decimals are added, and the P2 case gets no percent sign.
TEST(NumberFormat, SpecialValues) {
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::quiet_NaN(), "N2"), "NaN");
    EXPECT_EQ(NumberFormat::Format(std::numeric_limits<double>::infinity(), "N0"), "Infinity");
    EXPECT_EQ(NumberFormat::Format(-std::numeric_limits<float>::infinity(), "P2"), "-Infinity");
}

TEST(NumberFormat, LowerCaseLettersAreAccepted) {
    EXPECT_EQ(NumberFormat::Format(1234.5, "n1"), "1,234.5");
    EXPECT_EQ(NumberFormat::Format(int64_t{4}, "d2"), "04");
}

TEST(NumberFormat, RejectsFormatsItDoesNotKnow) {
    // Covers an empty format, unknown letters, a sign in place of a digit, text after the number,
    // and a precision of 99.
    for (const char* bad : {"", "X2", "N-1", "N2x", "P99", "C2"}) {
        EXPECT_THROW(NumberFormat::Format(1.0, bad), NumberFormatError) << "'" << bad << "'";
    }
    // D writes whole numbers only.
    EXPECT_THROW(NumberFormat::Format(1.5, "D3"), NumberFormatError);
    // The type decides and not the value: 2.0f is whole but is still refused.
    EXPECT_THROW(NumberFormat::Format(2.0f, "D3"), NumberFormatError);
}

// Each language's symbols, given explicitly and through the session's language (what the screens
// use), and in place for the damage numbers. "\u00A0" is the no-break space French groups with.
struct LanguageCase {
    Define::Language language;
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormat, WritesEachLanguagesSymbols) {
    using L = Define::Language;
    const LanguageCase cases[] = {
        {L::English, 1234567, "N0", "1,234,567"},
        {L::English, 1234.5, "N2", "1,234.50"},
        {L::English, 0.125, "P1", "12.5%"},
        {L::English, 1234.5, "F1", "1234.5"},
        {L::Korean, 1234567, "N0", "1,234,567"},
        {L::Korean, 0.5, "P0", "50%"},
        {L::Japanese, 5000, "N0", "5,000"},
        {L::Chinese, 1234.5, "N1", "1,234.5"},
        {L::Thai, 1750, "N0", "1,750"},
        {L::Thai, 0.0175, "P2", "1.75%"},
        {L::French, 1234567, "N0", "1\u00A0234\u00A0567"},
        {L::French, 5000, "N0", "5\u00A0000"},
        {L::French, 999, "N0", "999"},
        {L::French, 1234.5, "N2", "1\u00A0234,50"},
        {L::French, -1234.5, "N1", "-1\u00A0234,5"},
        {L::French, 0.125, "P1", "12,5\u00A0%"},
        {L::French, 1234.5, "F2", "1234,50"},
        {L::French, 12.3456, "P2", "1\u00A0234,56\u00A0%"},
    };
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.language)) + " " + std::to_string(c.value) + " as " + c.format);
        EXPECT_EQ(NumberFormat::Format(c.value, c.format, c.language), c.expected);
        NumberFormat::UseLanguage(c.language);
        EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected);
        const double whole = static_cast<double>(static_cast<int64_t>(c.value));
        if (whole == c.value && std::string_view(c.format) == "N0") {
            EXPECT_EQ(NumberFormat::Format(static_cast<int64_t>(c.value), c.format, c.language), c.expected);
            std::string reused = "left over";
            NumberFormat::WriteGrouped(reused, static_cast<int64_t>(c.value));
            EXPECT_EQ(reused, c.expected) << "written in place";
        }
    }
    NumberFormat::UseLanguage(L::English);
}

TEST(NumberFormat, CompactKeepsThreeDigitsAndTheLanguagesUnit) {
    using L = Define::Language;
    struct Case {
        L language;
        int64_t value;
        const char* expected;
    };
    const Case cases[] = {
        {L::English, 999'999, "999,999"},
        {L::English, 1'000'000, "1M"},
        {L::English, 69'000'000, "69M"},
        {L::English, 1'999'999, "1.99M"}, // cut, not rounded up to 2M
        {L::English, 150'000'000, "150M"},
        {L::English, 1'500'000'000, "1.5B"},
        {L::English, 1'050'000'000, "1.05B"},
        {L::English, -2'500'000, "-2.5M"},
        {L::English, INT64_MAX, "9,223,372T"},
        {L::English, INT64_MIN, "-9,223,372T"},
        {L::Thai, 860'000'000, "860M"},
        {L::French, 69'000'000, "69\u00A0M"},
        {L::French, 1'500'000'000, "1,5\u00A0Md"},
        {L::Korean, 69'000'000, "6,900만"},
        {L::Korean, 150'000'000, "1.5억"},
        {L::Japanese, 860'000'000, "8.6億"},
        {L::Chinese, 2'300'000, "230万"},
        {L::Chinese, 3'000'000'000'000, "3万亿"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.language)) + " " + std::to_string(c.value));
        EXPECT_EQ(NumberFormat::Compact(c.value, c.language), c.expected);
    }
}

TEST(NumberFormat, CountsAndProgressGroupBothFigures) {
    EXPECT_EQ(NumberFormat::Count(5000), "5,000");
    EXPECT_EQ(NumberFormat::Progress(4, 5000), "4/5,000");
    NumberFormat::UseLanguage(Define::Language::French);
    EXPECT_EQ(NumberFormat::Progress(1200, 5000), "1\u00A0200/5\u00A0000");
    // The widest number still fits the damage numbers' reused buffer.
    std::string reused;
    NumberFormat::WriteGrouped(reused, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(reused, "-9\u00A0223\u00A0372\u00A0036\u00A0854\u00A0775\u00A0808");
    NumberFormat::UseLanguage(Define::Language::English);
}

class NumberFormatLanguage : public ShippedResourcesTest {};

TEST_F(NumberFormatLanguage, TheTextsLanguageSetsTheNumbers) {
    DbLanguage::SetFileNameByLanguage(Define::Language::French);
    EXPECT_EQ(NumberFormat::Language(), Define::Language::French);
    EXPECT_EQ(NumberFormat::Count(5000), "5\u00A0000");
    DbLanguage::SetFileNameByLanguage(Define::Language::Thai);
    EXPECT_EQ(NumberFormat::Count(1750), "1,750");
}

} // namespace
