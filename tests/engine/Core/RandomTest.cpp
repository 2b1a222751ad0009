/*
 * Checks the random number source against fixed values and against its range rules. Each test
 * seeds the shared generator first, because Random keeps one state for the whole program and the
 * draws of another test would otherwise shift the sequence. Exact comparisons cover the raw
 * generator and the arithmetic built on it; loops over many draws cover bounds and spread, and
 * with a fixed seed they give the same result on each run.
 */
#include "engine/Core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

using Engine::Random;

TEST(Random, GeneratorIsTheStandardsMersenneTwister) {
    // The C++ standard fixes the 10000th output of a default-seeded mt19937_64.
    Random::Seed(5489);
    for (int i = 0; i < 9999; ++i) Random::Next64();
    EXPECT_EQ(Random::Next64(), 9981545732273789042ull);
}

TEST(Random, SameSeedSameSequenceAcrossAllDraws) {
    // Integer, float and unit draws alternate, so the comparison also fails if one kind takes a
    // varying number of raw outputs and shifts the others.
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(0, 100));
            out.push_back(Random::Range(-1.5f, 2.5f));
            out.push_back(Random::Value());
        }
        return out;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    Random::Seed(7);
    EXPECT_EQ(Random::CurrentSeed(), 7u);
}

TEST(Random, PinnedValuesForASeed) {
    // Our own arithmetic over the standard generator: these must not change between builds or
    // platforms (saved runs and golden simulations depend on them).
    Random::Seed(12345);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 10));
    // Seeding again before each kind of draw makes all of them start from the same first raw
    // output, which is what lets ints[0] and f be worked out from raw.
    Random::Seed(12345);
    float f = Random::Range(0.0f, 1.0f);
    Random::Seed(12345);
    std::uint64_t raw = Random::Next64();
    // Range(0, 10) is the raw draw modulo 10 unless rejected (rejection is astronomically rare
    // for small spans); Value() is the top 24 bits over 2^24 - 1.
    EXPECT_EQ(ints[0], static_cast<int>(raw % 10));
    // Shifting by 40 leaves 64 - 40 = 24 bits, at most 16777215, so the quotient runs from 0 to
    // exactly 1.
    EXPECT_FLOAT_EQ(f, static_cast<float>(raw >> 40) / 16777215.0f);
}

TEST(Random, IntegerRangeIsHalfOpen) {
    struct Case {
        int Min, Max;
    };
    // {-2, 2} must give -2, -1, 0 and 1, four values, and {5, 6} only 5. With 2000 draws per case
    // a reachable value is practically certain to turn up.
    const Case cases[] = {{0, 3}, {-2, 2}, {5, 6}, {-10, -7}};
    Random::Seed(1);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.Min, c.Max);
            ASSERT_GE(v, c.Min);
            ASSERT_LT(v, c.Max);
            seen.insert(v);
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.Max - c.Min) << "every value in [" << c.Min << ", " << c.Max << ")";
    }
    EXPECT_EQ(Random::Range(5, 5), 5) << "empty range gives min";
    EXPECT_EQ(Random::Range(5, 1), 5);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 2^32 - 1, too large for an int, so this catches a width computed in
        // signed arithmetic.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random::Seed(3);
    // Each starts at the opposite end, so the first draw replaces them.
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = Random::Range(-3.0f, 3.0f);
        ASSERT_GE(r, -3.0f);
        ASSERT_LE(r, 3.0f);
        // Reversed float bounds still give values between them, unlike reversed integer bounds,
        // which give the first argument.
        float swapped = Random::Range(2.0f, -2.0f);
        ASSERT_GE(swapped, -2.0f);
        ASSERT_LE(swapped, 2.0f);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, BelowIsUniformEnough) {
    Random::Seed(99);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) ++counts[Random::Below(6)];
    // 60000 / 6 = 10000 expected per value with a standard deviation of about 91, so a margin of
    // 500 leaves room for chance but not for a real bias.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
    // Zero has no valid result below it; the answer is 0 instead of a division by zero.
    EXPECT_EQ(Random::Below(0), 0u);
}
