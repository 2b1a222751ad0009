#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/EngineFixture.h"
#include "engine/Graphics/PictureFixture.h"
#include "engine/Resources/TempStore.h"

#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Core/FrameHooks.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/ColorGradient.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/NullRenderer.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Graphics/Texture.h"
#include "engine/Resources/ResourceError.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextCache.h"
#include "engine/Text/TextDraw.h"
#include "engine/Text/TextRenderer.h"

using namespace Engine;

namespace {

// A headless engine drawing into a 461 x 1024 picture: half the reference resolution.
class DrawingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Graphics::Reset();
        Graphics::UseOffscreen(461, 1024);
        auto* camObj = GameObject::Create("Main Camera");
        camera = camObj->AddComponent<Camera>();
        camera->SetOrthographicSize(5.12f); // 200 reference pixels per unit
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Graphics::Reset();
    }
    // A square sprite of one unit (100 pixels, 100 per unit), in vertical stripes of the colours.
    std::shared_ptr<Sprite> Solid(std::initializer_list<Rgba> stripes) {
        int n = static_cast<int>(stripes.size());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
        int i = 0;
        for (const Rgba& c : stripes) {
            SDL_Rect r{i * 100 / n, 0, 100 / n, 100};
            SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.R, c.G, c.B, c.A));
            ++i;
        }
        return Sprite::FromTexture(Sdl::MakeTexture(s));
    }
    SpriteRenderer* Place(std::shared_ptr<Sprite> sprite, Vec3 at, int order = 0) {
        auto* obj = GameObject::Create("Sprite");
        obj->GetTransform()->SetPosition(at);
        auto* renderer = obj->AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        renderer->SetSortingOrder(order);
        return renderer;
    }
    // The pixel of the last frame under a world point.
    Rgba AtWorld(Vec3 world) {
        Vec2 screen = camera->WorldToScreen(world) * 0.5f;
        return AtPixel(static_cast<int>(screen.X), static_cast<int>(screen.Y));
    }
    Rgba AtPixel(int x, int y) {
        auto& out = static_cast<SdlRenderer&>(Graphics::Output());
        return PixelOf(out.ReadFrame().get(), x, y);
    }
    Camera* camera = nullptr;
    TempStore store;
};

TEST_F(DrawingTest, CameraMapsWorldToReferencePixelsWithYUp) {
    camera->GetTransform()->SetPosition({10, -3, -10});
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 200.0f);
    struct Case {
        Vec3 world;
        Vec2 screen;
    };
    // The camera's own position maps to the centre, (461, 1024). One unit right and one up gives
    // 461 + 200 = 661 and 1024 - 200 = 824; 5.12 units down reaches the bottom edge, 1024 + 1024 =
    // 2048.
    const Case cases[] = {
        {{10, -3, 0}, {461, 1024}},
        {{11, -2, 0}, {661, 824}},
        {{9, -8.12f, 0}, {261, 2048}},
    };
    for (const auto& c : cases) {
        Vec2 s = camera->WorldToScreen(c.world);
        EXPECT_NEAR(s.X, c.screen.X, 1e-3) << c.world.X;
        EXPECT_NEAR(s.Y, c.screen.Y, 1e-3) << c.world.Y;
        Vec3 back = camera->ScreenToWorld(s);
        EXPECT_NEAR(back.X, c.world.X, 1e-4);
        EXPECT_NEAR(back.Y, c.world.Y, 1e-4);
    }
    Rect bounds = camera->WorldBounds();
    EXPECT_NEAR(bounds.Height, 10.24f, 1e-4);
    EXPECT_NEAR(bounds.Width, 922.0f / 200.0f, 1e-4);
    EXPECT_NEAR(bounds.Center().X, 10.0f, 1e-4);
}

