#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/BadgeController.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/CurrencyController.h"
#include "Controller/EquipController.h"
#include "Controller/LevelController.h"
#include "Controller/Ports/StageResultPort.h"
#include "Controller/SkillController.h"
#include "Data/DbDefinition/DbGrade.h"
#include "Data/DbDungeon/DbAwakeningDungeonReward.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonReward.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Dungeon/DungeonScreenRules.h"
#include "UIs/Dungeon/UI_Dungeon.h"
#include "UIs/Dungeon/UI_DungeonStage.h"
#include "UIs/Dungeon/UI_DungeonStage_Item.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Skill/SkillScreenRules.h"
#include "UIs/Skill/UI_EquipSkill.h"
#include "UIs/Skill/UI_Skill.h"
#include "UIs/Skill/UI_SkillInventory.h"
#include "UIs/Skill/UI_Skill_Item.h"
#include "UIs/Utils/CardPress.h"
#include "UIs/Utils/GradeColors.h"
#include "UIs/Utils/StringMaker.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Button.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/Text.h"

#include <map>
#include <string>
#include <vector>

// The skill and dungeon screens from their shipped templates on a new player's records: what
// their buttons do, when they act, what they show.
namespace {

using DT = Define::DungeonType;

class SkillDungeonScreensTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        DbLanguage::SetFileNameByLanguage(Define::Language::English);
        StaticTables::LoadAll();
        LoadNewEnglishPlayer();
        BadgeController::I();
        SkillController::I();
    }
    void TearDown() override {
        Manager::UI().Clear();
        ControllerRegistry::ResetForTests();
        ShippedResourcesTest::TearDown();
    }
    static void Tap(Engine::GameObject* obj) { HandlerTap(obj); }
    static Engine::GameObject* Named(Engine::GameObject* root, const std::string& name) {
        for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
            if (t->Owner()->Name() == name) return t->Owner();
        return nullptr;
    }
    static DbUserSkill& Own(int32_t id, int32_t copies = 1) {
        DbUserSkill& skill = DbUserSkill::Get(id);
        skill.Count.SetValue(skill.Count.Value() + copies); // the first copy makes it owned at growth 1
        return skill;
    }
    static std::vector<int32_t> Slots() { return EquipController::Data().Skills.ToList(); }
    UI_SkillInventory* OpenInventory() {
        auto* inventory = Manager::UI().ShowPopupUI<UI_SkillInventory>();
        Frames(2);
        return inventory;
    }
    static UI_Skill_Item* Card(UI_SkillInventory* inventory, int32_t id) {
        for (const auto& [index, row] : inventory->List()->VisibleRows())
            for (UI_Skill_Item* card : row->GetComponentsInChildren<UI_Skill_Item>(false))
                if (card->Skill() && card->Skill()->Id() == id) return card;
        return nullptr;
    }
};

TEST_F(SkillDungeonScreensTest, EveryScreenFindsEveryElementItBinds) {
    auto* inventory = OpenInventory();
    EXPECT_EQ(inventory->MissingBindings(), std::vector<std::string>{});
    EXPECT_EQ(inventory->EquipSkill()->MissingBindings(), std::vector<std::string>{});
    ASSERT_NE(Card(inventory, 1), nullptr);
    EXPECT_EQ(Card(inventory, 1)->MissingBindings(), std::vector<std::string>{});
    // The detail is opened through the inventory and then fetched from the UI manager, because
    // OpenSkill's result is not used here.
    inventory->OpenSkill(DbUserSkill::Get(1));
    auto* detail = Manager::UI().GetPopupUI<UI_Skill>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->MissingBindings(), std::vector<std::string>{});
    // Clears away the skill screens so that the dungeon part starts from an empty popup stack.
    Manager::UI().CloseAllPopupUI();
    auto* dungeon = Manager::UI().ShowPopupUI<UI_Dungeon>();
    Frames(1);
    EXPECT_EQ(dungeon->MissingBindings(), std::vector<std::string>{});
    dungeon->OpenStages(DT::AwakeningStone);
    auto* stages = Manager::UI().GetPopupUI<UI_DungeonStage>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->MissingBindings(), std::vector<std::string>{});
}

