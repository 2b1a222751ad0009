#include "game/Shell/RecordingRenderer.h"
#include "game/Shell/ShellFixture.h"

#include "GameRegistration.h"
#include "Managers/Base/BaseScene.h"
#include "UIs/Etc/UI_Fade.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/ScreenDraw.h"
#include "engine/Prefabs/Prefab.h"

namespace {

class FadeTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
        GameRegistration::Components();
    }
    UI_Fade* MakeFade() {
        auto prefab = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Fade");
        EXPECT_NE(prefab, nullptr);
        Engine::GameObject* go = prefab ? prefab->Instantiate() : nullptr;
        EXPECT_NE(go, nullptr);
        EXPECT_EQ(go->Name(), "UI_Fade");
        return go ? go->GetComponent<UI_Fade>() : nullptr;
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
};

TEST_F(FadeTest, FadeInReachesBlackThenFinishesOnce) {
    UI_Fade* fade = MakeFade();
    ASSERT_NE(fade, nullptr);
    int finished = 0;
    fade->FadeIn([&finished] { ++finished; });
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    Seconds(0.25);
    // Half way after 15 frames means a fade of about half a second. One frame then moves the
    // opacity by about 0.033, so the tolerance allows for being one frame off.
    EXPECT_NEAR(fade->Alpha(), 0.5f, 0.05f);
    EXPECT_EQ(finished, 0);
    // 15 and 18 frames make 0.55 seconds, just past the end of the fade.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    EXPECT_EQ(finished, 1);
    Seconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(fade->Owner()->PendingDestroy()); // it stays black until the scene goes
}

TEST_F(FadeTest, FadeOutClearsAndRemovesItself) {
    UI_Fade* fade = MakeFade();
    ASSERT_NE(fade, nullptr);
    // The Ref turns empty when the object is destroyed, whereas the raw pointer would dangle and
    // could not be tested.
    Engine::Ref<Engine::GameObject> go(fade->Owner());
    fade->FadeOut();
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    Seconds(0.25);
    EXPECT_NEAR(fade->Alpha(), 0.5f, 0.05f);
    Seconds(0.4);
    EXPECT_FALSE(go); // gone
}

TEST_F(FadeTest, DrawsABlackScreenInFrontOfEverything) {
    UI_Fade* fade = MakeFade();
    ASSERT_NE(fade, nullptr);
    // Something else drawn later in the list but at a lower order.
    auto other = Engine::Graphics::AddOverlay(100, [](Engine::Renderer& r, float s) {
        Engine::ScreenDraw::Fill(r, s, {0, 0, 10, 10}, Engine::Color::White());
    });
    // A fade-out starts fully black, so the quad is opaque without running a frame.
    fade->FadeOut();
    RecordingRenderer r;
    Engine::Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 2u);
    // Quads are recorded in drawing order, so the last one lies in front.
    const auto& top = r.Quads.back();
    EXPECT_EQ(top.Left, 0);
    EXPECT_EQ(top.Top, 0);
    EXPECT_EQ(top.Right, 922);
    EXPECT_EQ(top.Bottom, 2048);
    EXPECT_EQ(top.TopLeft, Engine::Color(0, 0, 0, 1));
    // The overlay list belongs to Graphics and not to this test, so the entry would otherwise stay
    // for later frames.
    Engine::Graphics::RemoveOverlay(other);
}

class PlainScene : public BaseScene {
public:
    // Does nothing, so whatever the test sees comes from BaseScene.
    void Clear() override {}
};

TEST_F(FadeTest, ScenesGetOneEventSystemFromItsTemplate) {
    Engine::GameObject::Create("@Scene")->AddComponent<PlainScene>();
    Engine::GameObject* events = Engine::GameObject::Find("@EventSystem");
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(Engine::GameObject::Find("EventSystem"), nullptr); // renamed, not a second object
    // The second scene must take over the existing event system. Objects are counted by name
    // through their transforms, because Find would return just one and hide a duplicate.
    Engine::GameObject::Create("@Scene2")->AddComponent<PlainScene>();
    int count = 0;
    for (auto* t : Engine::GameObject::FindObjectsOfType<Engine::Transform>())
        if (t->Owner()->Name() == "@EventSystem") ++count;
    EXPECT_EQ(count, 1);
}

} // namespace