TEST_F(DrawingTest, SpritesLandWhereTheirTransformSaysAndScreenshotsShowThem) {
    // 1 x 1 unit: a 100-pixel red square, centred on its pivot.
    Place(Solid({Red, Red}), {1, 1, 0});
    auto* scaled = Place(Solid({Green, Green}), {-1, -1, 0});
    // The sprite now spans x from -2 to 0 and y from -1.25 to -0.75, so -1.9 is inside it and y
    // -1.4 below it.
    scaled->GetTransform()->SetLocalScale(Vec3(2, 0.5f, 1));
    Frames(1);

    EXPECT_EQ(AtWorld({1, 1, 0}), Red);
    // The red square covers 0.5 to 1.5 on both axes: this point is just inside a corner, the next
    // one just outside the right edge.
    EXPECT_EQ(AtWorld({1.4f, 0.6f, 0}), Red);
    EXPECT_EQ(AtWorld({1.6f, 1, 0}), Black);
    EXPECT_EQ(AtWorld({-1.9f, -1, 0}), Green); // two units wide
    EXPECT_EQ(AtWorld({-1, -1.4f, 0}), Black); // half a unit tall

    auto path = store.Dir() / "frame.png";
    ASSERT_TRUE(Graphics::Screenshot(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 461);
    EXPECT_EQ(png->h, 1024);
    // The saved picture has the size of the output, so reference pixels are halved here too.
    Vec2 red = camera->WorldToScreen({1, 1, 0}) * 0.5f;
    EXPECT_EQ(PixelOf(png, static_cast<int>(red.X), static_cast<int>(red.Y)), Red);
    EXPECT_EQ(PixelOf(png, 5, 5), Black);
    SDL_FreeSurface(png);
}

TEST_F(DrawingTest, AScreenshotBeforeAnyFrameShowsThePresentState) {
    Place(Solid({Green}), {0, 0, 0});
    // No frame has run, so the screenshot has to draw the scene itself.
    EXPECT_EQ(Graphics::Output().FramesDrawn(), 0);
    auto path = store.Dir() / "first.png";
    ASSERT_TRUE(Graphics::Screenshot(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(PixelOf(png, 230, 512), Green);
    SDL_FreeSurface(png);
}

TEST_F(DrawingTest, DrawOrderIsSortingOrderThenCreationAndHiddenOnesAreSkipped) {
    // Made first, it would lie behind the others by age; its order of 1 is what brings it to the
    // front.
    auto* top = Place(Solid({Red}), {0, 0, 0}, 1);
    Place(Solid({Green}), {0, 0, 0}, 0);
    Place(Solid({Blue}), {2, 0, 0}, 0);
    Place(Solid({White}), {2, 0, 0}, 0); // same order, created later: in front
    auto* hidden = Place(Solid({Grey}), {-2, 0, 0}, 5);
    // Two ways to hide a sprite are covered: an inactive object here and a disabled renderer
    // below. Their order of 5 would put them in front of anything else.
    hidden->Owner()->SetActive(false);
    auto* disabled = Place(Solid({Grey}), {-2, 1, 0}, 5);
    disabled->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(AtWorld({0, 0, 0}), Red);
    EXPECT_EQ(AtWorld({2, 0, 0}), White);
    EXPECT_EQ(AtWorld({-2, 0, 0}), Black);
    EXPECT_EQ(AtWorld({-2, 1, 0}), Black);

    top->SetSortingOrder(-1);
    Frames(1);
    EXPECT_EQ(AtWorld({0, 0, 0}), Green);

    GameObject::Destroy(top->Owner());
    // Destruction waits for the end of the first frame, so the second is sure to be drawn without
    // the object.
    Frames(2);
    EXPECT_EQ(AtWorld({0, 0, 0}), Green);
}

// Units on the field overlap: with one sorting order, the one lower down stands in front even
// when it was made first.
TEST_F(DrawingTest, EqualOrdersDrawTheLowerObjectInFront) {
    // Red covers y from -0.9 to 0.1, Green -0.5 to 0.5 and Blue -0.1 to 0.9. At -0.3 Red and Green
    // overlap, and by age alone Green would win; at 0.3 Green must hide Blue in the same way. At
    // 0.8 there is only Blue.
    Place(Solid({Red}), {0, -0.4f, 0}, 3);
    Place(Solid({Green}), {0, 0.0f, 0}, 3);
    Place(Solid({Blue}), {0, 0.4f, 0}, 3);
    Frames(1);
    EXPECT_EQ(AtWorld({0, -0.3f, 0}), Red);
    EXPECT_EQ(AtWorld({0, 0.3f, 0}), Green);
    EXPECT_EQ(AtWorld({0, 0.8f, 0}), Blue);
}

TEST_F(DrawingTest, FlipsColourAndScreenMaterial) {
    auto* flipped = Place(Solid({Red, Green}), {0, 0, 0});
    // Unflipped, red is the left half; after the flip the point at x -0.25 shows green.
    flipped->SetFlipX(true);
    auto* tinted = Place(Solid({White, White}), {2, 0, 0});
    // The colour multiplies the picture, so white pixels take on the tint exactly.
    tinted->SetColor(Color::FromRgb(0x0000FF));
    store.Write("Materials/Sprites-Screen.json", R"({"blend": "Screen"})");
    auto screen = Resources::Load<Material>("Materials/Sprites-Screen");
    ASSERT_NE(screen, nullptr);
    auto* flash = Place(Solid({Red, Red}), {-2, 0, 0});
    flash->SetMaterial(screen);
    flash->SetColor(Color::FromRgb(0x00FF00)); // screen with green: red + green
    EXPECT_EQ(flash->MaterialName(), "Materials/Sprites-Screen");
    Frames(1);
    EXPECT_EQ(AtWorld({-0.25f, 0, 0}), Green);
    EXPECT_EQ(AtWorld({0.25f, 0, 0}), Red);
    EXPECT_EQ(AtWorld({2, 0, 0}), Blue);
    EXPECT_TRUE(Near(AtWorld({-2, 0, 0}), Rgba{255, 255, 0}));

    store.Write("Materials/Bad.json", R"({"blend": "Glow"})");
    // An unknown blend name is an error on loading, not a silent fall back to normal drawing.
    EXPECT_THROW(Resources::Load<Material>("Materials/Bad"), ResourceError);
}

TEST_F(DrawingTest, OverlaysDrawOverTheWorldInOrderInReferenceCoordinates) {
    Place(Solid({Red, Red}), {0, 0, 0});
    std::vector<int> order;
    // Added first but with the higher number, so the recorded order shows that overlays are sorted
    // by number and not by when they were added.
    auto late = Graphics::AddOverlay(10, [&](Renderer& r, float scale) {
        order.push_back(10);
        ScreenDraw::Fill(r, scale, Rect(0, 0, 100, 100), Color::FromRgb(0x00FF00));
    });
    Graphics::AddOverlay(0, [&](Renderer& r, float scale) {
        order.push_back(0);
        // The scale is output over reference: 461 / 922 = 0.5.
        EXPECT_FLOAT_EQ(scale, 0.5f);
        ScreenDraw::Fill(r, scale, Rect(0, 0, 100, 100), Color::FromRgb(0x0000FF));
        // In output pixels this covers 205 to 255 across and 487 to 537 down. It hides the sprite
        // at (230, 512), while at (230, 470) the sprite, which starts at row 462, still shows.
        ScreenDraw::Fill(r, scale, Rect(411, 974, 100, 100), Color::FromRgb(0x0000FF)); // over the sprite
    });
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0, 10}));
    EXPECT_EQ(AtPixel(25, 25), Green);
    EXPECT_EQ(AtPixel(230, 512), Blue);
    EXPECT_EQ(AtPixel(230, 470), Red);

    // With the front overlay gone, the blue fill it covered in the corner must show again.
    Graphics::RemoveOverlay(late);
    order.clear();
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{0}));
    EXPECT_EQ(AtPixel(25, 25), Blue);
}

