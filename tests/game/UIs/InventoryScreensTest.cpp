#include "game/ShippedResourcesFixture.h"

#include "Controller/ControllerRegistry.h"
#include "Data/DbDefinition/DbGrade.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Inventory/UI_Accessory.h"
#include "UIs/Inventory/UI_Accessory_Item.h"
#include "UIs/Inventory/UI_Inventory.h"
#include "UIs/Inventory/UI_Weapon.h"
#include "UIs/Inventory/UI_Weapon_Item.h"
#include "Utils/GameLanguages.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Resources/Resources.h"
#include "engine/Text/Font.h"
#include "engine/UI/Button.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/RecyclingList.h"
#include "engine/UI/Text.h"

#include <string>
#include <vector>

// The inventory screens from their shipped templates over the shipped tables and a new player's
// records, with the real item, currency, equipment and badge rules underneath.
namespace {

class InventoryScreensTest : public ShippedResourcesTest {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        DbLanguage::SetFileNameByLanguage(Define::Language::English);
        StaticTables::LoadAll();
        DbUserSetting::Set();
        PlayerData::LoadNewPlayer();
        WeaponController::I().Init();
        AccessoryController::I().Init();
        BadgeController::I();
    }
    void TearDown() override {
        ControllerRegistry::ResetForTests();
        ShippedResourcesTest::TearDown();
    }

    // Runs two frames before returning, so callers find the grid built and can look up cards at
    // once.
    UI_Inventory* OpenInventory() {
        auto* inventory = Manager::UI().ShowPopupUI<UI_Inventory>();
        Frames(2);
        return inventory;
    }
    // Opens the details through the inventory, as a card does, and then asks the UI manager for
    // the popup. The returned pointer is good until that popup closes; tests that open another
    // item take the new one.
    UI_Weapon* OpenWeapon(UI_Inventory* inventory, int32_t id) {
        inventory->OpenWeapon(DbUserWeapon::Get(id));
        Frames(2);
        return Manager::UI().GetPopupUI<UI_Weapon>();
    }
    // Count has to be written first: the first copy sets growth to 1 and would overwrite a growth
    // written earlier. Give(3, 1, 10) therefore ends at growth 10. Values replace what was there
    // and are not added to it.
    static void Give(int32_t id, int32_t count, int32_t growth = 1, int32_t awakening = 0) {
        DbUserWeapon& w = DbUserWeapon::Get(id);
        w.Count.SetValue(count); // the first copy makes it owned at growth 1
        w.Growth.SetValue(growth);
        w.Awakening.SetValue(awakening);
    }
    // Sets the two amounts a weapon spends, replacing what was held. Accessory growth stones are a
    // separate currency and are not touched here.
    static void Stones(int64_t growth, int64_t awakening) {
        CurrencyController::Data().WeaponGrowthStone.SetValue(growth);
        CurrencyController::Data().AwakeningStone.SetValue(awakening);
    }
    // Reads the object's own active flag, which says nothing about its parents. An object that is
    // not bound counts as not shown.
    static bool Shown(UI_Weapon* w, UI_Weapon::Objects o) {
        auto* obj = w->Get<Engine::GameObject>(o);
        return obj && obj->ActiveSelf();
    }
    static std::string Text(UI_Weapon* w, UI_Weapon::Texts t) { return w->Get<Engine::Text>(t)->GetText(); }
    // The card of the item in sight in a grid, or null.
    template <class Item>
    static Item* Card(Engine::RecyclingList* list, int32_t id) {
        // Searches the rows the list has in sight, so an item scrolled away gives null even though
        // the table has it. Cards without an item are skipped. Rows are recycled: after scrolling,
        // a card found earlier may show another item and should be looked up again.
        for (const auto& [index, row] : list->VisibleRows())
            for (Item* card : row->template GetComponentsInChildren<Item>(false))
                if (card->Item() && card->Item()->Id() == id) return card;
        return nullptr;
    }
    // Sends only the pointer down, which leaves the button held until Release or a pointer up; the
    // holding test lets time pass in between.
    static void Press(Engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        auto* handler = obj->GetComponent<UI_EventHandler>();
        ASSERT_NE(handler, nullptr) << obj->Name();
        handler->OnPointerDown(UIPointerEvent{});
    }
    // Sends up and then click, the order in which a real tap ends. Needs an object that has the
    // event handler, which Press checks beforehand.
    static void Release(Engine::GameObject* obj) {
        auto* handler = obj->GetComponent<UI_EventHandler>();
        handler->OnPointerUp(UIPointerEvent{});
        handler->OnPointerClick(UIPointerEvent{});
    }
    static void Tap(Engine::GameObject* obj) {
        Press(obj);
        Release(obj);
    }
    static Engine::GameObject* Find(UI_Popup* popup, const char* name) {
        return Util::FindChild(popup->Owner(), name, true);
    }
    // Counts a frame as a sixtieth of a second, so 0.45 becomes 27 frames. The small tolerance
    // keeps the rounding error of the repeated addition from running one frame too many.
    void Seconds(double s) {
        for (double t = 0; t < s - 1e-9; t += 1.0 / 60.0) Frames(1);
    }
};