// Every skill row has a card: the grid's lines hold four each and the last one only the rest.
TEST_F(SkillDungeonScreensTest, TheGridHasOneCardPerSkillRowAndMarksWhatIsNotOwned) {
    Own(2);
    auto* inventory = OpenInventory();
    const int32_t skills = DbSkill::Count();
    // With more skills than columns the grid needs at least two lines, so the last line differs
    // from the first.
    ASSERT_GT(skills, UI_SkillInventory::Columns);
    // Division rounded up: with 4 columns, 30 skills give (30 + 3) / 4 = 8 lines, seven full ones
    // and one for the remaining two.
    EXPECT_EQ(inventory->List()->ItemCount(), (skills + UI_SkillInventory::Columns - 1) / UI_SkillInventory::Columns);
    UI_Skill_Item* owned = Card(inventory, 2);
    UI_Skill_Item* missing = Card(inventory, 1);
    ASSERT_NE(owned, nullptr);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(owned->Shows(UI_Skill_Item::Objects::DontHave));
    EXPECT_EQ(owned->TextOf(UI_Skill_Item::Texts::LevelText), "Lv.1");
    EXPECT_EQ(owned->TextOf(UI_Skill_Item::Texts::CountText), "1/5");
    EXPECT_TRUE(missing->Shows(UI_Skill_Item::Objects::DontHave));
    // Grade names in their grade's colour: a Magic skill's differs from a Normal one's.
    for (int32_t id : {1, 5}) {
        // The expected name is followed through the tables, from skill to grade to language id, so
        // the wording is not fixed here. Both skills must lie in the rows first shown, since the
        // card is used without a check.
        auto* grade = Named(Card(inventory, id)->Owner(), "GradeText")->GetComponent<Engine::Text>();
        EXPECT_EQ(grade->GetText(), DbLanguage::Get(DbGrade::Get(DbSkill::Get(id).Grade).NameId).Value);
        EXPECT_FLOAT_EQ(grade->GetColor().G, GradeColors::Of(DbSkill::Get(id).Grade).G) << id;
    }
    EXPECT_EQ(missing->TextOf(UI_Skill_Item::Texts::LevelText), "Lv.0");
    // The last line shows the skills left over and hides its other cards.
    inventory->List()->ScrollTo(inventory->List()->ItemCount() - 1);
    // Gives the list time to fill its rows for the new position before the cards are searched
    // again.
    Frames(2);
    // Uses the number of skills as the id of the last one, which holds while ids run from 1
    // without gaps.
    EXPECT_NE(Card(inventory, skills), nullptr);
    int shown = 0;
    for (const auto& [index, row] : inventory->List()->VisibleRows())
        if (index == inventory->List()->ItemCount() - 1)
            shown = static_cast<int>(row->GetComponentsInChildren<UI_Skill_Item>(false).size());
    // Taking one off before the remainder and adding it after keeps a full last line right: with 4
    // columns, 30 skills give 29 % 4 + 1 = 2, and 32 give 31 % 4 + 1 = 4 where a plain remainder
    // would give 0.
    EXPECT_EQ(shown, (skills - 1) % UI_SkillInventory::Columns + 1);
}

TEST_F(SkillDungeonScreensTest, GrowthAndAwakeningActOnlyWhenPossibleAndPaid) {
    struct Case {
        const char* what;
        bool have;
        int32_t growthToCap; // 0: one below the cap's level, else this many below
        int32_t copiesShort; // copies below the next awakening's need
        int64_t stonesShort; // stones below the need (negative: more than needed)
        int32_t awakening;
        bool growth, awaken;
    };
    // Apart from the first row, which meets both conditions exactly, each case breaks one thing.
    // "Not owned" has 1000 stones to spare and is still refused both; "a copy short" may grow but
    // not awaken; "at the growth cap" may awaken but not grow.
    const std::vector<Case> cases = {
        {"owned, paid", true, 5, 0, 0, 0, true, true},        {"not owned", false, 5, 0, -1000, 0, false, false},
        {"a stone short", true, 5, 0, 1, 0, false, false},    {"a copy short", true, 5, 1, -1000, 0, true, false},
        {"at the growth cap", true, 0, 0, 0, 0, false, true}, {"fully awakened", true, 5, 0, -1000, 5, true, false},
    };
    DbUserSkill& skill = DbUserSkill::Get(3);
    const SkillController& rules = SkillController::I();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Awakening is set first because the copies needed and the growth cap below both depend on
        // it.
        skill.Awakening.SetValue(c.awakening);
        // A fully awakened skill has no next awakening, so the number of copies for it is not
        // asked.
        const int32_t copies = c.awakening < SkillController::MaxAwakening ? rules.GetAwakeningEquipCount(skill) : 0;
        skill.Count.SetValue(copies - c.copiesShort); // a first copy makes the skill owned: Have comes after
        skill.Have.SetValue(c.have);
        // growthToCap is taken off the cap of the current awakening: 5 leaves five growths to go,
        // 0 puts the skill right on the cap, where growing is refused.
        skill.Growth.SetValue(skill.Meta().AwakeningMeta().GetLevel(c.awakening) - c.growthToCap);
        // Both prices are read once the skill is in its final state for the case, as they are
        // taken from the skill itself.
        const int64_t growthNeed = rules.GetGrowthStoneCount(skill);
        const int64_t awakeningNeed = rules.GetAwakeningStoneCount(skill);
        // The stones are passed as an argument, so the wallet plays no part: 0 short is exactly
        // the price and must be enough, 1 short must not.
        EXPECT_EQ(SkillScreenRules::ConditionGrowth(skill, growthNeed - c.stonesShort), c.growth);
        EXPECT_EQ(SkillScreenRules::ConditionAwakening(skill, awakeningNeed - c.stonesShort), c.awaken);
    }
}