TEST_F(DrawingTest, SlicedImagesKeepTheirCornersAndPartsShowTheirFraction) {
    // 3 x 3 cells of 8 pixels: red corners, green edges, blue centre; borders of 8.
    auto texture = Sdl::MakeTexture(MakeGrid(3, 3, 8, {Red, Green, Red, Green, Blue, Green, Red, Green, Red}));
    auto panel = Sprite::FromTexture(texture);
    panel->Border = {8, 8, 8, 8};
    auto bar = Solid({Red, Green});
    Graphics::AddOverlay(0, [&](Renderer& r, float scale) {
        ScreenDraw::Sliced(r, scale, *panel, Rect(0, 0, 200, 120), Color::White());
        ScreenDraw::Sliced(r, scale, *panel, Rect(400, 0, 8, 8), Color::White()); // smaller than its borders
        ScreenDraw::ImagePart(r, scale, *bar, Rect(0, 400, 100, 40), Rect(0.5f, 0, 0.5f, 1), Color::White());
        ScreenDraw::Clip(r, scale, Rect(0, 600, 50, 50));
        ScreenDraw::Fill(r, scale, Rect(0, 600, 200, 200), Color::FromRgb(0xFF0000));
        ScreenDraw::Clip(r, scale, Rect());
    });
    Frames(1);
    // Output is half size: corners are 4 pixels.
    EXPECT_EQ(AtPixel(1, 1), Red);
    EXPECT_EQ(AtPixel(98, 58), Red);
    EXPECT_EQ(AtPixel(50, 1), Green);
    EXPECT_EQ(AtPixel(1, 30), Green);
    EXPECT_EQ(AtPixel(50, 30), Blue);
    EXPECT_EQ(AtPixel(201, 1), Red);
    EXPECT_EQ(AtPixel(204, 4), Black);
    EXPECT_EQ(AtPixel(5, 210), Green); // only the second half of the bar, over the whole rect
    EXPECT_EQ(AtPixel(45, 210), Green);
    EXPECT_EQ(AtPixel(10, 310), Red);   // inside the clip
    EXPECT_EQ(AtPixel(40, 310), Black); // the rest of the fill was clipped away
}

