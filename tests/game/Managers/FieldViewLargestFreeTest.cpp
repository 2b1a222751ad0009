#include "Managers/Game/FieldView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// Every pair of edges, every gap between the obstacles crossing it: slow, plain, and the answer
// the pruned search must give, to the bit and with the same choice among equals.
std::optional<Engine::Rect> EveryPair(const Engine::Rect& area, const std::vector<Engine::Rect>& obstacles) {
    std::vector<float> xs{area.X, area.XMax()};
    for (const Engine::Rect& o : obstacles)
        for (float x : {o.X, o.XMax()})
            if (x > area.X && x < area.XMax()) xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::optional<Engine::Rect> best;
    float bestArea = 0.0f;
    for (size_t i = 0; i < xs.size(); ++i)
        for (size_t j = i + 1; j < xs.size(); ++j) {
            const float x0 = xs[i], x1 = xs[j];
            std::vector<std::pair<float, float>> blocked;
            for (const Engine::Rect& o : obstacles)
                if (o.X < x1 && o.XMax() > x0 && o.Width > 0 && o.Height > 0 && o.Y < area.YMax() &&
                    o.YMax() > area.Y)
                    blocked.emplace_back(std::max(o.Y, area.Y), std::min(o.YMax(), area.YMax()));
            std::sort(blocked.begin(), blocked.end());
            float from = area.Y;
            auto consider = [&](float to) {
                const float a = (x1 - x0) * (to - from);
                if (to > from && a > bestArea) {
                    bestArea = a;
                    best = Engine::Rect{x0, from, x1 - x0, to - from};
                }
            };
            for (const auto& [lo, hi] : blocked) {
                if (lo > from) consider(lo);
                from = std::max(from, hi);
            }
            consider(area.YMax());
        }
    return best;
}

std::string Text(const std::optional<Engine::Rect>& r) {
    if (!r) return "none";
    return "(" + std::to_string(r->X) + "," + std::to_string(r->Y) + " " + std::to_string(r->Width) + "x" +
           std::to_string(r->Height) + ")";
}

struct Case {
    const char* name;
    Engine::Rect area;
    std::vector<Engine::Rect> obstacles;
    std::optional<Engine::Rect> expected;
};

TEST(FieldViewLargestFree, KnownLayouts) {
    const Engine::Rect screen{0, 0, 100, 200};
    const std::vector<Case> cases = {
        {"nothing in the way", screen, {}, screen},
        {"a bar across the top", screen, {{0, 0, 100, 50}}, Engine::Rect{0, 50, 100, 150}},
        {"a column on the left", screen, {{0, 0, 30, 200}}, Engine::Rect{30, 0, 70, 200}},
        {"everything covered", screen, {{-10, -10, 200, 300}}, std::nullopt},
        {"a block in the middle leaves the taller side", screen, {{0, 80, 100, 20}}, Engine::Rect{0, 100, 100, 100}},
        // Below the area and above it: neither takes anything from it, nor adds to it.
        {"obstacles outside the area in y", {0, 50, 100, 100}, {{0, 0, 100, 40}, {0, 170, 100, 20}},
         Engine::Rect{0, 50, 100, 100}},
        {"empty obstacles count for nothing", screen, {{10, 10, 0, 50}, {10, 10, 50, 0}}, screen},
    };
    FieldView view;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Engine::Rect> got = view.LargestFree(c.area, c.obstacles);
        EXPECT_EQ(got, c.expected) << Text(got) << " vs " << Text(c.expected);
        EXPECT_EQ(got, EveryPair(c.area, c.obstacles)) << Text(got);
    }
}

// HUD-like scatters, some reaching past the area, many sharing edges: the pruned search and the
// plain one agree on every one.
TEST(FieldViewLargestFree, AgreesWithEveryPairSearch) {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    FieldView view;
    for (int round = 0; round < 400; ++round) {
        const Engine::Rect area{unit(random) * 50, unit(random) * 400 + 300, 922, unit(random) * 900 + 400};
        std::vector<Engine::Rect> obstacles;
        const int count = static_cast<int>(unit(random) * 30);
        for (int k = 0; k < count; ++k) {
            // Snapped to a coarse grid so edges repeat and ties between equal areas occur.
            auto snap = [&](float span) { return std::round(unit(random) * span / 40.0f) * 40.0f; };
            obstacles.push_back({snap(1000) - 40, snap(2100) - 40, snap(400), snap(300)});
        }
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(count) + " obstacles");
        const std::optional<Engine::Rect> got = view.LargestFree(area, obstacles);
        const std::optional<Engine::Rect> want = EveryPair(area, obstacles);
        ASSERT_EQ(got, want) << Text(got) << " vs " << Text(want);
    }
}

} // namespace