TEST_F(SkillDungeonScreensTest, CardAndDetailTexts) {
    EXPECT_EQ(SkillScreenRules::LevelText(12), "Lv.12");
    EXPECT_EQ(SkillScreenRules::CountText(7), "7/5");
    // The fill is the count over 5, held between 0 and 1: 2 copies give 0.4, 9 stay at 1 and -1
    // stays at 0.
    const std::vector<std::pair<int32_t, float>> fills = {{-1, 0.0f}, {0, 0.0f}, {2, 0.4f}, {5, 1.0f}, {9, 1.0f}};
    for (auto [count, fill] : fills) EXPECT_FLOAT_EQ(SkillScreenRules::CountFill(count), fill) << count;
    EXPECT_EQ(SkillScreenRules::OwnValue(3, 2, 10), 23);
    // Skill 1's first awakening adds attack; its third unlocks a skill upgrade.
    const DbSkillAwakening& row = DbSkill::Get(1).AwakeningMeta();
    // These two checks guard the premise: the option's text is built one way for a stat and
    // another for a skill upgrade, and the test needs one of each. If the table changes, it stops
    // here and not at a confusing text mismatch.
    ASSERT_NE(row.GetOption(1), StatType::SkillSpecific);
    ASSERT_EQ(row.GetOption(3), StatType::SkillSpecific);
    EXPECT_EQ(SkillScreenRules::AwakeningLine(row, 1),
              "1★    " + StringMaker::GetAwakeningString(row.GetOption(1), row.GetValue(1)) + " (Growth cap " +
                  std::to_string(row.GetLevel(1)) + ")");
    EXPECT_EQ(SkillScreenRules::AwakeningOption(row, 3),
              StringMaker::GetSkillUpgradeAwakeningString(row.GetUpgrade(3), row.GetUpgradeValue(3)));
}

TEST_F(SkillDungeonScreensTest, ANotOwnedSkillOffersNoEquipAndKeepsBothBlocks) {
    // A large stock of both stones rules out a lack of them, leaving the missing ownership as the
    // reason for the blocks.
    CurrencyController::Data().SkillGrowthStone.SetValue(1'000'000);
    CurrencyController::Data().AwakeningStone.SetValue(1'000'000);
    auto* inventory = OpenInventory();
    inventory->OpenSkill(DbUserSkill::Get(4));
    auto* detail = Manager::UI().GetPopupUI<UI_Skill>();
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->Get<Engine::GameObject>(UI_Skill::Objects::EquipButton)->ActiveSelf());
    EXPECT_FALSE(detail->Get<Engine::GameObject>(UI_Skill::Objects::EquippedText)->ActiveSelf());
    EXPECT_TRUE(detail->Get<Engine::GameObject>(UI_Skill::Objects::GrowthBlock)->ActiveSelf());
    EXPECT_TRUE(detail->Get<Engine::GameObject>(UI_Skill::Objects::AwakeningBlock)->ActiveSelf());
    // The tap gets past the cover to the handler, so growth and stones staying as they were shows
    // that the action itself refuses.
    Tap(Named(detail->Owner(), "GrowthButton"));
    EXPECT_EQ(DbUserSkill::Get(4).Growth.Value(), 0);
    EXPECT_EQ(CurrencyController::Data().SkillGrowthStone.Value(), 1'000'000) << "nothing paid";
    // The grid lies hidden under the detail and comes back when it closes.
    EXPECT_FALSE(inventory->Get<Engine::GameObject>(UI_SkillInventory::Objects::SkillView)->ActiveSelf());
    detail->ClosePopupUI();
    EXPECT_TRUE(inventory->Get<Engine::GameObject>(UI_SkillInventory::Objects::SkillView)->ActiveSelf());
}

// Held, the grow button grows again and again until the stones run out; the block then covers it.
TEST_F(SkillDungeonScreensTest, HoldingGrowGrowsUntilTheStonesRunOut) {
    DbUserSkill& skill = Own(1);
    const SkillController& rules = SkillController::I();
    int64_t stones = 0;
    // The price depends on the current growth, so the skill is set to each of the levels 1 to 5 in
    // turn and the five prices are added up. That changes the skill, which is why its growth is
    // put back to 1 afterwards.
    for (int32_t g = 1; g < 6; ++g) {
        skill.Growth.SetValue(g);
        stones += rules.GetGrowthStoneCount(skill);
    }
    skill.Growth.SetValue(1);
    // Half of the first price is added so that something is left after five growths. It must stay
    // below the price at growth 6, or a sixth growth would go through.
    CurrencyController::Data().SkillGrowthStone.SetValue(stones + rules.GetGrowthStoneCount(skill) / 2);
    auto* inventory = OpenInventory();
    inventory->OpenSkill(skill);
    auto* detail = Manager::UI().GetPopupUI<UI_Skill>();
    auto* handler = Named(detail->Owner(), "GrowthButton")->GetComponent<UI_EventHandler>();
    ASSERT_NE(handler, nullptr);
    // The button is pressed and kept down for 180 single frames with no click sent, so the growths
    // come from the hold alone. The time must be long enough for all five repeats and then some,
    // to show that they stop.
    handler->OnPointerDown(UIPointerEvent{});
    for (int i = 0; i < 60 * 3; ++i) Frames(1);
    handler->OnPointerUp(UIPointerEvent{});
    EXPECT_EQ(skill.Growth.Value(), 6) << "five growths paid, the sixth unaffordable";
    // Growth is 6 by now, so this price is that of the next step: what is left in the wallet does
    // not cover it.
    EXPECT_LT(CurrencyController::Data().SkillGrowthStone.Value(), rules.GetGrowthStoneCount(skill));
    Frames(2);
    EXPECT_TRUE(detail->Get<Engine::GameObject>(UI_Skill::Objects::GrowthBlock)->ActiveSelf());
    EXPECT_EQ(detail->Get<Engine::Text>(UI_Skill::Texts::GrowthLevelText)->GetText(), "Lv.6");
}