// Every element the inventory screens bind by name is in their templates, with its kind.
TEST_F(InventoryScreensTest, TheTemplatesHoldEverythingTheScreensBind) {
    UI_Inventory* inventory = OpenInventory();
    EXPECT_EQ(inventory->MissingBindings(), std::vector<std::string>{});
    auto cards = inventory->Owner()->GetComponentsInChildren<UI_Weapon_Item>(false);
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards.front()->MissingBindings(), std::vector<std::string>{});
    UI_Weapon* weapon = OpenWeapon(inventory, 1);
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->MissingBindings(), std::vector<std::string>{});
    // The detail popup is closed before the tab changes, so the accessory half starts from the
    // plain inventory.
    Manager::UI().ClosePopupUI();
    inventory->OnTabClicked(UI_Inventory::TabButtons::AccessoryTab);
    Frames(2);
    auto accessoryCards = inventory->Owner()->GetComponentsInChildren<UI_Accessory_Item>(false);
    ASSERT_FALSE(accessoryCards.empty());
    EXPECT_EQ(accessoryCards.front()->MissingBindings(), std::vector<std::string>{});
    inventory->OpenAccessory(DbUserAccessory::Get(1));
    Frames(1);
    auto* accessory = Manager::UI().GetPopupUI<UI_Accessory>();
    ASSERT_NE(accessory, nullptr);
    EXPECT_EQ(accessory->MissingBindings(), std::vector<std::string>{});
}

// The merge, growth and awakening buttons of the detail popup: allowed exactly when their rule
// and the stones held allow, with the block over each shown exactly when it is not.
TEST_F(InventoryScreensTest, TheDetailBlocksFollowTheConditions) {
    // The number of records doubles as the highest id, which holds because weapon ids run from 1
    // without gaps.
    const int32_t last = DbUserWeapon::EntityCount();
    // One row of the rule table: the state to set up, then what the popup should allow. merge says
    // whether merging is allowed now, mergeShown whether the item can be merged at all; with four
    // copies the button is shown but blocked, on the last items it is hidden.
    struct Case {
        const char* what;
        int32_t id, count, growth, awakening;
        int64_t growthStones, awakeningStones;
        bool merge, growthOk, awakeningOk, mergeShown;
        const char* countText;
    };
    const int64_t lots = 1'000'000'000;
    // Each row fails or passes for one reason. Five copies make a merge, so 7 passes and 4 does
    // not. The last two items refuse to merge even with 9 copies. Growth 10 is the cap at
    // awakening 0, so plenty of stones do not help. At growth 100 and awakening 7 both are at
    // their end, and only merging is left.
    const std::vector<Case> cases = {
        {"seven copies merge", 3, 7, 1, 0, 0, 0, true, false, false, true, "7/5"},
        {"four copies do not", 3, 4, 1, 0, lots, lots, false, true, true, true, "4/5"},
        {"stones one short of growth", 3, 1, 1, 0, 2, lots, false, false, false, true, "1/5"},
        {"the one before the last", last - 1, 9, 1, 0, 0, 0, false, false, false, false, "9/5"},
        {"the last", last, 9, 1, 0, 0, 0, false, false, false, false, "9/5"},
        {"at the growth cap", 3, 1, 10, 0, lots, 0, false, false, false, true, "1/5"},
        {"fully awakened", 5, 30, 100, 7, lots, lots, true, false, false, true, "30/5"},
    };
    UI_Inventory* inventory = OpenInventory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record and the stones are set before the popup opens, so what is checked is the
        // popup's first display and not a later refresh.
        Give(c.id, c.count, c.growth, c.awakening);
        Stones(c.growthStones, c.awakeningStones);
        // The price comes from the tables, so this row's own amounts are replaced here by one
        // stone less than the price. Awakening stones become 0 as well, which is why the row
        // expects awakening to be refused. Give has to run first, since the price is asked for the
        // record as it now stands.
        if (std::string(c.what) == "stones one short of growth")
            Stones(WeaponController::I().GetGrowthStoneCount(DbUserWeapon::Get(c.id)) - 1, 0);
        UI_Weapon* w = OpenWeapon(inventory, c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->ConditionMerge(), c.merge);
        EXPECT_EQ(w->ConditionGrowth(), c.growthOk);
        EXPECT_EQ(w->ConditionAwakening(), c.awakeningOk);
        EXPECT_EQ(Shown(w, UI_Weapon::Objects::MergeBlock), !c.merge);
        EXPECT_EQ(Shown(w, UI_Weapon::Objects::GrowthBlock), !c.growthOk);
        EXPECT_EQ(Shown(w, UI_Weapon::Objects::AwakeningBlock), !c.awakeningOk);
        EXPECT_EQ(Shown(w, UI_Weapon::Objects::MergeButton), c.mergeShown);
        EXPECT_EQ(Shown(w, UI_Weapon::Objects::MergeCountText), c.mergeShown);
        EXPECT_EQ(Text(w, UI_Weapon::Texts::MergeCountText), c.countText);
        Manager::UI().ClosePopupUI();
        Frames(1);
    }
    // Past the last awakening there is no next price: the popup says so instead of failing.
    Give(5, 30, 100, 7);
    // The same state as the last case, opened again to read the texts that take the place of a
    // price.
    UI_Weapon* w = OpenWeapon(inventory, 5);
    EXPECT_EQ(Text(w, UI_Weapon::Texts::AwakeningStoneCountText), DbLanguage::Get(111).Value);
    EXPECT_EQ(Text(w, UI_Weapon::Texts::AwakeningLevelText), "7" + DbLanguage::Get(205).Value);
}

