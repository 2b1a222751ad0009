#include "game/Field/HeroFixture.h"

#include "Data/DbDefinition/DbPlay.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Scene/UI_MainSkill.h"
#include "UIs/Scene/UI_MainSkill_Item.h"

#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"

// The HUD's skill bar from its shipped template, in front of a field with the hero and a monster:
// what a tap does, what the items show, and how automatic skills take turns.
namespace {
class MainSkillBarTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        Engine::Resources::AddRoot(IDLE_RPG_ASSET_DIR);
        DbPlay shared;
        shared.Id = PlayType::TotalSkillCoolTime;
        shared.Value = 1.0f;
        DbPlay::SetRecords({shared});
        std::vector<SkillRow> rows;
        for (int32_t id = 1; id <= 4; ++id)
            rows.push_back({id, "Number:1", {"Attack:100"}, "Skill_WarStomp", false, 5});
        InstallSkills(rows, {{SkillUpgradeType::ReduceCoolTime, 50}}, {0});
        for (int32_t slot = 0; slot < 4; ++slot) EquipController::Data().Skills.SetValue(slot, slot + 1);
        monster = Place(Center());
        auto prefab = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_MainSkill");
        ASSERT_NE(prefab, nullptr);
        bar = prefab->Instantiate(nullptr)->GetComponent<UI_MainSkill>();
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(&SkillBarPort::Current(), bar) << "the shown bar is the one the field talks to";
        bar->Open();
        Frames(1);
    }
    void TearDown() override {
        SkillBarPort::Set(nullptr);
        HeroFixture::TearDown();
    }
    // As the event system delivers a tap to the item's pointer handler.
    void Tap(int32_t slot) {
        auto* handler = bar->Item(slot)->Owner()->GetComponent<UI_EventHandler>();
        ASSERT_NE(handler, nullptr);
        UIPointerEvent e{};
        handler->OnPointerDown(e);
        handler->OnPointerUp(e);
        handler->OnPointerClick(e);
    }
    bool Ready(int32_t slot) const { return bar->Rules().GetItem(slot).CanUse; }
    std::vector<bool> ReadyAll() const { return {Ready(0), Ready(1), Ready(2), Ready(3)}; }
    void Auto(bool on) { DbUserSetting::Get(0).IsAutoSkill.SetValue(on); }

    UI_MainSkill* bar = nullptr;
    ::Monster* monster = nullptr;
};

TEST_F(MainSkillBarTest, TapFiresAndTheSharedCoolTimeLocksTheBar) {
    Auto(false);
    Tap(0);
    EXPECT_GT(Damage(*monster), 0);
    EXPECT_FALSE(Ready(0));
    Frames(1);
    EXPECT_EQ(bar->Item(0)->CoolTimeText(), "4.9");
    EXPECT_NEAR(bar->Item(0)->MaskScale(), 0.98f, 0.001f);
    // The other items are ready but locked: their masks cover them and a tap does nothing.
    EXPECT_FLOAT_EQ(bar->Item(1)->MaskScale(), 1.0f);
    Tap(1);
    EXPECT_TRUE(Ready(1)) << "locked by the shared cool time";
    Seconds(1.1);
    EXPECT_FLOAT_EQ(bar->Item(1)->MaskScale(), 0.0f);
    Tap(1);
    EXPECT_FALSE(Ready(1));
    Seconds(5.0);
    EXPECT_TRUE(Ready(0));
    EXPECT_EQ(bar->Item(0)->CoolTimeText(), "");
}

// With automatic skills on, slot 1 fires first and the others follow one per shared second, in slot
// order.
TEST_F(MainSkillBarTest, AutomaticSkillsFireInSlotOrder) {
    Auto(true);
    Frames(2);
    EXPECT_EQ(ReadyAll(), (std::vector<bool>{false, true, true, true}));
    Seconds(1.05);
    EXPECT_EQ(ReadyAll(), (std::vector<bool>{false, false, true, true}));
    Seconds(1.0);
    EXPECT_EQ(ReadyAll(), (std::vector<bool>{false, false, false, true}));
    Seconds(1.0);
    EXPECT_EQ(ReadyAll(), (std::vector<bool>{false, false, false, false}));
}

// Skill 1's reduction (awakening 3 halves its cool-down) shortens the item's one count instead of
// starting a second one; a reset readies it at once.
TEST_F(MainSkillBarTest, OneCoolDownPerItem) {
    Auto(false);
    DbUserSkill::Get(1).Awakening.SetValue(3);
    Tap(0);
    Frames(1);
    EXPECT_EQ(bar->Rules().RunningCoolTimers(), 1);
    EXPECT_EQ(bar->Item(0)->CoolTimeText(), "1.9") << "5 s halved to 2 s";
    bar->ReduceSkillTimer(1, 50);
    Frames(1);
    EXPECT_EQ(bar->Rules().RunningCoolTimers(), 1);
    bar->ResetSkillTimer(1);
    Frames(1);
    EXPECT_TRUE(Ready(0));
    EXPECT_EQ(bar->Rules().RunningCoolTimers(), 0);
    EXPECT_EQ(bar->Item(0)->CoolTimeText(), "");
}
} // namespace
