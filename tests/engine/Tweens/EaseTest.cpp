/*
 * Pins down the easing curves through ApplyEase alone, with no engine or frame loop behind it. One
 * test sweeps the curves in kAll and checks both ends, the next compares chosen points with values
 * worked out by hand, and the last samples the open interval for overshoot and steady rise. The
 * tests share nothing but the kAll table.
 */
#include "engine/Tweens/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::ApplyEase;
using Engine::Ease;

namespace {
// Listed by hand, so a curve added to the enum gets no end checks until it is added here too.
const Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InBack,    Ease::OutBack,    Ease::InOutBack,    Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce, Ease::InElastic, Ease::OutElastic, Ease::InOutElastic,
};
} // namespace

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (Ease e : kAll) {
        int id = static_cast<int>(e);
        EXPECT_EQ(ApplyEase(e, 0.0f), 0.0f) << id;
        EXPECT_EQ(ApplyEase(e, 1.0f), 1.0f) << id;
        EXPECT_EQ(ApplyEase(e, -0.5f), 0.0f) << id << " clamps below";
        EXPECT_EQ(ApplyEase(e, 2.0f), 1.0f) << id << " clamps above";
        // The formula itself must meet the ends, not only the clamp.
        EXPECT_NEAR(ApplyEase(e, 1e-4f), 0.0f, 5e-3f) << id;
        // The tolerance leaves room for curves that are steep or leave a small residue: 1 -
        // 2^(-10t) is still about 0.001 short of 1 here.
        EXPECT_NEAR(ApplyEase(e, 1.0f - 1e-4f), 1.0f, 5e-3f) << id;
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease E;
        float T;
        float Expected;
    };
    // In-out curves are sampled at 0.25 because 0.5 gives 0.5 whatever the power: the quad gives 2
    // * 0.25^2 = 0.125, the quart 8 * 0.25^4 = 0.03125. InBounce mirrors OutBounce, 1 - 0.765625 =
    // 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        {Ease::OutElastic, 0.5f, 1.0f + std::pow(2.0f, -5.0f) * std::sin(4.25f * 2.0f * 3.14159265f / 3.0f)},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ApplyEase(c.E, c.T), c.Expected, 1e-5f) << static_cast<int>(c.E) << " at " << c.T;
    }
}

TEST(Ease, OvershootOnlyWhereTheCurveMeansTo) {
    float backMax = 0.0f;
    float elasticMax = 0.0f;
    // The loop leaves out t = 0 and t = 1, so a maximum above 1 can only come from inside the
    // curve.
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        backMax = std::max(backMax, ApplyEase(Ease::OutBack, t));
        elasticMax = std::max(elasticMax, ApplyEase(Ease::OutElastic, t));
        // OutBounce belongs in this range check but not in the rising one below, since it falls
        // back between bounces.
        for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutCubic, Ease::OutQuart, Ease::OutBounce}) {
            float v = ApplyEase(e, t);
            EXPECT_GE(v, 0.0f);
            EXPECT_LE(v, 1.0f);
        }
        // The plain power curves rise steadily.
        EXPECT_GT(ApplyEase(Ease::InOutQuart, t), ApplyEase(Ease::InOutQuart, t - 0.01f));
    }
    EXPECT_GT(backMax, 1.05f);
    EXPECT_GT(elasticMax, 1.01f);
}