// Each action pays, calls the rule, and the grid's card shows the change on the next frame.
TEST_F(InventoryScreensTest, MergeGrowthAwakeningAndEquipFromThePopupShowInTheGridAtOnce) {
    UI_Inventory* inventory = OpenInventory();
    Give(2, 8, 1, 0);
    // The three prices are read before the first tap, while the item is at growth 1 and awakening
    // 0, because growing and awakening change the record they are computed from. The surplus of 5
    // and 7 stones differs on purpose in the checks below: each remainder shows that its own
    // currency paid exactly its price.
    const int64_t growthCost = WeaponController::I().GetGrowthStoneCount(DbUserWeapon::Get(2));
    const int64_t awakeningCost = WeaponController::I().GetAwakeningStoneCount(DbUserWeapon::Get(2));
    const int32_t copies = WeaponController::I().GetAwakeningEquipCount(DbUserWeapon::Get(2));
    Stones(growthCost + 5, awakeningCost + 7);
    UI_Weapon* w = OpenWeapon(inventory, 2);

    // Eight copies hold one full set of five: 8 - 5 leaves 3 here, and the next item gains 1.
    Tap(Find(w, "MergeButton"));
    EXPECT_EQ(DbUserWeapon::Get(2).Count.Value(), 3);
    EXPECT_EQ(DbUserWeapon::Get(3).Count.Value(), 1);
    EXPECT_TRUE(DbUserWeapon::Get(3).Have.Value()) << "the merge made the next item owned";

    Tap(Find(w, "GrowthButton"));
    EXPECT_EQ(DbUserWeapon::Get(2).Growth.Value(), 2);
    EXPECT_EQ(CurrencyController::Data().WeaponGrowthStone.Value(), 5);

    // Awakening also uses up copies, and the merge has left 3. If the table ever asked for more,
    // the tap below would be refused, so the test stops here with a clear cause.
    ASSERT_LE(copies, 3);
    Tap(Find(w, "AwakeningButton"));
    EXPECT_EQ(DbUserWeapon::Get(2).Awakening.Value(), 1);
    EXPECT_EQ(DbUserWeapon::Get(2).Count.Value(), 3 - copies);
    EXPECT_EQ(CurrencyController::Data().AwakeningStone.Value(), 7);

    Tap(Find(w, "EquipButton"));
    EXPECT_EQ(EquipController::Data().Weapon.Value(), 2);
    // The slot is already filled at this point; the frame is for the popup, whose button and text
    // are checked next.
    Frames(1);
    EXPECT_FALSE(Shown(w, UI_Weapon::Objects::EquipButton));
    EXPECT_TRUE(Shown(w, UI_Weapon::Objects::EquippedText));

    // Back to the grid: the cards under the popup followed every change.
    Tap(Find(w, "BackButton"));
    Frames(1);
    EXPECT_TRUE(inventory->Get<Engine::GameObject>(UI_Inventory::Objects::WeaponView)->ActiveSelf());
    // These two pointers are used again after the next popup closes. That works because the list
    // is not scrolled in between and the grid is hidden under a popup, not rebuilt.
    auto* card2 = Card<UI_Weapon_Item>(inventory->WeaponList(), 2);
    auto* card3 = Card<UI_Weapon_Item>(inventory->WeaponList(), 3);
    ASSERT_NE(card2, nullptr);
    ASSERT_NE(card3, nullptr);
    EXPECT_EQ(card2->TextOf(UI_Weapon_Item::Texts::LevelText), "Lv.2");
    EXPECT_EQ(card2->TextOf(UI_Weapon_Item::Texts::CountText), std::to_string(3 - copies) + "/5");
    EXPECT_TRUE(card2->Shows(UI_Weapon_Item::Objects::Equip));
    EXPECT_FALSE(card3->Shows(UI_Weapon_Item::Objects::Equip));
    EXPECT_FALSE(card3->Shows(UI_Weapon_Item::Objects::DontHave));
    EXPECT_TRUE(card3->Shows(UI_Weapon_Item::Objects::Badge)) << "new this run";

    // Equipping another moves the mark: both cards watch the slot (and refresh as the grid shows
    // again).
    w = OpenWeapon(inventory, 3);
    Tap(Find(w, "EquipButton"));
    Manager::UI().ClosePopupUI();
    Frames(1);
    EXPECT_FALSE(card2->Shows(UI_Weapon_Item::Objects::Equip));
    EXPECT_TRUE(card3->Shows(UI_Weapon_Item::Objects::Equip));
    EXPECT_FALSE(card3->Shows(UI_Weapon_Item::Objects::Badge)) << "its details were shown";

    // An item not owned offers no equip.
    w = OpenWeapon(inventory, 20);
    Frames(1);
    EXPECT_FALSE(Shown(w, UI_Weapon::Objects::EquipButton));
    // Calls the action directly, since the button is hidden and could not be tapped. The slot has
    // to keep item 3 from the step before.
    w->TryEquip();
    EXPECT_EQ(EquipController::Data().Weapon.Value(), 3) << "the action refuses it too";
}

