#include "game/ShippedResourcesFixture.h"

#include "Controller/BadgeController.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "Utils/ShellComponents.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

// The field HUD's screens from their shipped templates over a new player's records.
namespace {

class FieldHudTest : public ShippedResourcesTest {
protected:
    using B = UI_MainBottom::Buttons;
    using O = UI_MainBottom::Objects;

    void SetUp() override {
        ShippedResourcesTest::SetUp();
        ShellComponents::Register();
        StaticTables::LoadAll();
        DbUserSetting::List settings;
        settings.push_back(
            std::make_unique<DbUserSetting>(0, false, false, Define::Language::English, 0.0f, 0.0f, 1, 1));
        DbUserSetting::Init(std::move(settings));
        PlayerData::LoadNewPlayer();
        SettingController::I().Init();
        bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
        Frames(2);
        ASSERT_TRUE(bottom->Initialized());
    }
    void TearDown() override {
        ControllerRegistry::ResetForTests();
        ShippedResourcesTest::TearDown();
    }
    static void Tap(Engine::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        auto* handler = obj->GetComponent<UI_EventHandler>();
        ASSERT_NE(handler, nullptr) << obj->Name() << " takes no taps";
        UIPointerEvent e{};
        handler->OnPointerDown(e);
        handler->OnPointerUp(e);
        handler->OnPointerClick(e);
    }
    void Tap(B button) { Tap(bottom->Get<Engine::Button>(button)->Owner()); }
    bool Shown(O object) const { return bottom->Get<Engine::GameObject>(object)->ActiveSelf(); }
    static std::vector<std::string> Popups() { return Manager::UI().PopupNames(); }
    // A bottom popup that is not in the game yet stands in as the settings popup, so two bottom
    // popups exist whatever the other screens' state.
    static void StandIn(const char* name) {
        if (!PopupOpeners::Has(name)) PopupOpeners::Add(name, [] { return Manager::UI().ShowPopupUI<UI_Setting>(); });
    }
    Engine::Vec2 Place(Engine::GameObject* obj) const {
        return obj->GetComponent<Engine::RectTransform>()->AnchoredPosition();
    }

    UI_MainBottom* bottom = nullptr;
};

} // namespace

TEST_F(FieldHudTest, TheBottomBarIsASceneUIAndStartsWithItsCloseButtonHidden) {
    EXPECT_EQ(Manager::UI().GetSceneUI<UI_MainBottom>(), bottom);
    EXPECT_TRUE(bottom->NeedRaycast());
    EXPECT_EQ(bottom->MissingBindings(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(O::CloseButton));
    EXPECT_FALSE(Shown(O::ShopBadge));
    EXPECT_FALSE(Shown(O::PetBadge));
    EXPECT_FALSE(bottom->CurOpened().has_value());
}

TEST_F(FieldHudTest, ABottomButtonOpensItsPopupByNameAndTheCloseButtonTakesItsPlace) {
    StandIn("UI_Shop");
    StandIn("UI_Character");
    Tap(B::ShopButton);
    Frames(1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(bottom->CurOpened(), B::ShopButton);
    EXPECT_TRUE(Shown(O::CloseButton));
    auto* close = bottom->Get<Engine::GameObject>(O::CloseButton);
    EXPECT_EQ(Place(close), Place(bottom->Get<Engine::Button>(B::ShopButton)->Owner()));

    // The character screen from the bar while the shop is open: the shop closes first.
    Tap(B::CharacterButton);
    Frames(1);
    ASSERT_EQ(Popups().size(), 1u) << "one bottom popup at a time";
    EXPECT_EQ(bottom->CurOpened(), B::CharacterButton);
    EXPECT_TRUE(Shown(O::CloseButton)) << "closing the shop must not leave the bar without its close button";
    EXPECT_EQ(Place(close), Place(bottom->Get<Engine::Button>(B::CharacterButton)->Owner()));

    Tap(close);
    Frames(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(Shown(O::CloseButton));
    EXPECT_FALSE(bottom->CurOpened().has_value());
}

TEST_F(FieldHudTest, EveryBottomButtonNamesItsOwnPopup) {
    struct Case {
        B button;
        const char* popup;
    };
    for (const Case& c : std::vector<Case>{{B::ShopButton, "UI_Shop"},
                                           {B::InventoryButton, "UI_Inventory"},
                                           {B::CharacterButton, "UI_Character"},
                                           {B::SummonButton, "UI_Summon"},
                                           {B::SkillButton, "UI_SkillInventory"}}) {
        StandIn(c.popup);
        Tap(c.button);
        Frames(1);
        EXPECT_EQ(bottom->CurOpened(), c.button) << c.popup;
        EXPECT_EQ(Popups().size(), 1u) << c.popup;
    }
    EXPECT_EQ(UI_MainBottom::PopupOf(B::PetButton), nullptr);
}

TEST_F(FieldHudTest, AScreenNotInTheGameYetAndThePetButtonGiveTheNotice) {
    const char* missing = nullptr;
    for (B b : {B::ShopButton, B::InventoryButton, B::SummonButton, B::SkillButton})
        if (!PopupOpeners::Has(UI_MainBottom::PopupOf(b))) missing = UI_MainBottom::PopupOf(b);
    for (B b : {B::ShopButton, B::InventoryButton, B::SummonButton, B::SkillButton}) {
        if (missing == nullptr || UI_MainBottom::PopupOf(b) != std::string(missing)) continue;
        Tap(b);
        Frames(1);
        EXPECT_TRUE(Popups().empty());
        EXPECT_FALSE(Shown(O::CloseButton)) << "no popup, nothing for the close button to close";
        EXPECT_FALSE(bottom->CurOpened().has_value());
        EXPECT_NE(Engine::GameObject::FindObjectOfType<UI_Toast>(), nullptr);
    }
    Manager::UI().CloseSingleUI(Engine::GameObject::FindObjectOfType<UI_Toast>());
    Frames(1);
    Tap(B::PetButton);
    Frames(1);
    EXPECT_NE(Engine::GameObject::FindObjectOfType<UI_Toast>(), nullptr);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(FieldHudTest, ThePopupsCloseInnerPopupHidesTheCloseButton) {
    StandIn("UI_Summon");
    Tap(B::SummonButton);
    Frames(1);
    ASSERT_TRUE(Shown(O::CloseButton));
    Manager::UI().ClosePopupUI();
    bottom->CloseInnerPopup();
    EXPECT_FALSE(Shown(O::CloseButton));
    EXPECT_FALSE(bottom->CurOpened().has_value());
}

TEST_F(FieldHudTest, BottomBadgesFollowTheBadgeRecordOnTheNextFrame) {
    auto& badge = BadgeController::Data();
    badge.Summon.SetValue(true);
    EXPECT_FALSE(Shown(O::SummonBadge)) << "deferred to the next frame";
    Frames(1);
    EXPECT_TRUE(Shown(O::SummonBadge));
    badge.LevelUp.SetValue(true);
    Frames(1);
    EXPECT_TRUE(Shown(O::CharacterBadge));
    badge.Summon.SetValue(false);
    badge.LevelUp.SetValue(false);
    badge.LevelPoint.SetValue(false);
    Frames(1);
    EXPECT_FALSE(Shown(O::SummonBadge));
    EXPECT_EQ(Shown(O::CharacterBadge), BadgeController::IsStatBadgeOn());
    EXPECT_FALSE(Shown(O::ShopBadge));
    EXPECT_FALSE(Shown(O::PetBadge));
}
