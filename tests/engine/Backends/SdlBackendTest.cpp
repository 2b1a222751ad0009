#include "engine/EngineFixture.h"

#include "engine/Backends/Sdl/SdlBackend.h"
#include "engine/Backends/Sdl/SdlRenderer.h"
#include "engine/Backends/Sdl/SdlTexture.h"
#include "engine/Graphics/PictureFixture.h"
#include "engine/Graphics/Texture.h"
#include "engine/Input/Input.h"
#include "engine/Resources/TempStore.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

using namespace Engine;

namespace {
// SDL's offscreen video driver: a real window and renderer with no display.
class SdlOffscreen : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ResetForTests();
        BackendConfig config;
        config.WindowHeight = 1024; // 461 x 1024: exactly half the reference size
        try {
            backend.Init(config);
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no offscreen SDL video here: " << e.what();
        }
    }
    void TearDown() override {
        backend.Shutdown();
        unsetenv("SDL_VIDEODRIVER");
    }

    SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        // Zeroing leaves the which field at 0, an ordinary mouse. Motion and button events share
        // storage in the union, so only the member matching the type is filled in.
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }

    SdlBackend backend;
};
} // namespace

TEST_F(SdlOffscreen, PortraitWindowFromTheReferenceAspect) {
    int w = 0;
    int h = 0;
    backend.WindowSize(w, h);
    EXPECT_EQ(h, 1024);
    // 922 x 1024 / 2048 = 461: the width follows from the height and the reference aspect.
    EXPECT_EQ(w, 461);
    Renderer& screen = backend.Screen();
    EXPECT_TRUE(screen.Draws());
    EXPECT_EQ(screen.Width(), 461);
    EXPECT_EQ(screen.Height(), 1024);
    screen.BeginFrame(Color::Black());
    screen.EndFrame();
    screen.Present();
    EXPECT_EQ(screen.FramesDrawn(), 1);
}

// Without a height the window is the largest portrait window the display's usable area holds,
// of the reference aspect.
TEST(SdlWindowSize, FitsTheDisplayWhenNoHeightIsGiven) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ResetForTests();
    SdlBackend backend;
    try {
        backend.Init(BackendConfig{});
    } catch (const std::exception& e) {
        unsetenv("SDL_VIDEODRIVER");
        GTEST_SKIP() << "no offscreen SDL video here: " << e.what();
    }
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const Letterbox::Size expected = Letterbox::LargestWindow(usable.w, usable.h, 922, 2048);
    int w = 0;
    int h = 0;
    backend.WindowSize(w, h);
    EXPECT_EQ(h, std::max(expected.Height, SdlBackend::MinimumHeight)) << usable.w << "x" << usable.h;
    EXPECT_EQ(w, expected.Width) << usable.w << "x" << usable.h;
    backend.Shutdown();
    unsetenv("SDL_VIDEODRIVER");
}

