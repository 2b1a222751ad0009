#include "game/Shell/RecordingRenderer.h"
#include "game/UIs/LiveFieldFixture.h"

#include "Data/DbStage/DbMonster.h"
#include "Field/DamageText.h"
#include "Field/DamageTextArea.h"
#include "Field/DamageTextStack.h"
#include "Field/Features/PlayerStat.h"
#include "Field/Monster.h"
#include "Field/Player.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/UI_Setting.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Rect.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Graphics.h"
#include "engine/UI/UIQuery.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The live field crowded with a hundred monsters of the first kind around the hero.
class DamageTextInFightTest : public LiveFieldTest {
protected:
    void SetUp() override {
        LiveFieldTest::SetUp();
        FieldManager& field = Manager::Field();
        const DbMonster& kind = DbMonster::Get(1);
        for (int i = 0; i < 100; ++i) {
            Engine::GameObject* root = Manager::Resource().Instantiate("Characters/" + kind.Resource, 5,
                                                                       field.MonsterParent()->GetTransform());
            ASSERT_NE(root, nullptr);
            auto* monster = root->GetTransform()->GetChild(0)->Owner()->GetOrAddComponent<Monster>();
            // Ten columns of ten, either side of the hero and across the field's depth.
            const float x = FieldManager::PlayerStart.X + (static_cast<float>(i % 10) - 4.5f) * 0.5f;
            const float y = FieldManager::PlayerStart.Y + (static_cast<float>(i / 10) - 4.5f) * 0.25f;
            monster->Spawn(x, y);
            monster->Init(field.AddMonster(monster), kind, false);
            // Hit after hit, with no kill to end the stage and clear the field.
            monster->Stat().maxHp = monster->Stat().Hp = 1'000'000'000LL;
            crowd.push_back(monster);
        }
        Player* hero = Manager::Player();
        ASSERT_NE(hero, nullptr);
        hero->GetStat().maxHp = hero->GetStat().Hp = 1'000'000'000'000LL;
    }
    int Standing() const {
        return static_cast<int>(std::count_if(crowd.begin(), crowd.end(), [](Monster* m) { return m->IsValid(); }));
    }
    std::vector<Monster*> crowd;
    // The HUD's elements that draw something, in reference pixels.
    static std::vector<Engine::UIElementInfo> HudParts() {
        std::vector<Engine::UIElementInfo> parts;
        for (const Engine::UIElementInfo& e : Engine::UIQuery::Elements()) {
            const bool draws = std::find(e.Kinds.begin(), e.Kinds.end(), "Image") != e.Kinds.end() ||
                               std::find(e.Kinds.begin(), e.Kinds.end(), "Text") != e.Kinds.end();
            if (e.Path.starts_with("@UI_Root/UI_Main") && e.Visible && draws) parts.push_back(e);
        }
        return parts;
    }
};

} // namespace

// Every number of the crowded fight lies whole on the screen and clear of every part of the HUD.
TEST_F(DamageTextInFightTest, NumbersStayOnTheScreenAndOffTheHud) {
    int seen = 0;
    for (int frame = 0; frame < 360; frame += 4) {
        Frames(4);
        const std::vector<Engine::UIElementInfo> hud = HudParts();
        ASSERT_GE(hud.size(), 20u);
        const Engine::Vec2 screen = Engine::Graphics::ReferenceSize();
        for (const DamageText* number : DamageTextStack::I().Live()) {
            std::optional<Engine::Rect> r = number->ScreenRect();
            if (!r) continue;
            ++seen;
            SCOPED_TRACE(number->Text());
            EXPECT_TRUE(r->X >= 0 && r->Y >= 0 && r->X + r->Width <= screen.X && r->Y + r->Height <= screen.Y)
                << "at " << r->X << "," << r->Y << " size " << r->Width << "x" << r->Height;
            for (const Engine::UIElementInfo& part : hud)
                EXPECT_FALSE(part.ScreenRect.Overlaps(*r))
                    << "over " << part.Path << ", the number at " << r->X << "," << r->Y;
        }
    }
    EXPECT_GE(seen, 100) << "the fight should have shown numbers";
    EXPECT_EQ(Standing(), 100) << "the crowd should have stood to the end";
}

// The numbers belong to the field: they are drawn with the world, before the HUD and before any
// screen opened over the fight, so none is ever written over a popup. Drawn with the screens
// hidden, the frame is the world and its numbers; with them shown, it starts with exactly that.
TEST_F(DamageTextInFightTest, NumbersAreDrawnUnderTheHudAndUnderAnOpenPopup) {
    Frames(90);
    Manager::UI().ShowPopupUI<UI_Setting>();
    Frames(20);
    int checked = 0;
    for (int round = 0; round < 5; ++round, Frames(7)) {
        RecordingRenderer all, world;
        Engine::Graphics::DrawFrame(all);
        Engine::GameObject* ui = Engine::GameObject::Find("@UI_Root");
        ASSERT_NE(ui, nullptr);
        ui->SetActive(false);
        Engine::Graphics::DrawFrame(world);
        ui->SetActive(true);

        // The world alone: which of its quads are numbers.
        std::vector<size_t> numbers;
        for (size_t i = 0; i < world.Quads.size(); ++i)
            for (const DamageText* number : DamageTextStack::I().Live())
                if (std::optional<Engine::Rect> r = number->ScreenRect())
                    if (std::abs(world.Quads[i].Left - r->X) < 1 && std::abs(world.Quads[i].Top - r->Y) < 1)
                        numbers.push_back(i);
        checked += static_cast<int>(numbers.size());
        // With the screens shown, the world's quads come first, unchanged, numbers among them.
        ASSERT_GT(all.Quads.size(), world.Quads.size());
        for (size_t i = 0; i < world.Quads.size(); ++i) {
            ASSERT_EQ(all.Quads[i].Texture, world.Quads[i].Texture) << "quad " << i << " of " << world.Quads.size();
            ASSERT_EQ(all.Quads[i].Left, world.Quads[i].Left);
            ASSERT_EQ(all.Quads[i].Top, world.Quads[i].Top);
        }
    }
    EXPECT_GT(checked, 0) << "numbers should have been up while the popup was open";
    Manager::UI().CloseAllPopupUI();
}
