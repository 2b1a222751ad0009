#include "game/UIs/LiveFieldFixture.h"

#include "Data/DbStage/DbMonster.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Field/DamageTextArea.h"
#include "Field/Monster.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldHero.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Game/FieldView.h"
#include "Managers/Manager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Graphics.h"
#include "engine/Graphics/SpriteRenderer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// A world rectangle (y up) as the screen shows it (reference pixels, y down).
Engine::Rect OnScreen(const Engine::Camera& camera, const Engine::Rect& world) {
    const Engine::Vec2 a = camera.WorldToScreen({world.X, world.YMax(), 0.0f});
    const Engine::Vec2 b = camera.WorldToScreen({world.XMax(), world.Y, 0.0f});
    return {a.X, a.Y, b.X - a.X, b.Y - a.Y};
}

std::string Text(const Engine::Rect& r) {
    return "(" + std::to_string(int(r.X)) + "," + std::to_string(int(r.Y)) + " " + std::to_string(int(r.Width)) +
           "x" + std::to_string(int(r.Height)) + ")";
}

class MonstersInSightTest : public LiveFieldTest {
protected:
    // Monsters of every kind in turn, strewn over the whole field: under the HUD, off the
    // screen, on top of each other. They strike for nothing.
    void Strew(int count) {
        FieldManager& field = Manager::Field();
        std::vector<const DbMonster*> kinds;
        DbMonster::ForEach([&](const DbMonster& row) { kinds.push_back(&row); });
        ASSERT_FALSE(kinds.empty());
        for (int i = 0; i < count; ++i) {
            const DbMonster& kind = *kinds[static_cast<size_t>(i) % kinds.size()];
            Engine::GameObject* root = Manager::Resource().Instantiate("Characters/" + kind.Resource, 5,
                                                                       field.MonsterParent()->GetTransform());
            ASSERT_NE(root, nullptr) << kind.Resource;
            auto* monster = root->GetTransform()->GetChild(0)->Owner()->GetOrAddComponent<::Monster>();
            monster->Spawn(Engine::Random::Range(0.0f, FieldManager::BoundaryX),
                           Engine::Random::Range(FieldManager::BoundaryY, 0.0f));
            monster->Init(field.AddMonster(monster), kind, false);
            monster->Stat().Attack = 0; // a hundred at once would end the fight before it is watched
        }
    }

    // Every drawn part of every monster on the screen and off the HUD; no two shown health bars
    // meet. Returns how many monsters were looked at.
    size_t ExpectAllInSight(const std::string& when) {
        const Engine::Camera* camera = Engine::Camera::Main();
        EXPECT_NE(camera, nullptr);
        if (camera == nullptr) return 0;
        const std::vector<Engine::Rect>& hud = DamageTextArea::I().KeepOutRects();
        EXPECT_GE(hud.size(), 10u) << "the HUD's parts";
        const Engine::Vec2 screen = Engine::Graphics::ReferenceSize();
        constexpr float Slack = 0.5f; // a pixel's rounding
        size_t seen = 0;
        // The hero's bar first: no monster's may lie on it either.
        std::vector<Engine::Rect> bars;
        if (std::optional<Engine::Rect> hero = FieldHero::BarRect()) bars.push_back(*hero);
        const size_t heroBars = bars.size();
        for (const auto& e : Manager::Field().Monsters()) {
            Engine::Transform* root = e.Value->Root();
            if (root == nullptr || !root->Owner()->ActiveInHierarchy()) continue;
            ++seen;
            for (const Engine::SpriteRenderer* sprite :
                 root->Owner()->GetComponentsInChildren<Engine::SpriteRenderer>(false)) {
                const Engine::Rect r = OnScreen(*camera, sprite->WorldRect());
                const std::string what = when + ": monster " + std::to_string(e.Id) + " " +
                                         sprite->Owner()->Name() + " " + Text(r);
                EXPECT_TRUE(r.X >= -Slack && r.Y >= -Slack && r.XMax() <= screen.X + Slack &&
                            r.YMax() <= screen.Y + Slack)
                    << what << " leaves the screen";
                for (const Engine::Rect& h : hud) {
                    const Engine::Rect inner{r.X + Slack, r.Y + Slack, r.Width - 2 * Slack, r.Height - 2 * Slack};
                    EXPECT_FALSE(inner.Overlaps(h)) << what << " meets the HUD part " << Text(h);
                }
            }
            if (Engine::Transform* frame = e.Value->Stat().hpBarParent.Get(); frame && frame->Owner()->ActiveInHierarchy()) {
                const Engine::Rect bar = FieldView::BarRect(*e.Value);
                for (const Engine::Rect& other : bars)
                    EXPECT_FALSE(other.Overlaps(bar)) << when << ": monster " << e.Id << "'s bar sits on another";
                bars.push_back(bar);
            }
        }
        EXPECT_GT(bars.size(), heroBars) << when << ": no monster's health bar shown at all";
        return seen;
    }
};

} // namespace

// A hundred monsters on a live field with its HUD: wherever they were put and however they walk,
// every one of them, body and health bar, stays in the part of the field the HUD leaves in sight,
// and their shown bars never lie on each other.
TEST_F(MonstersInSightTest, AHundredMonstersStayInSightAndTheirBarsApart) {
    Frames(30);
    Strew(100);
    for (int step = 0; step < 20; ++step) {
        Frames(6);
        const size_t seen = ExpectAllInSight("frame " + std::to_string(step * 6));
        ASSERT_GE(seen, 100u) << "the fight ended early";
        if (HasFailure()) return;
    }
}

// A wave stands in sight from its first frame: the spawn area is the visible part of the field.
TEST_F(MonstersInSightTest, WavesSpawnInTheVisiblePartOfTheField) {
    Frames(30);
    const std::optional<Engine::Rect> visible = Manager::Field().View().VisibleWorld();
    ASSERT_TRUE(visible.has_value());
    const Engine::Rect area = Manager::Field().SpawnArea();
    EXPECT_GE(area.X, visible->X);
    EXPECT_LE(area.XMax(), visible->XMax());
    EXPECT_GE(area.Y, visible->Y);
    EXPECT_LE(area.YMax(), visible->YMax());
    std::vector<Engine::Vec3> slots;
    for (int wave = 0; wave < 20; ++wave) {
        const int32_t placed = Manager::Field().PickSpawnPositions(6, Manager::Field().Monsters().Empty()
                                                                           ? Engine::Vec3{FieldManager::CenterX(),
                                                                                          FieldManager::CenterY(), 0}
                                                                           : Manager::Field().Monsters().At(0).Value->Position(),
                                                                   slots);
        for (int32_t i = 0; i < placed; ++i)
            EXPECT_TRUE(area.Contains({slots[size_t(i)].X, slots[size_t(i)].Y})) << "wave " << wave << " slot " << i;
    }
    Manager::Field().SpawnMonsters(false);
    Frames(1);
    EXPECT_GT(ExpectAllInSight("the first frame of a wave"), 0u);
}