// A window's renderer keeps its own copy of what it draws: a PNG's pixels are let go of once
// uploaded and decoded again from the file when asked for; pictures drawn into keep theirs, and
// so does every picture on the offscreen renderer. Screenshots read the frame back.
TEST_F(SdlOffscreen, AWindowsRendererHoldsTheOnlyCopyOfAPngsPixels) {
    TempStore store;
    SDL_Surface* grid = MakeGrid(2, 1, 4, {Red, Blue});
    SavePng(grid, store.Dir() / "grid.png");
    SDL_FreeSurface(grid);
    auto png = Texture::LoadFile(store.Dir() / "grid.png");
    auto drawnInto = Texture::Blank(8, 4);
    drawnInto->CopyFrom(*png, 0, 0);
    drawnInto->Touch();
    auto cleared = Texture::LoadFile(store.Dir() / "grid.png");
    cleared->Clear();
    cleared->Touch();
    ASSERT_NE(png->GetStore().Pixels, nullptr) << "decoded for the copy";

    Renderer& screen = backend.Screen();
    auto frame = [&](BlendMode blend) {
        screen.BeginFrame(Color::Black());
        // Screen with half grey: picture + grey x (1 - picture).
        Color tint = blend == BlendMode::Screen ? Color(0.5f, 0.5f, 0.5f, 1) : Color::White();
        screen.DrawImage(png.get(), Rect(0, 0, 40, 20), Rect(0, 0, 1, 1), tint, blend);
        screen.DrawImage(drawnInto.get(), Rect(0, 40, 40, 20), Rect(0, 0, 1, 1), Color::White());
        screen.DrawImage(cleared.get(), Rect(0, 80, 40, 20), Rect(0, 0, 1, 1), Color::White());
        screen.EndFrame();
    };
    auto shot = [&](const std::string& name) {
        auto path = store.Dir() / name;
        EXPECT_TRUE(screen.Screenshot(path.string()));
        return Sdl::Surface(IMG_Load(path.string().c_str()));
    };
    frame(BlendMode::Alpha);
    EXPECT_EQ(png->GetStore().Pixels, nullptr) << "the renderer holds the only copy";
    EXPECT_TRUE(png->HasPixels());
    EXPECT_NE(drawnInto->GetStore().Pixels, nullptr) << "a picture drawn into has no file to come back from";
    EXPECT_NE(cleared->GetStore().Pixels, nullptr) << "a cleared PNG is no longer its file";
    Sdl::Surface first = shot("first.png");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PixelOf(first.get(), 10, 10), Red);
    EXPECT_EQ(PixelOf(first.get(), 30, 10), Blue);
    EXPECT_EQ(PixelOf(first.get(), 10, 50), Red);
    EXPECT_EQ(PixelOf(first.get(), 30, 50), Blue);
    EXPECT_EQ(PixelOf(first.get(), 10, 90), Black);

    // The Screen blend needs the inverted copy as well: decoded again, let go of again.
    frame(BlendMode::Screen);
    EXPECT_EQ(png->GetStore().Pixels, nullptr);
    Sdl::Surface second = shot("second.png");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(Near(PixelOf(second.get(), 10, 10), {255, 128, 128})) << PixelOf(second.get(), 10, 10);
    EXPECT_TRUE(Near(PixelOf(second.get(), 30, 10), {128, 128, 255})) << PixelOf(second.get(), 30, 10);

    // Asked for, the pixels come back from the file; the offscreen renderer leaves them in place.
    SDL_Surface* again = Sdl::SurfaceOf(*png);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(PixelOf(again, 6, 2), Blue);
    auto offscreen = SdlRenderer::Offscreen(8, 4);
    offscreen->BeginFrame(Color::Black());
    offscreen->DrawImage(png.get(), Rect(0, 0, 8, 4), Rect(0, 0, 1, 1), Color::White());
    offscreen->EndFrame();
    EXPECT_EQ(png->GetStore().Pixels.get(), again);
    EXPECT_EQ(PixelOf(offscreen->ReadFrame().get(), 1, 1), Red);
}

TEST_F(SdlOffscreen, MouseAndTouchBecomeReferenceCoordinates) {
    Input::DeviceState d;
    // The window is half the reference size, so pixels double: (230, 512) becomes (460, 1024).
    backend.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 230, 512), d);
    EXPECT_TRUE(d.PointerPressed);
    EXPECT_TRUE(d.PointerHeld);
    EXPECT_NEAR(d.PointerPosition.X, 460.0f, 0.5f);
    EXPECT_NEAR(d.PointerPosition.Y, 1024.0f, 0.5f);
    backend.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 20), d);
    EXPECT_FALSE(d.PointerHeld);
    EXPECT_NEAR(d.PointerPosition.X, 20.0f, 0.5f);
    EXPECT_NEAR(d.PointerPosition.Y, 40.0f, 0.5f);

    SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    // SDL puts this id on mouse events it derives from touches; the finger events already report
    // the same press.
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    Input::DeviceState fromTouch;
    backend.HandleEvent(synthetic, fromTouch);
    EXPECT_FALSE(fromTouch.PointerPressed) << "mouse events SDL makes from touches are not counted twice";

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    // SDL gives finger positions as fractions of the window: 0.5 x 922 = 461 and 0.25 x 2048 =
    // 512.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Input::DeviceState t;
    backend.HandleEvent(finger, t);
    EXPECT_TRUE(t.PointerHeld);
    EXPECT_NEAR(t.PointerPosition.X, 461.0f, 1.0f);
    EXPECT_NEAR(t.PointerPosition.Y, 512.0f, 1.0f);
    SDL_Event second = finger;
    second.tfinger.fingerId = 4;
    second.type = SDL_FINGERUP;
    backend.HandleEvent(second, t);
    EXPECT_TRUE(t.PointerHeld) << "another finger lifting does not release the first";
    finger.type = SDL_FINGERUP;
    backend.HandleEvent(finger, t);
    EXPECT_FALSE(t.PointerHeld);
}

