#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/BadgeController.h"
#include "Controller/ControllerRegistry.h"
#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Controller/SettingController.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Etc/UI_Toast.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_FloatingJoystick.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Scene/UI_MainLeft.h"
#include "UIs/Scene/UI_MainRight.h"
#include "UIs/Scene/UI_MainTop.h"
#include "Utils/NumberFormat.h"

#include "Managers/Base/ResourceManager.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Prefabs/Prefab.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/UIQuery.h"

#include <memory>
#include <string>
#include <vector>

// The field HUD's screens from their shipped templates over a new player's records.
namespace {

class FieldHudTest : public NewPlayerTest {
protected:
    using B = UI_MainBottom::Buttons;
    using O = UI_MainBottom::Objects;

    void SetUp() override {
        NewPlayerTest::SetUp();
        bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
        Frames(2);
        ASSERT_TRUE(bottom->Initialized());
    }
    void TearDown() override { NewPlayerTest::TearDown(); }
    static void Tap(Engine::GameObject* obj) { HandlerTap(obj); }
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
    // An empty list means that each part the bar looks up by name was found in the shipped
    // template.
    EXPECT_EQ(bottom->MissingBindings(), std::vector<std::string>{});
    EXPECT_FALSE(Shown(O::CloseButton));
    EXPECT_FALSE(Shown(O::ShopBadge));
    EXPECT_FALSE(Shown(O::PetBadge));
    // No value stands for no bottom popup open; the tests check it together with the hidden close
    // button, since both must change as one.
    EXPECT_FALSE(bottom->CurOpened().has_value());
}

TEST_F(FieldHudTest, ABottomButtonOpensItsPopupByNameAndTheCloseButtonTakesItsPlace) {
    StandIn("UI_Shop");
    StandIn("UI_Character");
    Tap(B::ShopButton);
    Frames(1);
    // The popup count must be exactly one before the next step, or the switch to the character
    // screen would not show that the shop was closed.
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(bottom->CurOpened(), B::ShopButton);
    EXPECT_TRUE(Shown(O::CloseButton));
    auto* close = bottom->Get<Engine::GameObject>(O::CloseButton);
    EXPECT_EQ(Place(close), Place(bottom->Get<Engine::Button>(B::ShopButton)->Owner()));

    // The character screen from the bar while the shop is open: the shop closes first.
    Tap(B::CharacterButton);
    // Closing the shop hides the close button and opening the character screen shows it. If the
    // closing step ran last, the bar would end without one, which the checks below would catch.
    Frames(1);
    ASSERT_EQ(Popups().size(), 1u) << "one bottom popup at a time";
    EXPECT_EQ(bottom->CurOpened(), B::CharacterButton);
    EXPECT_TRUE(Shown(O::CloseButton)) << "closing the shop must not leave the bar without its close button";
    EXPECT_EQ(Place(close), Place(bottom->Get<Engine::Button>(B::CharacterButton)->Owner()));

    // The close button is bound as a plain object, so this uses the tap for objects and not the
    // one for bar buttons.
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
    // No popup is closed between the rows, so from the second row on a count of 1 also proves that
    // the tap replaced the popup before it.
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
    // This button has no popup name, so callers of PopupOf must be ready for null.
    EXPECT_EQ(UI_MainBottom::PopupOf(B::PetButton), nullptr);
}

TEST_F(FieldHudTest, AScreenNotInTheGameYetAndThePetButtonGiveTheNotice) {
    // Stays null when all four screens have an opener; the second loop then taps nothing and only
    // the pet button is checked.
    const char* missing = nullptr;
    for (B b : {B::ShopButton, B::InventoryButton, B::SummonButton, B::SkillButton})
        if (!PopupOpeners::Has(UI_MainBottom::PopupOf(b))) missing = UI_MainBottom::PopupOf(b);
    for (B b : {B::ShopButton, B::InventoryButton, B::SummonButton, B::SkillButton}) {
        // Compares the text of the names, because equal C strings need not share an address.
        if (missing == nullptr || UI_MainBottom::PopupOf(b) != std::string(missing)) continue;
        Tap(b);
        Frames(1);
        EXPECT_TRUE(Popups().empty());
        EXPECT_FALSE(Shown(O::CloseButton)) << "no popup, nothing for the close button to close";
        EXPECT_FALSE(bottom->CurOpened().has_value());
        EXPECT_NE(Engine::GameObject::FindObjectOfType<UI_Toast>(), nullptr);
    }
    // The notice from the loop has to be gone, with a frame for its removal, or the search after
    // the pet button could find the old one.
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
    // Closing the popup through the manager and telling the bar are two steps. The second one is
    // what hides the close button and clears the record of the opened button.
    Manager::UI().ClosePopupUI();
    bottom->CloseInnerPopup();
    EXPECT_FALSE(Shown(O::CloseButton));
    EXPECT_FALSE(bottom->CurOpened().has_value());
}

TEST_F(FieldHudTest, BottomBadgesFollowTheBadgeRecordOnTheNextFrame) {
    // A reference to the live record the bar watches, so the writes below act like the game
    // changing it.
    auto& badge = BadgeController::Data();
    badge.Summon.SetValue(true);
    EXPECT_FALSE(Shown(O::SummonBadge)) << "deferred to the next frame";
    Frames(1);
    EXPECT_TRUE(Shown(O::SummonBadge));
    // The character badge also answers to the level-up flag, not to a flag carrying its own name.
    badge.LevelUp.SetValue(true);
    Frames(1);
    EXPECT_TRUE(Shown(O::CharacterBadge));
    badge.Summon.SetValue(false);
    badge.LevelUp.SetValue(false);
    // The unspent-points flag is cleared too, since it is another stat badge and could keep the
    // character badge lit.
    badge.LevelPoint.SetValue(false);
    Frames(1);
    EXPECT_FALSE(Shown(O::SummonBadge));
    // Compared with the controller's answer and not with false, as the controller has the last
    // word on whether a stat badge is on.
    EXPECT_EQ(Shown(O::CharacterBadge), BadgeController::IsStatBadgeOn());
    EXPECT_FALSE(Shown(O::ShopBadge));
    EXPECT_FALSE(Shown(O::PetBadge));
}

TEST_F(FieldHudTest, TheTopBarGroupsCurrenciesAndShowsExperienceUpToFull) {
    auto* top = Manager::UI().ShowSceneUI<UI_MainTop>();
    Frames(1);
    EXPECT_EQ(top->MissingBindings(), std::vector<std::string>{});
    auto text = [top](UI_MainTop::Texts t) { return top->Get<Engine::Text>(t)->GetText(); };
    CurrencyController::Data().Gold.SetValue(1234567);
    Frames(1);
    EXPECT_EQ(text(UI_MainTop::Texts::GoldText), "1,234,567");

    const int64_t need = LevelController::NextLevelNeedExp();
    ASSERT_GT(need, 0);
    struct Case {
        int64_t exp;
        std::string percent;
        float fill;
    };
    for (const Case& c :
         std::vector<Case>{{0, "0%", 0.0f},
                           {need / 2, NumberFormat::Format(float(need / 2) / need, "P0"), float(need / 2) / need},
                           // A level waiting: the bar is full and says so (StageFlowHudTest).
                           {need, "Level up!", 1.0f},
                           // Level-ups waiting: the bar is full, never past it.
                           {need * 3, "Level up!", 1.0f}}) {
        LevelController::Data().Exp.SetValue(c.exp);
        Frames(1);
        EXPECT_EQ(text(UI_MainTop::Texts::ExpPercentageText), c.percent) << c.exp;
        EXPECT_FLOAT_EQ(top->Get<Engine::Image>(UI_MainTop::Images::ExpImage)->FillAmount(), c.fill) << c.exp;
    }
    EXPECT_EQ(text(UI_MainTop::Texts::LevelText), "Lv.1") << "the level waits for the level-up";
}

TEST_F(FieldHudTest, TheSideMenuOpensAndClosesAndItsButtonsOpenTheirScreens) {
    auto* left = Manager::UI().ShowSceneUI<UI_MainLeft>();
    Frames(1);
    EXPECT_EQ(left->MissingBindings(), std::vector<std::string>{});
    auto* menu = left->Get<Engine::GameObject>(UI_MainLeft::Objects::Menu);
    EXPECT_FALSE(menu->ActiveSelf());
    Tap(Util::FindChild(left->Owner(), "MenuButton", true));
    EXPECT_TRUE(menu->ActiveSelf());
    Tap(Util::FindChild(left->Owner(), "SettingButton", true));
    Frames(1);
    EXPECT_EQ(Popups(), std::vector<std::string>{"UI_Setting"});
    Manager::UI().CloseAllPopupUI();
    Tap(Util::FindChild(left->Owner(), "CloseButton", true));
    EXPECT_FALSE(menu->ActiveSelf());

    Tap(Util::FindChild(left->Owner(), "QuestButton", true));
    Frames(1);
    if (PopupOpeners::Has("UI_Quest"))
        EXPECT_EQ(Popups(), std::vector<std::string>{"UI_Quest"});
    else
        EXPECT_NE(Engine::GameObject::FindObjectOfType<UI_Toast>(), nullptr);
    Manager::UI().CloseAllPopupUI();

    Tap(Util::FindChild(left->Owner(), "MenuButton", true));
    Tap(Util::FindChild(left->Owner(), "AttendButton", true));
    Frames(1);
    if (PopupOpeners::Has("UI_Attendance"))
        EXPECT_EQ(Popups(), std::vector<std::string>{"UI_Attendance"});
    else
        EXPECT_NE(Engine::GameObject::FindObjectOfType<UI_Toast>(), nullptr);
}

// The menu button's dot stands for everything inside the menu: the quests and the check-in.
TEST_F(FieldHudTest, TheSideMenusBadgesFollowTheQuestsAndTheCheckIn) {
    auto* left = Manager::UI().ShowSceneUI<UI_MainLeft>();
    Frames(1);
    ASSERT_GT(BadgeController::Data().Quests.Count(), 0);
    auto shown = [left](UI_MainLeft::Objects which) { return left->Get<Engine::GameObject>(which)->ActiveSelf(); };
    const struct {
        bool quest, attend;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}, {false, false}};
    for (auto c : cases) {
        SCOPED_TRACE(std::string("quest ") + (c.quest ? "on" : "off") + ", check-in " + (c.attend ? "on" : "off"));
        BadgeController::Data().Quests.At(0).SetValue(c.quest);
        BadgeController::Data().Attendance.SetValue(c.attend);
        Frames(1);
        EXPECT_EQ(shown(UI_MainLeft::Objects::QuestBadge), c.quest);
        EXPECT_EQ(shown(UI_MainLeft::Objects::AttendBadge), c.attend);
        EXPECT_EQ(shown(UI_MainLeft::Objects::Badge), c.quest || c.attend);
    }
}