// Awakening through the detail pays the stones and the copies, and lights the awakening lines up to
// the new level; the lines above stay in the disabled colour.
TEST_F(SkillDungeonScreensTest, AwakeningPaysAndLightsTheLinesUpToTheLevel) {
    // Forty copies are meant to be plenty for the first awakening, so that only the stones are set
    // tightly.
    DbUserSkill& skill = Own(2, 40);
    const SkillController& rules = SkillController::I();
    // Both prices are taken before the tap, because awakening moves the skill on to the next
    // step's prices.
    const int64_t stones = rules.GetAwakeningStoneCount(skill);
    const int32_t copies = rules.GetAwakeningEquipCount(skill);
    // Five stones over the price: finding exactly 5 afterwards shows that the right amount was
    // paid, once.
    CurrencyController::Data().AwakeningStone.SetValue(stones + 5);
    auto* inventory = OpenInventory();
    inventory->OpenSkill(skill);
    auto* detail = Manager::UI().GetPopupUI<UI_Skill>();
    const int32_t before = skill.Count.Value();
    Tap(Named(detail->Owner(), "AwakeningButton"));
    EXPECT_EQ(skill.Awakening.Value(), 1);
    EXPECT_EQ(skill.Count.Value(), before - copies);
    EXPECT_EQ(CurrencyController::Data().AwakeningStone.Value(), 5);
    struct Case {
        int32_t awakening;
        int32_t lit;
    };
    // The level is written straight into the record here, so no price is involved. Going from 1
    // down to 0 before 3 and 5 checks that lines go dark again as well as light up.
    for (const Case c : std::vector<Case>{{1, 1}, {0, 0}, {3, 3}, {5, 5}}) {
        skill.Awakening.SetValue(c.awakening);
        Frames(2);
        for (int32_t level = 1; level <= SkillController::MaxAwakening; ++level) {
            // Counts on from Awakening1Text, so level 3 is that entry plus 2. The awakening lines
            // must stay next to each other and in order in the enum.
            const auto text =
                static_cast<UI_Skill::Texts>(static_cast<int32_t>(UI_Skill::Texts::Awakening1Text) + level - 1);
            const Engine::Color color = detail->Get<Engine::Text>(text)->GetColor();
            const Engine::Color want = level <= c.lit ? Engine::Color{1, 1, 1, 1} : Define::DisableTextColor;
            EXPECT_FLOAT_EQ(color.G, want.G) << "awakening " << c.awakening << ", line " << level;
            EXPECT_FLOAT_EQ(color.B, want.B) << "awakening " << c.awakening << ", line " << level;
        }
        EXPECT_EQ(detail->Get<Engine::Text>(UI_Skill::Texts::AwakeningLevelText)->GetText(),
                  std::to_string(c.awakening) + "★");
    }
    // Fully awakened: the button no longer acts and its block covers it.
    const int64_t held = CurrencyController::Data().AwakeningStone.Value();
    Tap(Named(detail->Owner(), "AwakeningButton"));
    EXPECT_EQ(skill.Awakening.Value(), 5);
    EXPECT_EQ(CurrencyController::Data().AwakeningStone.Value(), held);
    EXPECT_TRUE(detail->Get<Engine::GameObject>(UI_Skill::Objects::AwakeningBlock)->ActiveSelf());
}

// With every slot taken, equipping opens the replacement panel; the slot picked takes the skill and
// the grid's equipped marks move at once.
TEST_F(SkillDungeonScreensTest, AFullSlotRowOpensTheReplacementPanelAndThePickedSlotTakesTheSkill) {
    for (int32_t id = 1; id <= 5; ++id) Own(id);
    // Slot 0 gets skill 1, slot 1 skill 2 and so on, which leaves skill 5 owned but without a
    // place.
    for (int32_t slot = 0; slot < 4; ++slot) EquipController::Data().Skills.SetValue(slot, slot + 1);
    auto* inventory = OpenInventory();
    EXPECT_FALSE(inventory->EquipSkill()->IsOpen());
    inventory->OpenSkill(DbUserSkill::Get(5));
    auto* detail = Manager::UI().GetPopupUI<UI_Skill>();
    // The panel belongs to the inventory and not to the detail, so the detail has to reach the
    // inventory it was opened from.
    Tap(detail->Get<Engine::GameObject>(UI_Skill::Objects::EquipButton));
    EXPECT_TRUE(inventory->EquipSkill()->IsOpen());
    EXPECT_EQ(Slots(), (std::vector<int32_t>{1, 2, 3, 4})) << "nothing replaced before a slot is picked";
    // The number in the name counts from 0: ChangeWithSkill2 replaces the third slot, so 1, 2, 3,
    // 4 becomes 1, 2, 5, 4.
    Tap(inventory->EquipSkill()->Get<Engine::GameObject>(UI_EquipSkill::Objects::ChangeWithSkill2));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{1, 2, 5, 4}));
    EXPECT_FALSE(inventory->EquipSkill()->IsOpen());
    Frames(2);
    EXPECT_TRUE(detail->Get<Engine::GameObject>(UI_Skill::Objects::EquippedText)->ActiveSelf());
    EXPECT_FALSE(detail->Get<Engine::GameObject>(UI_Skill::Objects::EquipButton)->ActiveSelf());
    // The grid is inactive while the detail is open, and Card returns active cards only, so the
    // detail must be closed before the marks are read.
    detail->ClosePopupUI();
    Frames(2);
    // Skill 5 gains the mark, the replaced skill 3 loses it, and skill 4 shows that the other
    // slots are left alone.
    EXPECT_TRUE(Card(inventory, 5)->Shows(UI_Skill_Item::Objects::Equip));
    EXPECT_FALSE(Card(inventory, 3)->Shows(UI_Skill_Item::Objects::Equip));
    EXPECT_TRUE(Card(inventory, 4)->Shows(UI_Skill_Item::Objects::Equip));
}