// Holding the growth button grows once after half a second, then every tenth of a second, while
// stones last; the repeats after that do nothing.
TEST_F(InventoryScreensTest, HoldingGrowthRepeatsWhileStonesLast) {
    // levelsPaid is how many levels the stones cover, held the seconds the button stays down,
    // expected the levels gained.
    struct Case {
        int levelsPaid;
        double held;
        int expected;
    };
    // The first growth comes at 0.5 seconds and the next ones at 0.6, 0.7 and 0.8, so 0.85 gives 4
    // and 0.55 gives 1. The times sit between two steps so that a frame more or less does not
    // change the result. In the last row two seconds would allow many more repeats, but the stones
    // end after 3.
    const std::vector<Case> cases = {
        {10, 0.45, 0},
        {10, 0.55, 1},
        {10, 0.85, 4},
        {3, 2.0, 3},
    };
    UI_Inventory* inventory = OpenInventory();
    for (const Case& c : cases) {
        SCOPED_TRACE("paid " + std::to_string(c.levelsPaid) + ", held " + std::to_string(c.held));
        // Awakening 1 is needed because at awakening 0 growth stops at 10, while ten paid levels
        // lead from 1 to 11. The assertion below confirms the table's cap allows that.
        Give(4, 1, 1, 1);
        DbUserWeapon& item = DbUserWeapon::Get(4);
        ASSERT_GE(item.Meta().AwakeningMeta().GetLevel(1), 1 + c.levelsPaid);
        int64_t paid = 0;
        // Row g holds the price of reaching growth g, so the sum starts at 2. For 3 paid levels it
        // adds rows 2, 3 and 4, leaving nothing over for a fourth.
        for (int g = 2; g <= 1 + c.levelsPaid; ++g) paid += DbGrowthMaterial::Get(g).Get(item.Meta().FullGrade);
        Stones(paid, 0);
        UI_Weapon* w = OpenWeapon(inventory, 4);
        Engine::GameObject* button = Find(w, "GrowthButton");
        Press(button);
        Seconds(c.held);
        // Only the pointer up is sent, without a click. A click grows the item once by itself, as
        // the plain tap in the previous test shows, and would spoil the expected 0 after 0.45
        // seconds.
        button->GetComponent<UI_EventHandler>()->OnPointerUp(UIPointerEvent{});
        EXPECT_EQ(item.Growth.Value(), 1 + c.expected);
        EXPECT_GE(CurrencyController::Data().WeaponGrowthStone.Value(), 0);
        Manager::UI().ClosePopupUI();
        Frames(1);
    }
}