TEST_F(FieldHudTest, TheRightColumnSwitchesFollowTheSettings) {
    auto* right = Manager::UI().ShowSceneUI<UI_MainRight>();
    Frames(1);
    EXPECT_EQ(right->MissingBindings(), std::vector<std::string>{});
    auto& setting = SettingController::Data();
    auto* skillOn = right->Get<Engine::GameObject>(UI_MainRight::Objects::AutoSkillOnImage);
    // Copied by value before the tap, so the checks test a flip and hold whatever the default
    // setting is.
    const bool before = setting.IsAutoSkill.Value();
    EXPECT_EQ(skillOn->ActiveSelf(), before);
    Tap(Util::FindChild(right->Owner(), "AutoSkillOnOff", true));
    // The setting flips during the tap, while the switch's image follows it on the next frame.
    EXPECT_EQ(setting.IsAutoSkill.Value(), !before);
    Frames(1);
    EXPECT_EQ(skillOn->ActiveSelf(), !before);
    BadgeController::Data().Dungeon.SetValue(true);
    Frames(1);
    EXPECT_TRUE(right->Get<Engine::GameObject>(UI_MainRight::Objects::DungeonBadge)->ActiveSelf());
}

// One finger drags the joystick while another taps a switch: both go through the event system,
// each pointer on its own.
TEST_F(FieldHudTest, AFingerOnTheJoystickDoesNotStopAnotherFromTappingTheHud) {
    // Injected pointers reach the screens only through this object, and the test stops here if it
    // can't be created.
    Engine::GameObject* events = Manager::Resource().Instantiate("UI/EventSystem");
    ASSERT_NE(events, nullptr);
    auto prefab = Engine::Resources::Load<Engine::Prefab>("Prefabs/UI/Scene/UI_Joystick");
    ASSERT_NE(prefab, nullptr);
    // The joystick is made from its prefab and not through the UI manager, and its component is
    // searched for among the children as well.
    auto* joystick = prefab->Instantiate(nullptr)->GetComponentInChildren<UI_FloatingJoystick>();
    ASSERT_NE(joystick, nullptr);
    auto* right = Manager::UI().ShowSceneUI<UI_MainRight>();
    // The layout needs to have run before the switch's place on screen is asked for, as the second
    // finger is aimed at it.
    Frames(2);
    auto at = Engine::UIQuery::ScreenCenter(Util::FindChild(right->Owner(), "AutoProgressOnOff", true));
    ASSERT_TRUE(at.has_value());
    const bool before = SettingController::Data().IsAutoProgress.Value();

    using Phase = Engine::Input::PointerPhase;
    // Pointer 1 goes down and then moves 120 to the right, from x 300 to 420, with y unchanged, so
    // the joystick must be in use and its X above 0.
    Engine::Input::InjectPointerEvent(1, Phase::Down, {300, 1300});
    Frames(1);
    Engine::Input::InjectPointerEvent(1, Phase::Move, {420, 1300});
    Frames(1);
    ASSERT_TRUE(joystick->InUse());
    EXPECT_GT(joystick->Input().X, 0.0f);

    Engine::Input::InjectPointerEvent(2, Phase::Down, *at);
    Frames(1);
    // The first finger moves and the second lifts within the same frame, the case in which one
    // pointer's event could swallow the other's.
    Engine::Input::InjectPointerEvent(1, Phase::Move, {460, 1300});
    Engine::Input::InjectPointerEvent(2, Phase::Up, *at);
    Frames(1);
    EXPECT_EQ(SettingController::Data().IsAutoProgress.Value(), !before) << "the tap went through";
    EXPECT_TRUE(joystick->InUse()) << "the drag goes on";
    EXPECT_GT(joystick->Input().X, 0.0f);

    // Lifted at the place of its last move, so the release itself adds no further drag.
    Engine::Input::InjectPointerEvent(1, Phase::Up, {460, 1300});
    Frames(1);
    EXPECT_FALSE(joystick->InUse());
    EXPECT_EQ(SettingController::Data().IsAutoProgress.Value(), !before) << "lifting the joystick finger taps nothing";
}
