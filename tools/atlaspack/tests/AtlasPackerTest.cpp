/*
 * Checks the packer and the settings functions with sizes and strings alone, so no picture files
 * are needed. Larger layouts are judged by rules, such as no overlap and nothing outside the page,
 * rather than by fixed coordinates, so another packing method could still pass those checks.
 * Random sizes come from fixed seeds to keep runs repeatable. Failure cases compare part of the
 * message, which must name the sprite or the source at fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "AtlasPacker.h"

using namespace AtlasPack;

namespace {

// Cells (sprite plus extruded rim) must never overlap and must stay inside their page.
void ExpectSoundLayout(const Layout& layout, const std::vector<SpriteSize>& input, const PackOptions& o) {
    // Equal counts, together with finding each uniquely named sprite below, mean that none is
    // missing and none is placed twice.
    ASSERT_EQ(layout.Placements.size(), input.size());
    for (const SpriteSize& s : input) {
        auto it = std::find_if(layout.Placements.begin(), layout.Placements.end(),
                               [&](const Placement& p) { return p.Name == s.Name; });
        ASSERT_NE(it, layout.Placements.end()) << s.Name;
        EXPECT_EQ(it->W, s.W) << s.Name;
        EXPECT_EQ(it->H, s.H) << s.Name;
        // ASSERT, because the page number is used as an index on the next line.
        ASSERT_LT(it->Page, static_cast<int>(layout.Pages.size()));
        const PageSize& page = layout.Pages[it->Page];
        EXPECT_LE(page.W, o.MaxPageSize);
        EXPECT_LE(page.H, o.MaxPageSize);
        // The bounds include the rim, because BuildAtlas writes those pixels too.
        EXPECT_GE(it->X - o.Extrude, 0) << s.Name;
        EXPECT_GE(it->Y - o.Extrude, 0) << s.Name;
        EXPECT_LE(it->X + it->W + o.Extrude, page.W) << s.Name;
        EXPECT_LE(it->Y + it->H + o.Extrude, page.H) << s.Name;
    }
    const auto& ps = layout.Placements;
    for (size_t i = 0; i < ps.size(); ++i)
        for (size_t j = i + 1; j < ps.size(); ++j) {
            if (ps[i].Page != ps[j].Page) continue;
            const int e = o.Extrude;
            // Two cells are apart if one ends at or before the start of the other on either axis.
            // For 60 px sprites at x 2 and 66 with a rim of 1, the first ends at 63 and the second
            // starts at 65. Touching is allowed, so layouts without padding pass; the padding
            // itself is not checked.
            const bool apart = ps[i].X + ps[i].W + e <= ps[j].X - e || ps[j].X + ps[j].W + e <= ps[i].X - e ||
                               ps[i].Y + ps[i].H + e <= ps[j].Y - e || ps[j].Y + ps[j].H + e <= ps[i].Y - e;
            EXPECT_TRUE(apart) << ps[i].Name << " overlaps " << ps[j].Name;
        }
}

std::vector<SpriteSize> Mixed(int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> side(1, 200);
    std::vector<SpriteSize> v;
    // Values in braces are evaluated left to right, so the width is always drawn before the height
    // and a seed gives the same sizes on each run with the same library.
    for (int i = 0; i < count; ++i) v.push_back({"S" + std::to_string(i), side(rng), side(rng)});
    return v;
}

} // namespace

TEST(AtlasPacker, PlacesEverySpriteWithoutOverlap) {
    struct Case {
        const char* what;
        std::vector<SpriteSize> sprites;
        PackOptions options;
        size_t pages;
    };
    std::vector<SpriteSize> same;
    // Cells are 132 px, so 15 fit along 2048 px. A 2048 x 1024 page takes 15 x 7 = 105 of them,
    // too few, and 2048 x 2048 takes up to 225.
    for (int i = 0; i < 150; ++i) same.push_back({"Icon" + std::to_string(i), 128, 128});
    std::vector<SpriteSize> overflow;
    for (int i = 0; i < 30; ++i) overflow.push_back({"Big" + std::to_string(i), 100, 100});
    // The options are page limit, extrude and padding; {} means the defaults. In the last case 252
    // + 2 * 1 + 2 is exactly 256, the largest side that such a page takes.
    const Case cases[] = {
        {"one sprite", {{"A", 10, 20}}, {}, 1},
        {"150 equal icons on one page", same, {}, 1},
        {"mixed sizes", Mixed(300, 7), {}, 1},
        {"no rim, no padding", Mixed(100, 3), {4096, 0, 0}, 1},
        // 256 px pages take at most 4 cells of 104 px: 30 sprites need 8 pages.
        {"more pages when one is full", overflow, {256, 1, 2}, 8},
        {"sprite exactly as large as a page", {{"Full", 252, 252}}, {256, 1, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Layout layout = PackLayout(c.sprites, c.options);
        EXPECT_EQ(layout.Pages.size(), c.pages);
        ExpectSoundLayout(layout, c.sprites, c.options);
    }
}

TEST(AtlasPacker, PageIsNoLargerThanNeeded) {
    // Four 60 px icons with a 4 px cell rim fit 128 x 128 but not 128 x 64.
    const Layout layout = PackLayout({{"A", 60, 60}, {"B", 60, 60}, {"C", 60, 60}, {"D", 60, 60}}, {});
    // The candidates are tried from small to large: 64 x 64 takes one cell, 128 x 64 takes two on
    // its single shelf, and 128 x 128 adds a second shelf at y 64 for the rest.
    ASSERT_EQ(layout.Pages.size(), 1u);
    EXPECT_EQ(layout.Pages[0].W, 128);
    EXPECT_EQ(layout.Pages[0].H, 128);
}

TEST(AtlasPacker, SameLayoutWhateverTheInputOrder) {
    // With 120 random sizes, equal heights are likely, so the tie-breaks in the sort matter here.
    std::vector<SpriteSize> sprites = Mixed(120, 11);
    const Layout first = PackLayout(sprites, {});
    std::mt19937 rng(5);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(sprites.begin(), sprites.end(), rng);
        const Layout again = PackLayout(sprites, {});
        ASSERT_EQ(again.Placements.size(), first.Placements.size());
        // Placements are sorted by name, so the same index means the same sprite in both layouts.
        for (size_t i = 0; i < first.Placements.size(); ++i) {
            EXPECT_EQ(again.Placements[i].Name, first.Placements[i].Name);
            EXPECT_EQ(again.Placements[i].X, first.Placements[i].X);
            EXPECT_EQ(again.Placements[i].Y, first.Placements[i].Y);
            EXPECT_EQ(again.Placements[i].Page, first.Placements[i].Page);
        }
        // The page list is only passed through to the text, so one fixed name serves both sides.
        EXPECT_EQ(AtlasJson(again, {"UI.png"}, {}), AtlasJson(first, {"UI.png"}, {}));
    }
}

TEST(AtlasPacker, RejectsWhatCannotBePacked) {
    struct Case {
        const char* what;
        std::vector<SpriteSize> sprites;
        const char* message;
    };
    // The two "Rare" entries differ in size, showing that the name alone counts. "Wide" is below
    // the limit of 4096 by itself but needs 4095 + 4 = 4099 with its rim and padding. For "Empty",
    // one side of 0 is enough.
    const Case cases[] = {
        {"duplicate name", {{"Rare", 10, 10}, {"Rare", 20, 20}}, "two pictures are named \"Rare\""},
        {"too wide", {{"Wide", 4095, 10}}, "\"Wide\" (4095 x 10) does not fit"},
        {"too tall", {{"Tall", 10, 5000}}, "\"Tall\" (10 x 5000) does not fit"},
        {"empty", {{"Empty", 0, 10}}, "\"Empty\" is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            PackLayout(c.sprites, {});
            ADD_FAILURE() << "no error";
        } catch (const PackError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasMeta, ReadsSettingsAndDefaults) {
    // Each sprite leaves out some settings, so the checks cover both the values read and the
    // defaults kept. "comment" is accepted and has no effect.
    const auto meta = ParseMeta(R"({"Panel": {"border": [24, 20, 24, 28], "comment": "dark panel"},
                                     "Knob": {"pivot": [0.5, 0.25], "ppu": 200}})",
                                "sprites.json");
    ASSERT_EQ(meta.size(), 2u);
    EXPECT_EQ(meta.at("Panel").Border, (std::array<int, 4>{24, 20, 24, 28}));
    EXPECT_FLOAT_EQ(meta.at("Panel").PivotX, 0.5f);
    EXPECT_FLOAT_EQ(meta.at("Panel").Ppu, 100.0f);
    EXPECT_FLOAT_EQ(meta.at("Knob").PivotY, 0.25f);
    EXPECT_FLOAT_EQ(meta.at("Knob").Ppu, 200.0f);
    EXPECT_EQ(meta.at("Knob").Border, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST(AtlasMeta, RejectsBadSettingsNamingTheSprite) {
    struct Case {
        const char* json;
        const char* message;
    };
    // The cases go from the outside in: broken JSON, valid JSON that is not an object, an entry
    // that is not an object, then single settings. -3 is whole but negative and 2.5 is not whole,
    // so each trips a different half of the same check.
    const Case cases[] = {
        {"{", "sprites.json: not valid JSON"},
        {"[1]", "expected an object"},
        {R"({"P": 3})", "sprite \"P\": expected an object"},
        {R"({"P": {"border": [1, 2, 3]}})", "sprite \"P\": \"border\" must be"},
        {R"({"P": {"border": [1, 2, -3, 4]}})", "sprite \"P\": \"border\" values"},
        {R"({"P": {"border": [1, 2.5, 3, 4]}})", "sprite \"P\": \"border\" values"},
        {R"({"P": {"pivot": [0.5]}})", "sprite \"P\": \"pivot\" must be"},
        {R"({"P": {"ppu": 0}})", "sprite \"P\": \"ppu\" must be"},
        {R"({"P": {"boarder": [1, 1, 1, 1]}})", "sprite \"P\": unknown setting \"boarder\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            // "sprites.json" is only a label for messages; no file is opened.
            ParseMeta(c.json, "sprites.json");
            ADD_FAILURE() << "no error";
        } catch (const PackError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(AtlasMeta, BorderMustFitThePicture) {
    SpriteMeta m;
    // Left plus right is 60 and top plus bottom is 20, so 60 x 20 is the smallest picture that
    // passes. The two failing sizes are one pixel short, each on a different axis.
    m.Border = {30, 10, 30, 10};
    EXPECT_NO_THROW(ValidateMeta("Panel", m, 60, 20));
    EXPECT_THROW(ValidateMeta("Panel", m, 59, 20), PackError);
    EXPECT_THROW(ValidateMeta("Panel", m, 60, 19), PackError);
}

TEST(AtlasPacker, SpriteNameIsTheFileStem) {
    // Only the text of the path is used, so the file need not exist.
    EXPECT_EQ(SpriteNameOf("/build/art/UI/Rare.png"), "Rare");
    EXPECT_EQ(SpriteNameOf("Stat_Attack.png"), "Stat_Attack");
}