// The tabs: the open one moves under SelectedTab with the larger label; tapping it again, or the
// costume and currency tabs (a toast), leaves everything as it was; switching tabs closes the
// detail popup of the tab left.
TEST_F(InventoryScreensTest, TabsSwitchViewsAndLeaveTheOpenTabAlone) {
    using Tab = UI_Inventory::TabButtons;
    UI_Inventory* inventory = OpenInventory();
    auto* selected = inventory->Get<Engine::Transform>(UI_Inventory::Transforms::SelectedTab);
    auto* weaponView = inventory->Get<Engine::GameObject>(UI_Inventory::Objects::WeaponView);
    auto* accessoryView = inventory->Get<Engine::GameObject>(UI_Inventory::Objects::AccessoryView);
    auto label = [&](UI_Inventory::Texts t) { return inventory->Get<Engine::Text>(t)->FontSize; };
    auto tabButton = [&](Tab t) { return inventory->Get<Engine::Button>(t)->GetTransform(); };
    EXPECT_EQ(inventory->CurrentTab(), Tab::WeaponTab);
    EXPECT_EQ(tabButton(Tab::WeaponTab)->Parent(), selected);
    EXPECT_EQ(label(UI_Inventory::Texts::WeaponTab), UI_Inventory::OpenLabelSize);
    EXPECT_TRUE(weaponView->ActiveSelf());
    EXPECT_FALSE(accessoryView->ActiveSelf());

    // The weapon tab is the open one, so the loop covers tapping it again as well as the two tabs
    // that have no view.
    for (Tab t : {Tab::WeaponTab, Tab::CostumeTab, Tab::CurrencyTab}) {
        inventory->Get<Engine::Button>(t)->OnClick.Invoke();
        EXPECT_EQ(inventory->CurrentTab(), Tab::WeaponTab);
        EXPECT_TRUE(weaponView->ActiveSelf());
    }
    // The toast is looked for under the UI root because it is not one of the inventory's own
    // children.
    EXPECT_NE(Util::FindChild(&Manager::UI().Root(), "UI_Toast"), nullptr) << "the costume tab's notice";

    OpenWeapon(inventory, 1);
    EXPECT_FALSE(weaponView->ActiveSelf()) << "the popup hides the grid";
    inventory->OnTabClicked(Tab::AccessoryTab);
    EXPECT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{"UI_Inventory"});
    // Closing the detail popup normally brings the weapon grid back. Here the tab changes at the
    // same time, so the grid has to stay hidden and the accessory one be shown instead.
    EXPECT_FALSE(weaponView->ActiveSelf());
    EXPECT_TRUE(accessoryView->ActiveSelf());
    EXPECT_EQ(tabButton(Tab::AccessoryTab)->Parent(), selected);
    EXPECT_EQ(tabButton(Tab::WeaponTab)->Parent(),
              inventory->Get<Engine::Transform>(UI_Inventory::Transforms::TabParent));
    // The closed tab goes back to its own place at the front, and the holder of the open tab
    // stands second, so the tabs keep their order on screen.
    EXPECT_EQ(tabButton(Tab::WeaponTab)->SiblingIndex(), 0);
    EXPECT_EQ(selected->SiblingIndex(), 1);
    EXPECT_EQ(label(UI_Inventory::Texts::WeaponTab), UI_Inventory::ClosedLabelSize);
    EXPECT_EQ(label(UI_Inventory::Texts::AccessoryTab), UI_Inventory::OpenLabelSize);
}

// The arrows step through the items and hide at the ends.
TEST_F(InventoryScreensTest, ArrowsStepAndHideAtTheEnds) {
    const int32_t last = DbUserWeapon::EntityCount();
    UI_Inventory* inventory = OpenInventory();
    UI_Weapon* w = OpenWeapon(inventory, 1);
    EXPECT_FALSE(Shown(w, UI_Weapon::Objects::PrevWeaponButton));
    EXPECT_TRUE(Shown(w, UI_Weapon::Objects::NextWeaponButton));
    Tap(Find(w, "NextWeaponButton"));
    EXPECT_EQ(w->Item()->Id(), 2);
    EXPECT_EQ(Text(w, UI_Weapon::Texts::NameText), DbLanguage::Get(DbWeapon::Get(2).NameId).Value);
    EXPECT_TRUE(Shown(w, UI_Weapon::Objects::PrevWeaponButton));
    // Jumps straight to the last item instead of tapping through the whole table.
    w->SetInfo(DbUserWeapon::Get(last));
    EXPECT_FALSE(Shown(w, UI_Weapon::Objects::NextWeaponButton));
    // The arrow is hidden here, so the method is called directly: stepping past the end has to
    // leave the item as it is.
    w->NextItem();
    EXPECT_EQ(w->Item()->Id(), last);
    Tap(Find(w, "PrevWeaponButton"));
    EXPECT_EQ(w->Item()->Id(), last - 1);
}