TEST_F(SkillDungeonScreensTest, AFreeSlotTakesTheSkillWithoutThePanel) {
    Own(6);
    // One slot is taken and three are empty, so the new skill must land in the first free one,
    // slot 1, and leave skill 1 in place.
    EquipController::Data().Skills.SetValue(0, 1);
    auto* inventory = OpenInventory();
    inventory->OpenSkill(DbUserSkill::Get(6));
    Tap(Manager::UI().GetPopupUI<UI_Skill>()->Get<Engine::GameObject>(UI_Skill::Objects::EquipButton));
    EXPECT_EQ(Slots(), (std::vector<int32_t>{1, 6, -1, -1}));
    EXPECT_FALSE(inventory->EquipSkill()->IsOpen());
}

TEST_F(SkillDungeonScreensTest, OpeningANewSkillClearsItsDotAndPagingKeepsTheInventory) {
    // Each skill has its part: 1 is opened from the grid, 2 is reached by paging, and 3 is never
    // shown, so its dot has to remain to the end.
    Own(1);
    Own(2);
    Own(3);
    // The badges are indexed from 0 while skill ids start at 1, so At(0) belongs to skill 1 and
    // At(1) to skill 2.
    auto& badges = BadgeController::Data().Skills;
    ASSERT_TRUE(badges.At(0).Value()) << "a skill acquired in this run is new";
    auto* inventory = OpenInventory();
    EXPECT_TRUE(Card(inventory, 1)->Shows(UI_Skill_Item::Objects::Badge));
    // Invokes the Button's own OnClick, the event a tap on the card ends in, without a press
    // before it.
    Named(Card(inventory, 1)->Owner(), "SkillButton")->GetComponent<Engine::Button>()->OnClick.Invoke();
    auto* detail = Manager::UI().GetPopupUI<UI_Skill>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->Skill()->Id(), 1);
    EXPECT_FALSE(badges.At(0).Value());
    EXPECT_TRUE(badges.At(1).Value()) << "only the skill shown";
    // Skill 1 starts its chain: no way back, a way on.
    EXPECT_FALSE(detail->Get<Engine::GameObject>(UI_Skill::Objects::PrevSkillButton)->ActiveSelf());
    EXPECT_TRUE(detail->Get<Engine::GameObject>(UI_Skill::Objects::NextSkillButton)->ActiveSelf());
    Tap(detail->Get<Engine::GameObject>(UI_Skill::Objects::NextSkillButton));
    // The checks that follow name skill 2 outright, so they hold as long as skill 1's NextSkill is
    // 2.
    EXPECT_EQ(detail->Skill()->Id(), DbSkill::Get(1).NextSkill);
    EXPECT_EQ(detail->Inventory(), inventory) << "paging keeps the inventory for a later equip";
    EXPECT_FALSE(badges.At(1).Value()) << "paging onto a new skill shows it too";
    EXPECT_EQ(detail->Get<Engine::Text>(UI_Skill::Texts::NameText)->GetText(),
              DbLanguage::Get(DbSkill::Get(2).NameId).Value);
    Tap(detail->Get<Engine::GameObject>(UI_Skill::Objects::PrevSkillButton));
    EXPECT_EQ(detail->Skill()->Id(), 1);
    detail->ClosePopupUI();
    Frames(2);
    EXPECT_FALSE(Card(inventory, 1)->Shows(UI_Skill_Item::Objects::Badge)) << "the grid's dot goes too";
    EXPECT_TRUE(Card(inventory, 3)->Shows(UI_Skill_Item::Objects::Badge));
}

