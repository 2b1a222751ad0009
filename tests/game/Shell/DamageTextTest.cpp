#include "game/Shell/RecordingRenderer.h"
#include "game/Shell/ShellFixture.h"

#include "Field/DamageText.h"
#include "GameRegistration.h"
#include "Managers/Base/Pool.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Base/Poolable.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/ColorGradient.h"
#include "engine/Graphics/Graphics.h"

#include <cmath>

namespace {

class DamageTextTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Engine::Resources::AddRoot(IDLE_RPG_GENERATED_DIR);
        Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
        GameRegistration::Components();
        Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
        camera = cam->AddComponent<Engine::Camera>();
        camera->SetMain(true);
        cam->GetTransform()->SetPosition({0, 0, -10});
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    Engine::Camera* camera = nullptr;
};

TEST_F(DamageTextTest, SizeAndGradientFollowWhoStruck) {
    struct Case {
        bool player, critical;
        float size;
        const char* gradient;
    };
    for (const Case& c :
         {Case{true, false, 6, Define::PlayerAttackColorPath}, Case{true, true, 6, Define::CriticalAttackColorPath},
          Case{false, false, 3, Define::MonsterAttackColorPath},
          Case{false, true, 3, Define::CriticalAttackColorPath}}) {
        DamageText* text = DamageText::Spawn({1, 2, 0}, 1234, c.player, c.critical);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), "1,234");
        EXPECT_EQ(text->Size(), c.size);
        EXPECT_EQ(text->Gradient(), Engine::Resources::Load<Engine::ColorGradient>(c.gradient))
            << c.player << c.critical;
        EXPECT_EQ(text->Owner()->Name(), "DamageText");
    }
}

TEST_F(DamageTextTest, RisesFadesAndGoesBackToItsPool) {
    DamageText* text = DamageText::Spawn({3, -2, 0}, 50, true, false);
    ASSERT_NE(text, nullptr);
    Frames(1);
    float lastY = text->Position().Y;
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
    Seconds(0.3);
    EXPECT_GT(text->Position().Y, lastY);
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
    lastY = text->Position().Y;
    Seconds(0.4);
    EXPECT_GT(text->Position().Y, lastY);
    EXPECT_LT(text->Alpha(), 1.0f);
    EXPECT_GT(text->Alpha(), 0.0f);
    EXPECT_TRUE(text->Owner()->ActiveSelf());

    Seconds(0.3);
    EXPECT_FALSE(text->Owner()->ActiveSelf());
    EXPECT_FALSE(text->GetComponent<Poolable>()->IsUsing);
    Pool* pool = Manager::Pool().Find("DamageText");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->WaitingCount(), 1u);
    EXPECT_NEAR(text->Position().Y, -2 + DamageText::Rise, 1e-4);
}

TEST_F(DamageTextTest, NumbersAreReused) {
    DamageText* a = DamageText::Spawn({0, 0, 0}, 1, true, false);
    DamageText* b = DamageText::Spawn({0, 0, 0}, 2, false, false);
    EXPECT_NE(a, b);
    Seconds(DamageText::Lifetime + 0.1);
    DamageText* c = DamageText::Spawn({0, 0, 0}, 3, true, false);
    // The last one back is the first out.
    EXPECT_EQ(c, b);
    EXPECT_EQ(c->Text(), "3");
    EXPECT_FLOAT_EQ(c->Alpha(), 1.0f); // a reused number starts over
    EXPECT_EQ(Manager::Pool().Find("DamageText")->WaitingCount(), 1u);
}

TEST_F(DamageTextTest, DrawnWhereTheHitLandedAndFading) {
    RecordingRenderer r;
    DamageText* hero = DamageText::Spawn({1, 1, 0}, 999, true, false);
    Engine::Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 1u);
    const auto q = r.Quads[0];
    const Engine::Vec2 centre = camera->WorldToScreen({1, 1, 0});
    EXPECT_NEAR((q.Left + q.Right) * 0.5f, centre.X, 1.0f);
    EXPECT_NEAR((q.Top + q.Bottom) * 0.5f, centre.Y, 1.0f);
    EXPECT_FLOAT_EQ(q.TopLeft.A, hero->Gradient()->TopLeft.A);
    const float heroHeight = q.Bottom - q.Top;

    Seconds(DamageText::Lifetime - 0.1);
    Engine::Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 1u);
    EXPECT_LT(r.Quads[0].Top, q.Top); // risen (screen y grows downwards)
    EXPECT_LT(r.Quads[0].TopLeft.A, 0.5f);

    Seconds(0.2);
    DamageText::Spawn({1, 1, 0}, 999, false, false);
    Engine::Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 1u); // the hero's number has gone back to its pool
    const float monsterHeight = r.Quads[0].Bottom - r.Quads[0].Top;
    EXPECT_NEAR(heroHeight / monsterHeight, 2.0f, 0.15f);
}

TEST_F(DamageTextTest, NoTemplateNoNumber) {
    Engine::Resources::Reset();
    Engine::Resources::PushOverrideRoot(store);
    EXPECT_EQ(DamageText::Spawn({0, 0, 0}, 5, true, false), nullptr);
}

} // namespace
