#include "game/Shell/RecordingRenderer.h"
#include "game/Shell/ShellFixture.h"

#include "Field/DamageText.h"
#include "Field/DamageTextStack.h"
#include "GameRegistration.h"
#include "Managers/Base/Pool.h"
#include "Managers/Base/PoolManager.h"
#include "Managers/Base/Poolable.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"

#include "engine/Core/GameObject.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/ColorGradient.h"
#include "engine/Graphics/Graphics.h"

#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <vector>

namespace {

// Where a number stands by the plain rule: above the first number up, in the order they came,
// that its box overlaps, up to eight times.
Engine::Vec3 PlacedByWalkingEveryNumber(Engine::Vec3 start, Engine::Vec3 size) {
    for (int round = 0; round < 8; ++round) {
        const DamageText* under = nullptr;
        for (const DamageText* other : DamageTextStack::I().Live()) {
            const Engine::Vec3 p = other->Position(), s = other->WorldSize();
            if (std::abs(p.X - start.X) < size.X * 0.5f + s.X * 0.5f &&
                std::abs(p.Y - start.Y) < size.Y * 0.5f + s.Y * 0.5f) {
                under = other;
                break;
            }
        }
        if (under == nullptr) break;
        start.Y = under->Position().Y + under->WorldSize().Y * 0.5f + size.Y * 0.5f;
    }
    return start;
}

// Runs a step in its Update: in the middle of a frame, before the numbers made after it rise.
class MidFrame : public Engine::Component {
public:
    std::function<void()> Step;

protected:
    void Update() override {
        if (Step) Step();
    }
};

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
    // The size depends only on who struck, 6 for the player and 3 for a monster. A critical hit
    // changes the gradient, which is then the same for both, but not the size.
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
    // Fully shown until the fade, half faded half-way through it, gone at the end.
    const double fadeStart = DamageText::Lifetime - DamageText::FadeSeconds;
    Seconds(fadeStart - 0.05);
    EXPECT_GT(text->Position().Y, lastY);
    EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
    lastY = text->Position().Y;
    Seconds(0.05 + DamageText::FadeSeconds / 2);
    EXPECT_GT(text->Position().Y, lastY);
    EXPECT_NEAR(text->Alpha(), 0.5f, 0.15f); // whole frames
    EXPECT_TRUE(text->Owner()->ActiveSelf());

    Seconds(DamageText::FadeSeconds / 2 + 0.05);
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
    // Both numbers run out in this span and wait in the pool. Taking b out again leaves only a,
    // hence the count of 1 at the end.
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
    // Copied, because the next DrawFrame replaces the recorded quads.
    const auto q = r.Quads[0];
    const Engine::Vec2 centre = camera->WorldToScreen({1, 1, 0});
    EXPECT_NEAR((q.Left + q.Right) * 0.5f, centre.X, 1.0f);
    EXPECT_NEAR((q.Top + q.Bottom) * 0.5f, centre.Y, 1.0f);
    // Just spawned, the number has the gradient's own alpha, with no fade applied yet.
    EXPECT_FLOAT_EQ(q.TopLeft.A, hero->Gradient()->TopLeft.A);
    const float heroHeight = q.Bottom - q.Top;

    Seconds(DamageText::Lifetime - 0.1);
    Engine::Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 1u);
    EXPECT_LT(r.Quads[0].Top, q.Top); // risen (screen y grows downwards)
    EXPECT_LT(r.Quads[0].TopLeft.A, 0.5f);

    // This brings the hero's number 0.1 s past its lifetime, so only the monster's is left to
    // draw.
    Seconds(0.2);
    DamageText::Spawn({1, 1, 0}, 999, false, false);
    Engine::Graphics::DrawFrame(r);
    ASSERT_EQ(r.Quads.size(), 1u); // the hero's number has gone back to its pool
    const float monsterHeight = r.Quads[0].Bottom - r.Quads[0].Top;
    // Both show the same digits, so the heights compare directly: sizes 6 and 3 give a ratio of 2,
    // with some room for measuring on screen.
    EXPECT_NEAR(heroHeight / monsterHeight, 2.0f, 0.15f);
}

// Hits landing together on one target stand side by side, and stay apart as they rise.
TEST_F(DamageTextTest, StackedHitsOnOneTargetStandApart) {
    std::vector<DamageText*> hits;
    for (int i = 0; i < 4; ++i) hits.push_back(DamageText::Spawn({0, 0, 0}, 1234, true, i == 2));
    for (int frame : {1, 10, 25}) {
        Frames(frame == 1 ? 1 : frame - 1);
        SCOPED_TRACE(frame);
        for (size_t a = 0; a < hits.size(); ++a) {
            std::optional<Engine::Rect> ra = hits[a]->ScreenRect();
            ASSERT_TRUE(ra.has_value());
            for (size_t b = a + 1; b < hits.size(); ++b) {
                std::optional<Engine::Rect> rb = hits[b]->ScreenRect();
                ASSERT_TRUE(rb.has_value());
                EXPECT_FALSE(ra->Overlaps(*rb)) << "hits " << a << " and " << b;
            }
        }
    }
}

