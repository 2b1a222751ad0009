/*
 * Gives UI tests a renderer that records quads instead of drawing them, and a fixture that builds
 * small UI trees and feeds them pointer events. A test builds a tree with the Make helpers, passes
 * a RecordingRenderer to Graphics::DrawFrame and reads Quads, which hold the latest frame alone.
 * The pointer helpers skip the input and call EventSystem::Process directly, so handlers run at
 * once without a frame.
 */
#pragma once

#include "engine/EngineFixture.h"

#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/Renderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasScaler.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

#include <string>
#include <vector>

// Keeps every quad it is given (corners in output pixels) and the texture changes.
class RecordingRenderer : public Engine::Renderer {
public:
    struct Quad {
        const Engine::Texture* Source;
        Engine::Vertex Corners[4];
        Engine::Rect Clip;
    };
    std::vector<Quad> Quads;
    int Switches = 0;

    // The default size is the reference size, so positions come out in reference units unless a
    // test asks for another output.
    RecordingRenderer(int w = 922, int h = 2048) : _w(w), _h(h) {}
    int Width() const override { return _w; }
    int Height() const override { return _h; }
    bool Draws() const override { return true; }
    void BeginFrame(Engine::Color) override {
        // Quads and the counter start afresh, so results must be read before the next frame. The
        // clip is left as it was last set.
        Quads.clear();
        Switches = 0;
        _last = nullptr;
        _any = false;
    }
    void DrawQuad(const Engine::Texture* t, const Engine::Vertex (&c)[4], Engine::BlendMode) override {
        // Counts runs of one texture: A, A, B, A gives 3. _any makes the first quad count even
        // when its texture is null, which would otherwise equal the initial _last.
        if (!_any || t != _last) ++Switches;
        _any = true;
        _last = t;
        Quads.push_back({t, {c[0], c[1], c[2], c[3]}, _clip});
    }
    void EndFrame() override {}
    void Present() override {}
    bool Screenshot(const std::string&) override { return false; }
    // Holds for the quads that follow; each quad stores its own copy, so a later change leaves
    // recorded ones alone.
    void SetClip(const Engine::Rect& r) override { _clip = r; }

    // The pixel rectangle of quad i.
    Engine::Rect Box(size_t i) const {
        // Corners 0 and 2 lie opposite each other, so they are enough for an upright quad. An
        // index past the last quad throws.
        const auto& c = Quads.at(i).Corners;
        return Engine::Rect::FromMinMax(c[0].Position, c[2].Position);
    }

private:
    int _w, _h;
    const Engine::Texture* _last = nullptr;
    bool _any = false;
    Engine::Rect _clip;
};

// A headless engine with helpers to build UI trees in reference units (922 x 2048).
class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The event system is static, so it is reset before and after each test to keep pointer
        // state from crossing over.
        Engine::EventSystem::Reset();
    }
    void TearDown() override {
        Engine::EventSystem::Reset();
        EngineTest::TearDown();
        Engine::Graphics::Reset();
    }

    Engine::GameObject* MakeCanvas(const std::string& name, int order = 0) {
        auto* go = Engine::GameObject::Create(name);
        auto* canvas = go->AddComponent<Engine::Canvas>();
        canvas->SetSortingOrder(order);
        go->AddComponent<Engine::CanvasScaler>();
        return go;
    }

public:
    // An element at a top-left position with a size, anchored at its parent's top-left.
    static Engine::GameObject* MakeBox(const std::string& name, Engine::GameObject* parent, Engine::Rect box) {
        auto* go = Engine::GameObject::Create(name, parent);
        auto* rt = go->AddComponent<Engine::RectTransform>();
        // With anchors and pivot at zero, the anchored position is the offset from the parent's
        // top-left corner to this one's: {100, 100, 400, 100} covers x 100 to 500 and y 100 to
        // 200.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(box.Min());
        rt->SetSizeDelta(box.Size());
        return go;
    }
    static Engine::Image* MakeImage(const std::string& name, Engine::GameObject* parent, Engine::Rect box,
                                    Engine::Color colour = Engine::Color::White()) {
        auto* img = MakeBox(name, parent, box)->AddComponent<Engine::Image>();
        img->SetColor(colour);
        return img;
    }

protected:
    static Engine::Rect RectOf(Engine::GameObject* go) {
        return go->GetComponent<Engine::RectTransform>()->CanvasRect();
    }
    // Pointer events straight into the event system (as a frame's input would give them).
    static void Press(int id, Engine::Vec2 at) {
        Engine::EventSystem::Process({{id, Engine::Input::PointerPhase::Down, at}});
    }
    static void MoveTo(int id, Engine::Vec2 at) {
        Engine::EventSystem::Process({{id, Engine::Input::PointerPhase::Move, at}});
    }
    static void Release(int id, Engine::Vec2 at) {
        Engine::EventSystem::Process({{id, Engine::Input::PointerPhase::Up, at}});
    }
    static void TapAt(Engine::Vec2 at, int id = 0) {
        // Both events use the same point and id with no frame between them, so the pair forms a
        // click and not a drag.
        Press(id, at);
        Release(id, at);
    }
};

inline void ExpectRect(const Engine::Rect& actual, const Engine::Rect& expected, const std::string& what) {
    // These checks do not stop the test, so one run reports every side that is off.
    EXPECT_NEAR(actual.X, expected.X, 0.01f) << what;
    EXPECT_NEAR(actual.Y, expected.Y, 0.01f) << what;
    EXPECT_NEAR(actual.Width, expected.Width, 0.01f) << what;
    EXPECT_NEAR(actual.Height, expected.Height, 0.01f) << what;
}