// The recycled grid shows every item of the table as it scrolls, with the merge-all button
// blocked exactly while nothing can be merged.
TEST_F(InventoryScreensTest, TheGridReachesEveryItemAndMergeAllFollowsItsCondition) {
    UI_Inventory* inventory = OpenInventory();
    Engine::RecyclingList* list = inventory->WeaponList();
    ASSERT_NE(list, nullptr);
    const int32_t count = DbUserWeapon::EntityCount();
    // Rounds up so that a partly filled last row is counted; with 4 columns, for instance, 21
    // items would need (21 + 3) / 4 = 6 rows.
    EXPECT_EQ(list->ItemCount(), (count + UI_Inventory::Columns - 1) / UI_Inventory::Columns);
    EXPECT_LT(list->CreatedRows(), list->ItemCount()) << "only the rows in sight live";
    // Indexed by id, and ids start at 1, so the vector has one slot more than there are items and
    // slot 0 stays unused.
    std::vector<bool> seen(static_cast<size_t>(count) + 1, false);
    for (int row = 0; row < list->ItemCount(); ++row) {
        // Scrolling needs a frame before the rows are read. Neighbouring rows are seen several
        // times over, which is harmless: an id only has to turn up once.
        list->ScrollTo(row);
        Frames(1);
        for (int32_t id = 1; id <= count; ++id)
            if (auto* card = Card<UI_Weapon_Item>(list, id)) {
                seen[static_cast<size_t>(id)] = true;
                EXPECT_TRUE(card->Shows(UI_Weapon_Item::Objects::DontHave)) << id;
                EXPECT_EQ(card->TextOf(UI_Weapon_Item::Texts::CountText), "0/5");
            }
    }
    for (int32_t id = 1; id <= count; ++id) EXPECT_TRUE(seen[static_cast<size_t>(id)]) << id;
    // The grade text takes its grade's colour, also on a card recycled from another grade.
    for (int32_t id : {count, count - 10}) {
        // Relies on the loop above having left the list at its end, where the last item and the
        // one ten before it are both in sight.
        auto* card = Card<UI_Weapon_Item>(list, id);
        ASSERT_NE(card, nullptr) << id;
        auto* grade = Util::FindChild<Engine::Text>(card->Owner(), "GradeText");
        EXPECT_EQ(grade->GetColor(), GradeColors::Of(DbWeapon::Get(id).Grade)) << id;
    }
    // Keeps the colour check meaningful: if the first and last grade shared a colour, a card that
    // never updated would pass as well.
    EXPECT_NE(GradeColors::Of(DbWeapon::Get(count).Grade), GradeColors::Of(DbWeapon::Get(1).Grade));
    // Scrolled to the end, a recycled card follows the record it shows now, not the one before.
    auto* lastCard = Card<UI_Weapon_Item>(list, count);
    ASSERT_NE(lastCard, nullptr);
    DbUserWeapon::Get(count).Count.SetValue(3);
    // Item 1 was shown at the top and is now scrolled away. If the recycled card still listened to
    // a record it showed earlier, a change there could overwrite the 3/5 expected next.
    DbUserWeapon::Get(1).Count.SetValue(6);
    Frames(1);
    EXPECT_EQ(lastCard->TextOf(UI_Weapon_Item::Texts::CountText), "3/5");
    EXPECT_FALSE(lastCard->Shows(UI_Weapon_Item::Objects::DontHave));
    list->ScrollTo(0);
    Frames(1);
    ASSERT_NE(Card<UI_Weapon_Item>(list, 1), nullptr);
    EXPECT_EQ(Card<UI_Weapon_Item>(list, 1)->TextOf(UI_Weapon_Item::Texts::CountText), "6/5");
    // Six copies of item 1 could be merged, so both counts go back to 0 before the block is
    // expected to be active.
    DbUserWeapon::Get(1).Count.SetValue(0);
    DbUserWeapon::Get(count).Count.SetValue(0);

    auto* block = inventory->Get<Engine::GameObject>(UI_Inventory::Objects::WeaponMergeBlock);
    EXPECT_TRUE(block->ActiveSelf());
    // Called directly, past the block, to show that the method itself changes nothing when there
    // is nothing to merge.
    inventory->MergeAllWeapons();
    EXPECT_EQ(DbUserWeapon::Get(2).Count.Value(), 0) << "blocked: nothing to merge";
    Give(1, 125);
    Give(count, 0);
    // Opening and closing a popup brings the grid back into view, and that refreshes the block. No
    // frame runs after the close, so the refresh has to belong to the close itself.
    OpenWeapon(inventory, 1);
    Manager::UI().ClosePopupUI();
    EXPECT_FALSE(block->ActiveSelf()) << "back from the popup, the block is refreshed";
    Tap(Find(inventory, "WeaponMergeButton"));
    // The merge carries on up the items in a single tap: 125 copies make 25 of item 2, those make
    // 5 of item 3, and those make 1 of item 4. One copy is not enough for another set, so the
    // block returns.
    EXPECT_EQ(DbUserWeapon::Get(4).Count.Value(), 1) << "125 Normal1 become one Normal4";
    EXPECT_TRUE(block->ActiveSelf());
}