TEST_F(SdlOffscreen, EveryFingerIsAPointerOfItsOwn) {
    auto touch = [](Uint32 type, SDL_FingerID id, float x) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = 0.5f;
        return e;
    };
    Input::DeviceState d;
    backend.HandleEvent(touch(SDL_FINGERDOWN, 70, 0.1f), d);
    backend.HandleEvent(touch(SDL_FINGERDOWN, 90, 0.9f), d);
    backend.HandleEvent(touch(SDL_FINGERMOTION, 70, 0.2f), d);
    backend.HandleEvent(touch(SDL_FINGERUP, 70, 0.2f), d);
    backend.HandleEvent(touch(SDL_FINGERDOWN, 50, 0.5f), d);
    ASSERT_EQ(d.PointerEvents.size(), 5u);
    // Finger 70 gets id 1 and finger 90 id 2. The move and the lift of 70 keep id 1, which is then
    // free for finger 50, while 90 still holds 2.
    const int ids[] = {1, 2, 1, 1, 1};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(d.PointerEvents[i].Id, ids[i]) << i << ": the freed id is reused";
    EXPECT_EQ(d.PointerEvents[2].Phase, Input::PointerPhase::Move);
    EXPECT_NEAR(d.PointerEvents[2].Position.X, 0.2f * 922, 1.0f);
    // Fingers 90 and 50 are still down, so one finger lifting must not end the hold.
    EXPECT_TRUE(d.PointerHeld);
}

TEST_F(SdlOffscreen, EscapeIsBackAndClosingQuits) {
    Input::DeviceState d;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // The result says whether to quit: Escape only adds a back press and leaves that decision to
    // the game.
    EXPECT_FALSE(backend.HandleEvent(key, d));
    key.key.repeat = 1;
    backend.HandleEvent(key, d);
    EXPECT_EQ(d.BackPresses, 1) << "key repeat is not a second press";
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.sym = SDLK_F12;
    backend.HandleEvent(f12, d);
    EXPECT_EQ(d.ConsolePresses, 1);
    EXPECT_EQ(d.BackPresses, 1) << "the console key is not back";
    SDL_Event space{};
    space.type = SDL_KEYDOWN;
    space.key.keysym.sym = SDLK_SPACE;
    backend.HandleEvent(space, d);
    EXPECT_EQ(d.BackPresses, 1);
    // Escape, F12 and space make three; the repeated Escape adds none.
    EXPECT_EQ(d.KeyPresses, 3) << "every key counts as a press of some key, repeats do not";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Goes through SDL's own queue, unlike the events above, because Poll is what drains it.
    SDL_PushEvent(&quit);
    Input::DeviceState polled;
    EXPECT_TRUE(backend.Poll(polled));
}

// A windowed application on SDL's offscreen video driver.
class SdlApplication : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ResetForTests();
        app = std::make_unique<Application>(AppConfig{.Headless = false, .WindowHeight = 512});
        try {
            app->Init();
        } catch (const std::exception& e) {
            GTEST_SKIP() << e.what();
        }
    }
    void TearDown() override {
        // The application goes first, while the driver variable and the global state it ran with
        // are still in place.
        app.reset();
        ResetForTests();
        unsetenv("SDL_VIDEODRIVER");
    }
    std::unique_ptr<Application> app;
};

TEST_F(SdlApplication, WindowedFramesRunAndCloseQuits) {
    app->RunFrame();
    EXPECT_GT(Time::DeltaTime(), 0.0f);
    EXPECT_LE(Time::DeltaTime(), 0.1f) << "the real clock is clamped";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Queued before Run, which is given no callback here and would otherwise have nothing to end
    // its loop.
    SDL_PushEvent(&quit);
    app->Run();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(SdlApplication, AWindowWithAPresentCapNeverPresentsMoreAndAHiddenOneNone) {
    // Only an upper bound: how many frames a loaded machine manages says nothing here.
    app->SetPresentCap(30);
    const auto start = std::chrono::steady_clock::now();
    const long long before = app->FramesPresented();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(1100)) app->RunFrame();
    // 1.1 s at 30 a second is 33 presents, and 2 more allow for the edges of the interval.
    EXPECT_LE(app->FramesPresented() - before, 30 * 1.1 + 2) << "a 60-frame loop held to 30 a second";
    EXPECT_LE(app->PresentedPerSecond(), 30);

    app->GetBackend().SetVisible(false);
    const long long hidden = app->FramesPresented();
    for (int i = 0; i < 5; ++i) app->RunFrame();
    EXPECT_EQ(app->FramesPresented(), hidden);
    app->GetBackend().SetVisible(true);
    // The first visible frame must present at once, with no backlog from the five hidden ones.
    app->RunFrame();
    EXPECT_EQ(app->FramesPresented(), hidden + 1);
}