TEST_F(DrawingTest, GradientTextTakesItsCornerColours) {
    store.Write("Prefabs/Fonts/Hit.json", R"({"topLeft": "#FF0000", "topRight": "#FF0000",
        "bottomLeft": "#0000FF", "bottomRight": "#0000FF", "outline": "#101010"})");
    auto gradient = Resources::Load<ColorGradient>("Prefabs/Fonts/Hit");
    ASSERT_NE(gradient, nullptr);
    ASSERT_TRUE(gradient->Outline.has_value());
    EXPECT_EQ(gradient->At(0.5f, 0.5f), Color(0.5f, 0, 0.5f, 1));
    store.Write("Prefabs/Fonts/Bad.json", R"({"topLeft": "#FF0000"})");
    EXPECT_THROW(Resources::Load<ColorGradient>("Prefabs/Fonts/Bad"), ResourceError);

    // A solid block of white: a rendered string stands in for the damage number.
    TextRequest request;
    request.Text = "\xE2\x96\x88\xE2\x96\x88"; // two full blocks
    request.TextFont = Font::ForLanguage("Korean");
    request.Size = 80;
    auto text = std::make_shared<RenderedText>(TextRenderer::Render(request));
    ASSERT_NE(text->Image, nullptr);
    Graphics::AddOverlay(0, [&](Renderer& r, float scale) {
        TextDraw::Text(r, scale, *text, {0, 0}, *gradient, 2.0f);
    });
    Frames(1);
    // Find the block's top and bottom rows in the middle column.
    int x = text->Width / 2, top = -1, bottom = -1;
    for (int y = 0; y < text->Height; ++y)
        if (AtPixel(x, y).A == 255 && AtPixel(x, y) != Black) {
            if (top < 0) top = y;
            bottom = y;
        }
    ASSERT_GT(bottom - top, 20);
    Rgba high = AtPixel(x, top + 2), low = AtPixel(x, bottom - 2);
    EXPECT_GT(high.R, high.B);
    EXPECT_GT(low.B, low.R);
}

