#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Graphics/PictureFixture.h"
#include "engine/Resources/TempStore.h"

#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/Texture.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using namespace Engine;

namespace {

class AtlasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Two by two cells of 8 pixels make a page of 16 x 16, the limit against which the sprite
        // rectangles here and in the bad descriptions are measured.
        SDL_Surface* page = MakeGrid(2, 2, 8, {Red, Green, Blue, White});
        SavePng(page, store.Dir() / "Atlases" / "Test.png");
        SDL_FreeSurface(page);
        // "Rare" spells out pivot and scale, "UI/Panel" leaves them out to get the defaults, and
        // "Icons/Gold/Big" covers two cells with a scale of its own.
        store.Write("Atlases/Test.json", R"({
            "pages": ["Test.png"],
            "sprites": {
                "Rare": {"page": 0, "x": 0, "y": 0, "w": 8, "h": 8, "pivotX": 0.5, "pivotY": 0.0, "ppu": 100},
                "UI/Panel": {"page": 0, "x": 8, "y": 0, "w": 8, "h": 16, "border": [2, 3, 2, 3]},
                "Icons/Gold/Big": {"page": 0, "x": 0, "y": 8, "w": 16, "h": 8, "ppu": 8}
            }})");
    }
    TempStore store;
};

TEST_F(AtlasFixture, SpritesAreFoundByTheirExactNameSlashesIncluded) {
    auto atlas = Resources::Load<Atlas>("Atlases/Test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->SpriteCount(), 3u);
    auto rare = atlas->GetSprite("Rare");
    ASSERT_NE(rare, nullptr);
    EXPECT_EQ(rare->W, 8);
    EXPECT_EQ(rare->PivotY, 0.0f);
    EXPECT_EQ(PixelOf(Sdl::SurfaceOf(*rare->Page), rare->X + 1, rare->Y + 1), Red);

    auto panel = Atlas::LoadSprite("Test", "UI/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->HasBorder());
    EXPECT_EQ(panel->Border[1], 3);
    EXPECT_EQ(panel->PixelsPerUnit, 100.0f); // default
    EXPECT_EQ(panel->PivotX, 0.5f);          // default

    auto big = Atlas::LoadSprite("Test", "Icons/Gold/Big");
    ASSERT_NE(big, nullptr);
    EXPECT_FLOAT_EQ(big->WorldWidth(), 2.0f);
    EXPECT_EQ(PixelOf(Sdl::SurfaceOf(*big->Page), big->X + 9, big->Y + 1), White);

    // Names are not trimmed, split or case-folded.
    for (const char* miss : {"rare", "Panel", "UI/Panel/", "Gold/Big", ""})
        EXPECT_EQ(atlas->GetSprite(miss), nullptr) << miss;
    EXPECT_EQ(Atlas::LoadSprite("Test", "Nope"), nullptr);
    EXPECT_EQ(Atlas::LoadSprite("NoAtlas", "Rare"), nullptr);
    // Every sprite of an atlas shares one page texture, so they batch.
    EXPECT_EQ(rare->Page, panel->Page);
}

TEST_F(AtlasFixture, BadDescriptionsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each description breaks one rule, and field is the text the message must contain. One page
    // makes 0 the only valid index; x 10 + w 8 = 18 runs past the page width of 16; borders of 3 +
    // 3 = 6 do not fit a side of 4. A fault of the rectangle as a whole names the sprite, and
    // unparsable text names the document.
    const Case cases[] = {
        {R"({"sprites": {}})", "pages"},
        {R"({"pages": ["Missing.png"], "sprites": {}})", "pages[0]"},
        {R"({"pages": ["../Test.png"], "sprites": {}})", "pages[0]"},
        {R"({"pages": ["Test.png"]})", "sprites"},
        {R"({"pages": ["Test.png"], "sprites": {"A": {"page": 1, "x": 0, "y": 0, "w": 1, "h": 1}}})",
         "sprites[\"A\"].page"},
        {R"({"pages": ["Test.png"], "sprites": {"A": {"page": 0, "y": 0, "w": 1, "h": 1}}})", "sprites[\"A\"].x"},
        {R"({"pages": ["Test.png"], "sprites": {"A": {"page": 0, "x": 10, "y": 0, "w": 8, "h": 1}}})",
         "sprites[\"A\"]"},
        {R"({"pages": ["Test.png"], "sprites": {"A": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "border": [3, 0, 3, 0]}}})",
         "sprites[\"A\"].border"},
        {R"({"pages": ["Test.png"], "sprites": {"A": {"page": 0, "x": 0, "y": 0, "w": 4, "h": 4, "ppu": 0}}})",
         "sprites[\"A\"].ppu"},
        {R"({"pages": ["Test.png"], "sprites": {"A": {"page": 0, "x": 0, "y": 0, "w": 4, "h": "4"}}})",
         "sprites[\"A\"].h"},
        {R"({"pages": )", "(document)"},
    };
    for (const auto& c : cases) {
        store.Write("Atlases/Bad.json", c.json);
        // The cases share one path, so anything kept from an earlier load is dropped before the
        // new text is read.
        Resources::UnloadUnused();
        try {
            Resources::Load<Atlas>("Atlases/Bad");
            // Records the failure and lets the loop go on, so one accepted description does not
            // hide the others.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const ResourceError& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("Bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << "want " << c.field << " in " << message;
        }
    }
}

TEST_F(AtlasFixture, PlainPicturesLoadAsTextures) {
    SDL_Surface* bg = MakeGrid(1, 1, 4, {Blue});
    SavePng(bg, store.Dir() / "Backgrounds" / "Chapter1.png");
    SDL_FreeSurface(bg);
    auto texture = Resources::Load<Texture>("Backgrounds/Chapter1");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 4);
    EXPECT_EQ(PixelOf(Sdl::SurfaceOf(*texture), 2, 2), Blue);
    EXPECT_EQ(Resources::Load<Texture>("Backgrounds/Chapter9"), nullptr);

    store.Write("Backgrounds/Broken.png", "not a picture");
    EXPECT_THROW(Resources::Load<Texture>("Backgrounds/Broken"), ResourceError);
}

// Pixels are decoded when first asked for. A PNG whose header reads but whose pixels are damaged
// still has its size, and draws as a transparent picture of that size instead of failing later.
TEST_F(AtlasFixture, APictureWithDamagedPixelsKeepsItsSizeAndDrawsTransparent) {
    SDL_Surface* bg = MakeGrid(3, 1, 2, {Blue, Red, Blue});
    const auto file = store.Dir() / "Backgrounds" / "Cut.png";
    SavePng(bg, file);
    SDL_FreeSurface(bg);
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(bytes.size(), 40u);
    bytes.resize(40); // the signature and the header chunk, then nothing
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    auto texture = Resources::Load<Texture>("Backgrounds/Cut");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 6);
    EXPECT_EQ(texture->Height(), 2);
    SDL_Surface* pixels = Sdl::SurfaceOf(*texture);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->w, 6);
    EXPECT_EQ(pixels->h, 2);
    EXPECT_EQ(PixelOf(pixels, 3, 1).A, 0);
    EXPECT_EQ(Sdl::SurfaceOf(*texture), pixels) << "decoded once";
}

} // namespace