// A long press on a card previews the next level and awakening; the release hides it and opens nothing.
TEST_F(SkillDungeonScreensTest, ALongPressPreviewsTheNextLevelAndAwakeningWithoutOpening) {
    DbUserSkill& skill = Own(1);
    auto* inventory = OpenInventory();
    Engine::GameObject* button = Named(Card(inventory, 1)->Owner(), "SkillButton");
    auto* press = button->GetComponent<CardPress>();
    ASSERT_NE(press, nullptr);
    Engine::PointerEventData e{};
    press->OnPointerDown(e);
    press->OnLongPress(e);
    EXPECT_TRUE(inventory->PreviewShown());
    const std::string shown = inventory->PreviewText();
    EXPECT_NE(shown.find("Next level: Lv.2"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Next awakening: 1★"), std::string::npos) << shown;
    EXPECT_EQ(shown,
              SkillScreenRules::NextLevelPreview(skill) + "\n" + SkillScreenRules::NextAwakeningPreview(skill) + "\n");
    press->OnPointerUp(e);
    button->GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(Manager::UI().GetPopupUI<UI_Skill>(), nullptr) << "the release of a long press is no tap";
    EXPECT_TRUE(inventory->PreviewShown()) << "it stays to be read once the finger is off the card";
    Tap(Named(inventory->Owner(), "Preview"));
    EXPECT_FALSE(inventory->PreviewShown());
    // A plain tap afterwards opens the skill.
    press->OnPointerDown(e);
    button->GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_NE(Manager::UI().GetPopupUI<UI_Skill>(), nullptr);
}

// Takes one skill through the stages in order: not owned, at the first growth cap, fully awakened,
// and at the last cap. Each step builds on the state the one before it left.
TEST_F(SkillDungeonScreensTest, PreviewTextsAtEachStage) {
    DbUserSkill& skill = DbUserSkill::Get(1);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with this sentence; what follows it is left open.
    EXPECT_EQ(SkillScreenRules::NextLevelPreview(skill).rfind(DbLanguage::Get(SkillScreenRules::FirstCopyId).Value, 0),
              0u)
        << "not owned: what the first copy gives";
    Own(1);
    // This is the cap of awakening 0, which an awakening can still raise, so the text differs from
    // the one at the final cap further down.
    skill.Growth.SetValue(skill.Meta().AwakeningMeta().GetLevel(0));
    EXPECT_EQ(SkillScreenRules::NextLevelPreview(skill), DbLanguage::Get(SkillScreenRules::AtCapId).Value);
    skill.Awakening.SetValue(SkillController::MaxAwakening);
    EXPECT_EQ(SkillScreenRules::NextAwakeningPreview(skill), DbLanguage::Get(SkillScreenRules::FullyAwakenedId).Value);
    // The cap that goes with the highest awakening cannot be raised any more, so the preview
    // speaks of the maximum level and not of a cap.
    skill.Growth.SetValue(skill.Meta().AwakeningMeta().GetLevel(SkillController::MaxAwakening));
    EXPECT_EQ(SkillScreenRules::NextLevelPreview(skill), DbLanguage::Get(SkillScreenRules::MaxLevelId).Value);
}

// Opened from the bottom bar, the grid and the dungeon entrance hand the bar its buttons back when
// they close, whichever close button closed them.
TEST_F(SkillDungeonScreensTest, ClosingTheGridOrTheDungeonEndsTheBottomBarsInnerPopup) {
    // The bar and PopupOpeners open screens without naming their class here, so the screens are
    // registered before either is used.
    RegisterScreens();
    auto* bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
    Frames(2);
    bottom->OnButtonClicked(UI_MainBottom::Buttons::SkillButton, nullptr);
    auto* inventory = Manager::UI().GetPopupUI<UI_SkillInventory>();
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(bottom->CurOpened().has_value());
    Frames(1);
    // Three ways of closing are tried in turn: the popup's own button here, ClosePopupUI on the
    // popup next, and the UI manager closing the top popup at the end. Each must leave CurOpened
    // empty.
    Tap(Named(inventory->Owner(), "CloseButton"));
    EXPECT_EQ(Manager::UI().PopupCount(), 0);
    EXPECT_FALSE(bottom->CurOpened().has_value());
    bottom->OnButtonClicked(UI_MainBottom::Buttons::SkillButton, nullptr);
    ASSERT_TRUE(bottom->CurOpened().has_value());
    Manager::UI().GetPopupUI<UI_SkillInventory>()->ClosePopupUI();
    EXPECT_FALSE(bottom->CurOpened().has_value());
    // The dungeon entrance does the same: closed over the grid, it ends the bar's state too.
    bottom->OnButtonClicked(UI_MainBottom::Buttons::SkillButton, nullptr);
    ASSERT_TRUE(bottom->CurOpened().has_value());
    // The dungeon opens on top of the grid, making two popups. Closing the top one leaves the
    // grid, yet the bar's state must end all the same.
    PopupOpeners::Show("UI_Dungeon");
    Frames(1);
    ASSERT_NE(Manager::UI().GetPopupUI<UI_Dungeon>(), nullptr);
    Manager::UI().ClosePopupUI();
    EXPECT_EQ(Manager::UI().PopupCount(), 1) << "the grid stays";
    EXPECT_FALSE(bottom->CurOpened().has_value());
}

// ---- dungeons ------------------------------------------------------------------------------

TEST_F(SkillDungeonScreensTest, StagesAreOpenUpToTheRecordAndClearedBelowIt) {
    struct Case {
        int32_t stage, record;
        bool open, cleared;
    };
    // The record is the stage to beat next. With record 5, stages 1 to 4 are open and cleared, 5
    // is open only, and 6 is locked. Record 31 means that stage 30 is cleared, and stage 0 is
    // neither open nor cleared.
    const std::vector<Case> cases = {
        {1, 1, true, false}, {1, 5, true, true},   {3, 5, true, true},   {4, 5, true, true},
        {5, 5, true, false}, {6, 5, false, false}, {30, 31, true, true}, {0, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stage) + " of " + std::to_string(c.record));
        EXPECT_EQ(DungeonScreenRules::IsOpen(c.stage, c.record), c.open);
        EXPECT_EQ(DungeonScreenRules::IsCleared(c.stage, c.record), c.cleared);
    }
    // The opening stage is the record held between 1 and the number of stages: with 30 stages,
    // record 0 gives 1 and record 31 gives 30.
    const std::vector<std::pair<int32_t, int32_t>> opening = {{0, 1}, {1, 1}, {5, 5}, {30, 30}, {31, 30}, {99, 30}};
    for (auto [record, stage] : opening) EXPECT_EQ(DungeonScreenRules::OpeningStage(record, 30), stage) << record;
    // The count is shown as it is, even above the 10 behind the slash.
    EXPECT_EQ(DungeonScreenRules::TicketText(12), "12/10");
    EXPECT_EQ(DungeonScreenRules::TicketText(0), "0/10");
    EXPECT_EQ(DungeonScreenRules::TitleId(DT::AwakeningStone), 1205);
    EXPECT_EQ(DungeonScreenRules::TitleId(DT::SkillGrowthStone), 1204);
}

TEST_F(SkillDungeonScreensTest, TheEntranceShowsBothTicketsAndFollowsThem) {
    // The two counts differ, so a mix-up of the two texts would be noticed.
    CurrencyController::Data().AwakeningDungeonTicket.SetValue(12);
    CurrencyController::Data().SkillGrowthDungeonTicket.SetValue(3);
    auto* dungeon = Manager::UI().ShowPopupUI<UI_Dungeon>();
    Frames(1);
    EXPECT_EQ(dungeon->Get<Engine::Text>(UI_Dungeon::Texts::AwakeningTicketCountText)->GetText(), "12/10");
    EXPECT_EQ(dungeon->Get<Engine::Text>(UI_Dungeon::Texts::SkillGrowthTicketCountText)->GetText(), "3/10");
    // Changed while the screen is open: the text has to follow the record without the popup being
    // opened again.
    CurrencyController::Data().SkillGrowthDungeonTicket.SetValue(2);
    Frames(2);
    EXPECT_EQ(dungeon->Get<Engine::Text>(UI_Dungeon::Texts::SkillGrowthTicketCountText)->GetText(), "2/10");
    Tap(Named(dungeon->Owner(), "SkillGrowthStoneEntranceButton"));
    // The chooser must carry the type of the button tapped; its title and ticket count below are
    // those of the same dungeon.
    auto* stages = Manager::UI().GetPopupUI<UI_DungeonStage>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->DungeonType(), DT::SkillGrowthStone);
    EXPECT_EQ(stages->Get<Engine::Text>(UI_DungeonStage::Texts::TicketCountText)->GetText(), "2/10");
    EXPECT_EQ(stages->Get<Engine::Text>(UI_DungeonStage::Texts::TitleText)->GetText(), DbLanguage::Get(1204).Value);
}

