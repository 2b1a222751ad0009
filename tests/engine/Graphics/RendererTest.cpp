#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Graphics/PictureFixture.h"
#include "engine/Resources/TempStore.h"

#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Graphics/NullRenderer.h"
#include "engine/Graphics/Texture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

Color ToColor(Rgba c) { return Color::FromBytes(c.R, c.G, c.B, c.A); }

class OffscreenRendering : public ::testing::Test {
protected:
    void SetUp() override {
        renderer = SdlRenderer::Offscreen(64, 32);
        ASSERT_NE(renderer, nullptr);
        // Left to right: red, green, blue, white cells of 4 x 4 pixels.
        quad = Sdl::MakeTexture(MakeGrid(4, 1, 4, {Red, Green, Blue, White}));
        other = Sdl::MakeTexture(MakeGrid(1, 1, 4, {Grey}));
    }
    Rgba Pixel(int x, int y) { return PixelOf(renderer->ReadFrame().get(), x, y); }
    TempStore store;
    std::unique_ptr<SdlRenderer> renderer;
    std::shared_ptr<Texture> quad, other;
};

TEST_F(OffscreenRendering, ScreenshotIsAPngWithTheDrawnPixels) {
    renderer->BeginFrame(ToColor(Blue));
    renderer->FillRect(Rect(10, 10, 5, 5), ToColor(Red));
    // The green cell of the texture, stretched over 20 x 20 pixels.
    renderer->DrawImage(quad.get(), Rect(30, 5, 20, 20), Rect(0.25f, 0, 0.25f, 1), Color::White());
    renderer->EndFrame();

    auto path = store.Dir() / "shot.png";
    ASSERT_TRUE(renderer->Screenshot(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 64);
    EXPECT_EQ(png->h, 32);
    EXPECT_EQ(PixelOf(png, 12, 12), Red);
    EXPECT_EQ(PixelOf(png, 0, 0), Blue);
    // The stretched image covers x 30 to 49 and y 5 to 24, so (40, 15) is its middle, away from
    // edges where filtering could mix in a neighbouring cell.
    EXPECT_EQ(PixelOf(png, 40, 15), Green);
    EXPECT_EQ(PixelOf(png, 60, 30), Blue);
    SDL_FreeSurface(png);

    // The folder is not created on the way: the screenshot reports failure instead.
    EXPECT_FALSE(renderer->Screenshot((store.Dir() / "no-such-folder" / "shot.png").string()));
}

TEST_F(OffscreenRendering, TintsAndBlendModes) {
    struct Case {
        const char* name;
        Color tint;
        BlendMode blend;
        Rgba under;
        int cell; // which cell of the texture is drawn
        Rgba expected;
    };
    // Screen mixes the tint with the texture, not with the frame below: each channel is 1 - (1 -
    // texture) * (1 - tint). The green cell with a tint of 128 gives {128, 255, 128}, and nothing
    // of the blue below shows through. The tint's alpha then fades the result, so alpha 0 leaves
    // the blue. Additive does add to the frame: red on blue is {255, 0, 255}.
    const Case cases[] = {
        {"multiply tint", Color::FromBytes(128, 128, 128), BlendMode::Alpha, Black, 3, Grey},
        {"half transparent", Color(1, 1, 1, 0.5f), BlendMode::Alpha, Blue, 0, {128, 0, 127}},
        {"screen with black keeps the picture", Color::Black(), BlendMode::Screen, Blue, 0, Red},
        {"screen with white whitens", Color::White(), BlendMode::Screen, Blue, 0, White},
        {"screen with grey lightens", Color::FromBytes(128, 128, 128), BlendMode::Screen, Blue, 1, {128, 255, 128}},
        {"screen fades with alpha", Color(0, 0, 0, 0), BlendMode::Screen, Blue, 0, Blue},
        {"additive", Color::White(), BlendMode::Additive, Blue, 0, {255, 0, 255}},
    };
    for (const auto& c : cases) {
        renderer->BeginFrame(ToColor(c.under));
        renderer->DrawImage(quad.get(), Rect(0, 0, 16, 16), Rect(c.cell * 0.25f, 0, 0.25f, 1), c.tint, c.blend);
        renderer->EndFrame();
        // Near is used because half values such as 127 and 128 depend on how the blending rounds.
        EXPECT_TRUE(Near(Pixel(8, 8), c.expected)) << c.name << ": got " << Pixel(8, 8) << " want " << c.expected;
    }
}

TEST_F(OffscreenRendering, QuadsOfOneTextureGoOutInOneBatch) {
    struct Case {
        const char* name;
        std::vector<int> textures; // 0 = quad, 1 = other, 2 = fill
        int batches;
    };
    // Only neighbours in draw order can share a batch. The sequence 0, 1, 0 needs three, since
    // joining the two outer quads would change what is drawn on top of what. Fills count as a
    // group of their own, hence three for the grouped case.
    const Case cases[] = {
        {"same texture", {0, 0, 0, 0}, 1},
        {"alternating", {0, 1, 0}, 3},
        {"grouped", {0, 0, 1, 1, 2, 2}, 3},
    };
    for (const auto& c : cases) {
        renderer->BeginFrame(Color::Black());
        for (size_t i = 0; i < c.textures.size(); ++i) {
            Rect r(static_cast<float>(i * 4), 0, 4, 4);
            if (c.textures[i] == 2)
                renderer->FillRect(r, Color::White());
            else
                renderer->DrawImage(c.textures[i] ? other.get() : quad.get(), r, Rect(0, 0, 1, 1), Color::White());
        }
        renderer->EndFrame();
        EXPECT_EQ(renderer->LastFrame().Quads, static_cast<int>(c.textures.size())) << c.name;
        EXPECT_EQ(renderer->LastFrame().Batches, c.batches) << c.name;
    }
}

TEST_F(OffscreenRendering, ClipKeepsDrawingInsideAndChangedPixelsUploadAgain) {
    renderer->BeginFrame(Color::Black());
    renderer->SetClip(Rect(0, 0, 8, 8));
    renderer->FillRect(Rect(0, 0, 64, 32), Color::White());
    renderer->SetClip(Rect());
    renderer->EndFrame();
    EXPECT_EQ(Pixel(4, 4), White);
    EXPECT_EQ(Pixel(20, 20), Black);

    auto draw = [&] {
        renderer->BeginFrame(Color::Black());
        renderer->DrawImage(other.get(), Rect(0, 0, 8, 8), Rect(0, 0, 1, 1), Color::White());
        renderer->EndFrame();
    };
    draw();
    EXPECT_EQ(Pixel(4, 4), Grey);
    SDL_FillRect(Sdl::SurfaceOf(*other), nullptr, SDL_MapRGBA(Sdl::SurfaceOf(*other)->format, 0, 255, 0, 255));
    other->Touch();
    draw();
    EXPECT_EQ(Pixel(4, 4), Green);
}

TEST(NullRendering, CountsWithoutDrawingAndRefusesScreenshots) {
    NullRenderer null;
    auto texture = Sdl::MakeTexture(MakeGrid(1, 1, 2, {Red}));
    null.BeginFrame(Color::Black());
    null.DrawImage(texture.get(), Rect(0, 0, 1, 1), Rect(0, 0, 1, 1), Color::White());
    null.FillRect(Rect(0, 0, 1, 1), Color::White());
    null.EndFrame();
    EXPECT_EQ(null.LastFrame().Quads, 2);
    EXPECT_FALSE(null.Draws());
    EXPECT_FALSE(null.Screenshot("/tmp/never-written.png"));
    EXPECT_FALSE(Renderer::Main().Draws()); // nothing installed: the null renderer
}

TEST(TextureLifetime, ATextureOutlivingItsRendererIsSafeToDrop) {
    auto texture = Sdl::MakeTexture(MakeGrid(1, 1, 2, {Red}));
    {
        auto renderer = SdlRenderer::Offscreen(8, 8);
        renderer->BeginFrame(Color::Black());
        renderer->DrawImage(texture.get(), Rect(0, 0, 8, 8), Rect(0, 0, 1, 1), Color::White());
        renderer->EndFrame();
        EXPECT_NE(Sdl::UploadOf(*texture).Gpu, nullptr);
    }
    texture.reset(); // must not free the upload a second time

    // A second renderer uploads its own copy.
    auto again = Sdl::MakeTexture(MakeGrid(1, 1, 2, {Green}));
    auto r1 = SdlRenderer::Offscreen(4, 4);
    r1->BeginFrame(Color::Black());
    r1->DrawImage(again.get(), Rect(0, 0, 4, 4), Rect(0, 0, 1, 1), Color::White());
    r1->EndFrame();
    EXPECT_EQ(PixelOf(r1->ReadFrame().get(), 2, 2), Green);
}

} // namespace