// A long press on a card previews the next level and awakening without opening anything; the
// tap that ends it opens nothing, the next tap opens the popup.
TEST_F(InventoryScreensTest, ALongPressPreviewsTheNextLevelAndAwakening) {
    Give(1, 2, 1, 0);
    UI_Inventory* inventory = OpenInventory();
    auto* card = Card<UI_Weapon_Item>(inventory->WeaponList(), 1);
    ASSERT_NE(card, nullptr);
    Engine::GameObject* button = Util::FindChild(card->Owner(), "WeaponButton", true);
    auto* press = button->GetComponent<CardPress>();
    ASSERT_NE(press, nullptr);
    Engine::PointerEventData e;
    press->OnPointerDown(e);
    press->OnLongPress(e);
    EXPECT_TRUE(inventory->PreviewShown());
    const DbWeapon& row = DbWeapon::Get(1);
    const std::string level = Util::FindChild<Engine::Text>(inventory->Owner(), "PreviewLevel", true)->GetText();
    EXPECT_NE(level.find("Lv.2"), std::string::npos) << level;
    EXPECT_NE(level.find(std::to_string(row.EquipAttack + 2 * row.EquipGrowthAttack)), std::string::npos) << level;
    const std::string awakening =
        Util::FindChild<Engine::Text>(inventory->Owner(), "PreviewAwakening", true)->GetText();
    EXPECT_NE(awakening.find("1" + DbLanguage::Get(205).Value), std::string::npos) << awakening;
    press->OnPointerUp(e);
    EXPECT_FALSE(inventory->PreviewShown());
    button->GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_EQ(Manager::UI().PopupCount(), 1) << "the long press's own tap opens nothing";
    press->OnPointerDown(e);
    press->OnPointerUp(e);
    button->GetComponent<Engine::Button>()->OnClick.Invoke();
    EXPECT_NE(Manager::UI().GetPopupUI<UI_Weapon>(), nullptr);
    EXPECT_EQ(EquipController::Data().Weapon.Value(), 0) << "nothing was spent or changed";
    EXPECT_EQ(DbUserWeapon::Get(1).Growth.Value(), 1);
}

// The accessory popup is the weapon popup's twin: accessory growth stones pay its growth, its
// equip bonus is hp, equipping fills the accessory slot, and closing it returns to the accessory grid.
TEST_F(InventoryScreensTest, TheAccessoryPopupPaysAndEquipsAsAnAccessory) {
    UI_Inventory* inventory = OpenInventory();
    inventory->OnTabClicked(UI_Inventory::TabButtons::AccessoryTab);
    DbUserAccessory& item = DbUserAccessory::Get(2);
    item.Count.SetValue(1);
    const int64_t cost = AccessoryController::I().GetGrowthStoneCount(item);
    // Exactly one growth is paid for, so the block has to appear after it. The large amount of
    // weapon stones would let a popup that checks or charges the wrong currency go unnoticed, if
    // it were not compared again below.
    CurrencyController::Data().AccessoryGrowthStone.SetValue(cost);
    CurrencyController::Data().WeaponGrowthStone.SetValue(1'000'000);
    inventory->OpenAccessory(item);
    Frames(2);
    auto* a = Manager::UI().GetPopupUI<UI_Accessory>();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(inventory->Get<Engine::GameObject>(UI_Inventory::Objects::AccessoryView)->ActiveSelf());
    const DbAccessory& row = DbAccessory::Get(2);
    // The text shows the bonus now and after the next growth: at growth 1 that is the base plus
    // one step, then the base plus two steps.
    EXPECT_EQ(a->Get<Engine::Text>(UI_Accessory::Texts::EquipAttackText)->GetText(),
              StringMaker::GetIncreaseString(StatType::Hp, row.EquipHp + row.EquipGrowthHp,
                                             row.EquipHp + 2 * row.EquipGrowthHp));
    EXPECT_TRUE(a->ConditionGrowth());
    Tap(Find(a, "GrowthButton"));
    EXPECT_EQ(item.Growth.Value(), 2);
    EXPECT_EQ(CurrencyController::Data().AccessoryGrowthStone.Value(), 0);
    EXPECT_EQ(CurrencyController::Data().WeaponGrowthStone.Value(), 1'000'000) << "weapon stones untouched";
    Frames(1);
    EXPECT_TRUE(a->Get<Engine::GameObject>(UI_Accessory::Objects::GrowthBlock)->ActiveSelf());
    Tap(Find(a, "EquipButton"));
    EXPECT_EQ(EquipController::Data().Accessory.Value(), 2);
    EXPECT_EQ(EquipController::Data().Weapon.Value(), 0);
    Tap(Find(a, "BackButton"));
    // Checked without a frame after the tap: the back button closes the popup and shows the
    // accessory grid at once. The card needs the frame that follows.
    EXPECT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{"UI_Inventory"});
    EXPECT_TRUE(inventory->Get<Engine::GameObject>(UI_Inventory::Objects::AccessoryView)->ActiveSelf());
    Frames(1);
    auto* card = Card<UI_Accessory_Item>(inventory->AccessoryList(), 2);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->Shows(UI_Accessory_Item::Objects::Equip));
    EXPECT_EQ(card->TextOf(UI_Accessory_Item::Texts::LevelText), "Lv.2");
}

} // namespace