// Record 5: stage 5 is chosen and cannot be swept; stage 3 can, for its stones only.
TEST_F(SkillDungeonScreensTest, ChoosingAClearedStageOffersASweepThatPaysItsStonesForOneTicket) {
    LevelController::Data().AwakeningStoneDungeonStage.SetValue(5);
    // Two tickets let the sweep take one and leave one, so a double charge would show.
    CurrencyController::Data().AwakeningDungeonTicket.SetValue(2);
    CurrencyController::Data().AwakeningStone.SetValue(0);
    auto* stages = Manager::UI().ShowPopupUI<UI_DungeonStage>();
    // The popup is opened without a dungeon; this call tells it which one, and the record then
    // decides the stage it starts on.
    stages->SetDungeonType(DT::AwakeningStone);
    Frames(12); // the list glides to the chosen line in a tenth of a second
    EXPECT_EQ(stages->CurStage, 5);
    EXPECT_FALSE(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::ClearButton)->ActiveSelf());
    EXPECT_NE(stages->Get<Engine::Text>(UI_DungeonStage::Texts::FirstClearRewardText)->GetText(), "");
    EXPECT_FALSE(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::EnterBlock)->ActiveSelf());
    // Back to the top, so that the lines of stages 3, 5 and 6 are in view together.
    stages->List()->ScrollTo(0);
    Frames(2);
    std::map<int32_t, UI_DungeonStage_Item*> lines;
    for (const auto& [index, row] : stages->List()->VisibleRows())
        if (auto* line = row->GetComponent<UI_DungeonStage_Item>()) lines[line->Stage()] = line;
    // Checked with contains before any use, because operator[] on a map would quietly add a null
    // line for a missing stage.
    ASSERT_TRUE(lines.contains(3) && lines.contains(5) && lines.contains(6));
    EXPECT_TRUE(lines[5]->Selected());
    EXPECT_FALSE(lines[5]->Locked());
    EXPECT_TRUE(lines[6]->Locked());
    // A locked line does not act.
    Tap(Named(lines[6]->Owner(), "EnterButton"));
    EXPECT_EQ(stages->CurStage, 5);
    // The button on a line only chooses its stage; no dungeon is entered and no ticket is spent by
    // it.
    Tap(Named(lines[3]->Owner(), "EnterButton"));
    EXPECT_EQ(stages->CurStage, 3);
    EXPECT_TRUE(lines[3]->Selected());
    EXPECT_FALSE(lines[5]->Selected()) << "one marker at a time";
    EXPECT_TRUE(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::ClearButton)->ActiveSelf());
    EXPECT_EQ(stages->Get<Engine::Text>(UI_DungeonStage::Texts::FirstClearRewardText)->GetText(), "");
    // The expected amount comes from the reward row of stage 3, so a new balance in the table
    // needs no change here.
    const int64_t stones = DbAwakeningDungeonReward::Get(3).AwakeningStone;
    EXPECT_EQ(stages->Get<Engine::Text>(UI_DungeonStage::Texts::RewardText)->GetText(),
              DbLanguage::Get(DbCurrency::Get(CurrencyType::AwakeningStone).NameId).Value + " <color=#FFBD39>" +
                  std::to_string(stones) + "</color>");
    // Remembered before the sweep to show that the sweep pays the stones and no Dia.
    const int64_t dia = CurrencyController::Data().Dia.Value();
    Tap(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::ClearButton));
    EXPECT_EQ(CurrencyController::Data().AwakeningDungeonTicket.Value(), 1);
    EXPECT_EQ(CurrencyController::Data().AwakeningStone.Value(), stones);
    EXPECT_EQ(CurrencyController::Data().Dia.Value(), dia) << "no first-clear reward";
    EXPECT_EQ(LevelController::Data().AwakeningStoneDungeonStage.Value(), 5) << "the record stays";
    EXPECT_EQ(Manager::UI().GetPopupUI<UI_DungeonStage>(), stages) << "the chooser stays open";
}