// A critical hit stands out: larger than a plain hit of the same striker, from its pop to its end.
TEST_F(DamageTextTest, CriticalHitsStayLargerThanPlainOnes) {
    DamageText* plain = DamageText::Spawn({-1, 0, 0}, 500, true, false);
    DamageText* critical = DamageText::Spawn({1, -1, 0}, 500, true, true);
    for (double at : {0.0, 0.2, DamageText::Lifetime - 0.1}) {
        SCOPED_TRACE(at);
        Seconds(at == 0.0 ? 0.02 : at - 0.2 * (at > 0.2));
        std::optional<Engine::Rect> p = plain->ScreenRect(), c = critical->ScreenRect();
        ASSERT_TRUE(p && c);
        EXPECT_GE(c->Height, p->Height * 1.2f);
    }
}

// A big number on a hit at the screen's edge is moved in whole, one wider than the screen drawn
// smaller; one for a hit off the screen is not drawn at all.
TEST_F(DamageTextTest, NumbersStayWholeOnTheScreen) {
    const Engine::Rect view = camera->WorldBounds();
    DamageText* edge = DamageText::Spawn({view.X + view.Width - 0.05f, 0, 0}, 98765, true, true);
    DamageText* off = DamageText::Spawn({view.X + view.Width + 2, 0, 0}, 5, true, false);
    Frames(1);
    std::optional<Engine::Rect> r = edge->ScreenRect();
    ASSERT_TRUE(r.has_value());
    const Engine::Vec2 screen = Engine::Graphics::ReferenceSize();
    EXPECT_GE(r->X, 0.0f);
    EXPECT_LE(r->X + r->Width, screen.X);
    EXPECT_FALSE(off->ScreenRect().has_value());
    DamageText* huge = DamageText::Spawn({view.X + 0.05f, 1, 0}, 123456789012345678, true, true);
    Frames(1);
    std::optional<Engine::Rect> h = huge->ScreenRect();
    ASSERT_TRUE(h.has_value());
    EXPECT_GE(h->X, 0.0f);
    EXPECT_LE(h->X + h->Width, screen.X);
    Manager::Resource().Destroy(huge->Owner()); // back to its pool: the draw below sees the edge one alone
    RecordingRenderer rec;
    Engine::Graphics::DrawFrame(rec);
    ASSERT_EQ(rec.Quads.size(), 1u) << "the one on the screen";
    EXPECT_LE(rec.Quads[0].Right, screen.X);
}

// A crowd's numbers: thousands up at once, piled over one target and spread over the field,
// spawned in the middle of frames and between them. Every new number must stand exactly where a
// walk of every number up puts it, whatever the grid the stack searches.
TEST_F(DamageTextTest, ANewNumberStandsWhereAWalkOfEveryNumberPutsIt) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-4.0f, 4.0f);
    std::uniform_int_distribution<int> digits(1, 7);
    int checked = 0, stacked = 0;
    auto spawnAndCheck = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Half on one target, half anywhere; some numbers wide, some critical.
            const bool pile = i % 2 == 0;
            const Engine::Vec3 at =
                pile ? Engine::Vec3{0.3f, -1.0f, 0.0f} : Engine::Vec3{spread(random), spread(random), 0};
            int64_t damage = 1;
            for (int d = digits(random); d > 0; --d) damage = damage * 10 + d;
            const bool critical = i % 5 == 0;
            // The size the new number takes: measured on a number shown the same way.
            const Engine::Vec3 size = [&] {
                DamageText* probe = DamageText::Spawn({100, 100, 0}, damage, true, critical);
                const Engine::Vec3 s = probe->WorldSize();
                Manager::Resource().Destroy(probe->Owner());
                return s;
            }();
            const Engine::Vec3 expected = PlacedByWalkingEveryNumber(at, size);
            const Engine::Vec3 got = DamageTextStack::I().Place(nullptr, at, size);
            ASSERT_EQ(got.Y, expected.Y) << "number " << checked << " at " << at.X << "," << at.Y;
            DamageText* text = DamageText::Spawn(at, damage, true, critical);
            ASSERT_EQ(text->Position().Y, expected.Y);
            stacked += expected.Y != at.Y;
            ++checked;
        }
    };
    Engine::GameObject::Create("MidFrame")->AddComponent<MidFrame>()->Step = [&] { spawnAndCheck(60); };
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        spawnAndCheck(20);
    }
    EXPECT_GT(DamageTextStack::I().Live().size(), 2000u) << "a crowd's worth of numbers should be up";
    EXPECT_GT(stacked, checked / 4) << "most piled numbers should have been moved";
}

TEST_F(DamageTextTest, NoTemplateNoNumber) {
    // Reset drops the roots added in SetUp, so the template can no longer be found and Spawn must
    // return null instead of a half-built number.
    Engine::Resources::Reset();
    Engine::Resources::PushOverrideRoot(store);
    EXPECT_EQ(DamageText::Spawn({0, 0, 0}, 5, true, false), nullptr);
}

} // namespace