namespace {

// On every grid card the grade name has its own strip: clear of the lock's veil and the lock of an
// item not owned, and one line wide enough for every grade's name in each of the six languages.
TEST_F(InventoryScreensTest, CardGradeNamesStayClearOfTheLockInEveryLanguage) {
    // What one language contributes to the check: its font and the grade names as written in it.
    // They are gathered first, so the measuring loop does not have to switch languages.
    struct Language {
        Define::Language Id;
        std::shared_ptr<Engine::Font> Font;
        std::vector<std::string> GradeNames;
    };
    std::vector<Language> languages;
    for (Define::Language id : EnumValues<Define::Language>()) {
        // The names are looked up in whichever language is set, so the switch has to come before
        // the loop over the grades. The strings are stored as copies and outlast the next switch.
        DbLanguage::SetFileNameByLanguage(id);
        Language language{id, Engine::Resources::Load<Engine::Font>(GameLanguages::FontPath(id)), {}};
        ASSERT_NE(language.Font, nullptr) << EnumName(id);
        DbGrade::ForEach(
            [&](const DbGrade& grade) { language.GradeNames.push_back(DbLanguage::Get(grade.NameId).Value); });
        languages.push_back(std::move(language));
    }
    // The language is shared static state, so it is set back before the cards are created.
    DbLanguage::SetFileNameByLanguage(Define::Language::English);
    for (const char* name : {"UI_Weapon_Item", "UI_Accessory_Item", "UI_Skill_Item"}) {
        SCOPED_TRACE(name);
        Engine::GameObject* card = Manager::Resource().Instantiate(std::string("UI/SubItem/") + name);
        ASSERT_NE(card, nullptr);
        // Reports a missing child with EXPECT, because ASSERT cannot be used in a lambda that
        // returns a value, and hands back a default rectangle so the remaining checks can run. The
        // width check on the grade strip keeps an empty strip from passing as free of overlaps.
        auto rectOf = [&](const char* child) {
            Engine::GameObject* go = Util::FindChild(card, child, true);
            EXPECT_NE(go, nullptr) << child;
            auto* rect = go ? go->GetComponent<Engine::RectTransform>() : nullptr;
            return rect ? rect->CanvasRect() : Engine::Rect{};
        };
        const Engine::Rect grade = rectOf("GradeText"), veil = rectOf("DontHave"), lock = rectOf("Lock");
        const Engine::Rect bar = rectOf("CountBar"), whole = rectOf(name);
        EXPECT_GT(grade.Width, 0);
        EXPECT_FALSE(grade.Overlaps(veil)) << "the veil darkens the grade name";
        EXPECT_FALSE(grade.Overlaps(lock));
        EXPECT_FALSE(grade.Overlaps(bar));
        EXPECT_LE(grade.Y + grade.Height, whole.Y + whole.Height) << "inside the card";
        auto* text = Util::FindChild<Engine::Text>(card, "GradeText");
        ASSERT_NE(text, nullptr);
        for (const Language& language : languages)
            for (const std::string& gradeName : language.GradeNames) {
                SCOPED_TRACE(std::string(EnumName(language.Id)) + " " + gradeName);
                text->SetFont(language.Font);
                text->SetText(gradeName);
                // Read after both the font and the text are set, so that the name is measured at
                // the size the text reports for this very combination.
                const int size = text->ShownSize();
                EXPECT_LE(language.Font->Measure(gradeName, size), grade.Width) << "at size " << size;
                // The line may be up to 8 units taller than its strip; the width above has no such
                // allowance.
                EXPECT_LE(language.Font->LineHeight(size), grade.Height + 8) << "one line";
            }
        // Each card is created on its own, outside a popup that would clean it up, so the loop
        // removes it before making the next one.
        Engine::GameObject::Destroy(card);
    }
}

} // namespace