TEST_F(SkillDungeonScreensTest, WithoutTicketsTheBlocksShowAndNothingIsSpent) {
    LevelController::Data().SkillGrowthStoneDungeonStage.SetValue(4);
    CurrencyController::Data().SkillGrowthDungeonTicket.SetValue(0);
    CurrencyController::Data().SkillGrowthStone.SetValue(0);
    auto* stages = Manager::UI().ShowPopupUI<UI_DungeonStage>();
    stages->SetDungeonType(DT::SkillGrowthStone);
    Frames(2);
    // Stage 2 lies below the record of 4, so it is cleared and may be swept. The missing ticket is
    // then the only thing in the way of both buttons.
    stages->SetStage(2, nullptr);
    EXPECT_TRUE(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::EnterBlock)->ActiveSelf());
    EXPECT_TRUE(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::ClearBlock)->ActiveSelf());
    Tap(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::ClearButton));
    // Looks among the chooser's own children by path. Each stage line has an "EnterButton" too,
    // and a search through the whole tree could return one of those.
    ASSERT_NE(stages->Owner()->GetTransform()->Find("EnterButton"), nullptr);
    Tap(stages->Owner()->GetTransform()->Find("EnterButton")->Owner());
    EXPECT_EQ(CurrencyController::Data().SkillGrowthStone.Value(), 0);
    EXPECT_EQ(Manager::UI().GetPopupUI<UI_DungeonStage>(), stages) << "entering needs a ticket";
    // The sweep rule itself refuses a stage not cleared yet, ticket or not.
    CurrencyController::Data().SkillGrowthDungeonTicket.SetValue(1);
    EXPECT_FALSE(DungeonScreenRules::Sweep(DT::SkillGrowthStone, 4).has_value());
    EXPECT_EQ(CurrencyController::Data().SkillGrowthDungeonTicket.Value(), 1);
    // Stage 1 is below the record, so the sweep goes through, reports the stones paid and takes
    // the ticket, from 1 to 0.
    const auto swept = DungeonScreenRules::Sweep(DT::SkillGrowthStone, 1);
    ASSERT_TRUE(swept.has_value());
    EXPECT_EQ(swept->Count, DbSkillGrowthDungeonReward::Get(1).SkillGrowthStone);
    EXPECT_EQ(CurrencyController::Data().SkillGrowthDungeonTicket.Value(), 0);
}

// The chooser glides to the record's line in a tenth of a second rather than jumping there.
TEST_F(SkillDungeonScreensTest, TheChooserGlidesToTheRecordsLine) {
    // Stages start at 1 and list rows at 0, so the line of stage 20 has index 19, the number used
    // in the checks below.
    LevelController::Data().AwakeningStoneDungeonStage.SetValue(20);
    auto* stages = Manager::UI().ShowPopupUI<UI_DungeonStage>();
    stages->SetDungeonType(DT::AwakeningStone);
    Frames(2);
    // Sampled after two frames, in the middle of the movement. A first row of 0 would mean that
    // nothing moved yet, and 19 or more that the list jumped.
    const auto early = stages->List()->VisibleRange();
    EXPECT_GT(early.first, 0) << "on its way";
    EXPECT_LT(early.first, 19) << "not there yet";
    // Twelve frames in all since the dungeon was set, enough for the glide to end. The target only
    // has to lie within the visible range, not at its top.
    Frames(10);
    const auto settled = stages->List()->VisibleRange();
    EXPECT_LE(settled.first, 19);
    EXPECT_GE(settled.second, 19);
    // Stays false when the line of stage 20 is not among the visible rows, so the check covers
    // both being in view and being marked.
    bool selectedInSight = false;
    for (const auto& [index, row] : stages->List()->VisibleRows())
        if (auto* line = row->GetComponent<UI_DungeonStage_Item>(); line && line->Stage() == 20)
            selectedInSight = line->Selected();
    EXPECT_TRUE(selectedInSight);
}

// Every stage cleared: the record is past the table, and the chooser opens on the last stage.
TEST_F(SkillDungeonScreensTest, AFullyClearedDungeonOpensOnItsLastStage) {
    const int32_t last = DungeonScreenRules::StageCount(DT::AwakeningStone);
    // The record is the stage to beat next, so one past the last stage means that all are cleared.
    // With 30 stages it is 31, and the chooser must come back to 30.
    LevelController::Data().AwakeningStoneDungeonStage.SetValue(last + 1);
    auto* stages = Manager::UI().ShowPopupUI<UI_DungeonStage>();
    stages->SetDungeonType(DT::AwakeningStone);
    Frames(2);
    EXPECT_EQ(stages->CurStage, last);
    // Below the record, the last stage counts as cleared, so its sweep is offered.
    EXPECT_TRUE(stages->Get<Engine::GameObject>(UI_DungeonStage::Objects::ClearButton)->ActiveSelf());
}

} // namespace
