/*
 * Checks that NumberText takes a text as a number only when the whole of it is one, and otherwise
 * gives nullopt instead of a clipped or partial value. One table runs each text through the double
 * and the int32_t conversion; the lines after it probe the limits of float and int64_t.
 */
#include "engine/System/NumberText.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(NumberText, WholeTextIsTheNumberOrNothing) {
    struct Case {
        const char* text;
        std::optional<double> decimal;
        std::optional<int32_t> integer;
    };
    // The two answers can differ: 2147483648 is one above INT32_MAX, so it is a double but no
    // int32_t, and 1e3 is refused as an integer although its value is whole.
    const Case cases[] = {
        {"0", 0.0, 0},
        {"-2", -2.0, -2},
        {"2147483647", 2147483647.0, 2147483647},
        {"2147483648", 2147483648.0, std::nullopt},
        {"0.5", 0.5, std::nullopt},
        {"1e3", 1000.0, std::nullopt},
        {"1e-310", 1e-310, std::nullopt}, // a denormal is still a number
        {"1e999", std::nullopt, std::nullopt},
        {"-1e999", std::nullopt, std::nullopt},
        {"1e-400", std::nullopt, std::nullopt}, // would silently read as 0
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"+1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Engine::NumberText::Decimal<double>(c.text), c.decimal);
        EXPECT_EQ(Engine::NumberText::Integer<int32_t>(c.text), c.integer);
    }
    EXPECT_EQ(Engine::NumberText::Decimal<float>("1e39"), std::nullopt) << "beyond a float";
    EXPECT_EQ(Engine::NumberText::Integer<int64_t>("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Engine::NumberText::Integer<int64_t>("9223372036854775808"), std::nullopt);
}

} // namespace