TEST_F(DrawingTest, TextInABoxIsSharpAlignedAndSteadyFramesRenderNothingNew) {
    TextRequest request;
    request.Text = "Touch to start";
    request.TextFont = Font::ForLanguage("English");
    request.Size = 48;
    request.Alignment = TextRequest::Align::Center;
    request.Colour = Color(1, 1, 1, 0.5f);
    Vec2 used;
    Graphics::AddOverlay(0, [&](Renderer& r, float scale) {
        used = TextDraw::TextIn(r, scale, request, Rect(0, 1000, 922, 200), 0.5f);
    });
    TextCache::Shared().Clear();
    TextCache::Shared().ResetCounters();
    Frames(1);
    EXPECT_EQ(TextCache::Shared().Misses(), 1u);
    Frames(3);
    EXPECT_EQ(TextCache::Shared().Misses(), 1u); // the same frame again renders no text
    EXPECT_EQ(TextCache::Shared().Hits(), 3u);
    // Rendered at the output's size (half), so it measures like a 24 px text in pixels.
    EXPECT_NEAR(used.X, request.TextFont->Measure("Touch to start", 24) * 2, 4.0f);
    // Centred in the box, half transparent over black.
    int peak = 0, left = 461, right = 0;
    for (int x = 0; x < 461; ++x)
        for (int y = 540; y < 560; ++y) {
            Rgba p = AtPixel(x, y);
            if (p.R > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
            peak = std::max(peak, int(p.R));
        }
    EXPECT_NEAR((left + right) / 2.0, 230.5, 3.0);
    EXPECT_NEAR(peak, 128, 3);
}

TEST_F(DrawingTest, WithoutACameraOnlyOverlaysDraw) {
    Place(Solid({Red, Red}), {0, 0, 0});
    GameObject::Destroy(camera->Owner());
    // The camera goes at the end of the first frame, so the second is drawn without one. The pixel
    // is then read by output position, as AtWorld would need the destroyed camera.
    Frames(2);
    EXPECT_EQ(AtPixel(230, 512), Black);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(HeadlessDrawing, TheNullRendererCountsTheWorldWithoutSdlVideo) {
    ResetForTests();
    Graphics::Reset();
    Application app(AppConfig{.Headless = true});
    app.Init();
    GameObject::Create("Camera")->AddComponent<Camera>();
    auto texture = Sdl::MakeTexture(MakeGrid(1, 1, 4, {Red}));
    for (int i = 0; i < 3; ++i)
        GameObject::Create("S")->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(texture));
    app.RunFrame();
    EXPECT_FALSE(Graphics::Output().Draws());
    // The run's own screen counts nothing of the world; a null renderer that counts gets it all.
    EXPECT_FALSE(Graphics::Output().CountsWorld());
    EXPECT_EQ(Graphics::Output().LastFrame().Quads, 0);
    NullRenderer counting;
    Graphics::DrawFrame(counting);
    EXPECT_EQ(counting.LastFrame().Quads, 3);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // A screenshot draws the present state once in software, still without SDL video.
    TempStore store;
    auto path = store.Dir() / "headless.png";
    ASSERT_TRUE(Graphics::Screenshot(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 922);
    EXPECT_EQ(png->h, 2048);
    EXPECT_EQ(PixelOf(png, 461, 1024), Red); // the sprites sit at the camera's centre
    EXPECT_EQ(PixelOf(png, 10, 10), Black);
    SDL_FreeSurface(png);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_FALSE(Graphics::Output().Draws());
    ResetForTests();
}

} // namespace

namespace {

// Systems holding the backend's resources (the window's renderer, the mixer) let go of them in
// the shutdown phase, which runs once, before the backend closes.
TEST(ShutdownPhase, RunsOnceWhenTheApplicationShutsDown) {
    ResetForTests();
    int runs = 0;
    bool backendWasOpen = false;
    Application app(AppConfig{.Headless = true});
    auto id = FrameHooks::Add(FramePhase::Shutdown, [&] {
        ++runs;
        // Read inside the hook, because after Shutdown returns it could no longer tell whether the
        // backend was still open while the phase ran.
        backendWasOpen = app.Initialized();
    });
    app.Init();
    app.RunFrame();
    EXPECT_EQ(runs, 0);
    app.Shutdown();
    // The second call must do nothing: runs stays at 1.
    app.Shutdown();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(backendWasOpen);
    // The hook refers to locals of this test, so it is removed before they go out of scope.
    FrameHooks::Remove(id);
    ResetForTests();
}

} // namespace

namespace {

// The window path over SDL's offscreen video driver: frames go through the backend's own
// renderer into the letterboxed reference area; screenshots show exactly that area.
TEST(WindowDrawing, FramesReachTheBackendsRendererAndScreenshotsShowTheReferenceArea) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ResetForTests();
    Graphics::Reset();
    {
        Application app(AppConfig{.Headless = false, .WindowHeight = 1024});
        try {
            app.Init();
        } catch (const std::exception& e) {
            unsetenv("SDL_VIDEODRIVER");
            GTEST_SKIP() << "no offscreen SDL video here: " << e.what();
        }
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::FromRgb(0x0000FF));
        auto texture = Sdl::MakeTexture(MakeGrid(1, 1, 100, {Red}));
        auto* obj = GameObject::Create("S");
        obj->AddComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(texture));
        for (int i = 0; i < 3; ++i) app.RunFrame();
        Renderer& out = Graphics::Output();
        EXPECT_TRUE(out.Draws());
        EXPECT_EQ(out.Width(), 461);
        EXPECT_EQ(out.Height(), 1024);
        EXPECT_EQ(out.LastFrame().Quads, 1);

        TempStore store;
        auto path = store.Dir() / "window.png";
        ASSERT_TRUE(Graphics::Screenshot(path.string()));
        SDL_Surface* png = IMG_Load(path.string().c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->w, 461);
        EXPECT_EQ(PixelOf(png, 230, 512), Red);
        EXPECT_EQ(PixelOf(png, 5, 5), Blue);
        SDL_FreeSurface(png);
        app.Shutdown(); // lets go of the window's renderer before it is destroyed
        EXPECT_FALSE(Graphics::Output().Draws());
    }
    ResetForTests();
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
