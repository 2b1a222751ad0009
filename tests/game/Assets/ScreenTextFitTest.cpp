#include "game/ShippedResourcesFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/CurrencyController.h"
#include "Controller/EquipController.h"
#include "Controller/LevelController.h"
#include "Controller/Ports/UIReward.h"
#include "Controller/SettingController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Enums/StageType.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/StaticTables.h"
#include "GameRegistration.h"
#include "Managers/Manager.h"
#include "Scenes/GameScenes.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIBases/UI_Popup.h"
#include "UIBases/UI_Scene.h"
#include "UIs/Dungeon/UI_DungeonStage.h"
#include "UIs/Etc/UI_Quit.h"
#include "UIs/Etc/UI_Setting.h"
#include "UIs/Idle/UI_OfflineReward.h"
#include "UIs/PopupOpeners.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Scene/UI_MainLeft.h"
#include "UIs/Scene/UI_MainRight.h"
#include "UIs/Scene/UI_MainSkill.h"
#include "UIs/Scene/UI_MainStage.h"
#include "UIs/Scene/UI_MainTop.h"
#include "UIs/Stage/UI_StageClear.h"
#include "UIs/Stage/UI_StageFailed.h"
#include "UIs/Summon/UI_SummonOdds.h"
#include "Utils/Define.h"
#include "Utils/NumberFormat.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Transform.h"
#include "engine/Text/Font.h"
#include "engine/Text/FontLocator.h"
#include "engine/Text/TextStyle.h"
#include "engine/UI/Button.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/UI/PointerEventData.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A new player playing in one language, each popup opened by name over the shipped templates.
class ScreenTextFitTest : public ShippedResourcesTest, public ::testing::WithParamInterface<Define::Language> {
protected:
    void SetUp() override {
        ShippedResourcesTest::SetUp();
        GameRegistration::Components();
        StaticTables::LoadAll();
        DbUserSetting::List settings;
        settings.push_back(std::make_unique<DbUserSetting>(0, false, false, GetParam(), 0.0f, 0.0f, 1, 1));
        DbUserSetting::Init(std::move(settings));
        PlayerData::LoadNewPlayer();
        SettingController::I().Init();
    }
};

// A button: the engine's, or an element a screen takes presses on.
bool Pressable(const Engine::GameObject& obj) {
    return obj.GetComponent<Engine::Button>() || obj.GetComponent<Engine::Toggle>() ||
           obj.GetComponent<UI_EventHandler>();
}

bool IsLabelOf(const Engine::GameObject& owner, const Engine::Transform* parent) {
    return Pressable(owner) || (parent && Pressable(*parent->Owner()));
}

// What a player reads must stay readable: at or above its style's smallest size, inside its
// rectangle, broken only where the language breaks lines, and a button's label on one line with an
// outline thin enough to keep its letters apart.
void CheckTexts(Engine::GameObject* root) {
    // As the canvas arranges before it draws, outer groups first.
    for (Engine::LayoutGroup* group : root->GetComponentsInChildren<Engine::LayoutGroup>(false)) group->Refresh();
    for (Engine::Text* text : root->GetComponentsInChildren<Engine::Text>(false)) {
        if (text->ShownText().empty() || text->GetColor().A <= 0) continue;
        Engine::GameObject* owner = text->Owner();
        SCOPED_TRACE(owner->Path() + " \"" + text->ShownText() + "\"");
        ASSERT_NE(text->Style(), nullptr) << "no style picked for the language";
        const Engine::Text::Fit fit = text->Measure();
        EXPECT_GE(fit.Size, text->Style()->MinSize) << "smaller than its style reads at";
        EXPECT_TRUE(fit.Inside) << "runs out of its rectangle at size " << fit.Size << " ("
                                << text->GetRectTransform()->LayoutRect().Width << " x "
                                << text->GetRectTransform()->LayoutRect().Height << ")";
        EXPECT_TRUE(fit.WordsWhole) << "a word is cut across lines at size " << fit.Size;
        if (IsLabelOf(*owner, owner->GetTransform()->Parent())) {
            EXPECT_EQ(fit.Lines, 1) << "a button's label wraps at size " << fit.Size;
            // A heavier outline runs the letters of a button's label together.
            EXPECT_LE(text->Style()->OutlinePixels(fit.Size) * 16, fit.Size)
                << "outline of " << text->Style()->OutlinePixels(fit.Size) << " px at size " << fit.Size;
        }
    }
}

} // namespace

TEST_P(ScreenTextFitTest, EveryPopupShowsItsTextsReadableAndInside) {
    ASSERT_NE(Manager::Font(), nullptr);
    int details = 0;
    for (const std::string& name : PopupOpeners::Names()) {
        SCOPED_TRACE(name);
        UI_Popup* popup = PopupOpeners::Show(name);
        ASSERT_NE(popup, nullptr);
        Frames(2);
        CheckTexts(popup->Owner());
        // Each tab shows texts of its own.
        std::vector<std::string> tabs;
        for (UI_EventHandler* handler : popup->Owner()->GetComponentsInChildren<UI_EventHandler>(false)) {
            const std::string& tab = handler->Owner()->Name();
            if (tab.size() > 3 && tab.ends_with("Tab")) tabs.push_back(tab);
        }
        for (const std::string& tab : tabs) {
            SCOPED_TRACE(tab);
            Engine::GameObject* button = Util::FindChild(popup->Owner(), tab, true);
            if (!button) continue;
            HandlerTap(button);
            Frames(2);
            if (Manager::UI().TopPopup() == popup) CheckTexts(popup->Owner());
        }
        // An item's detail opens from its card.
        for (const char* card : {"WeaponButton", "AccessoryButton", "SkillButton"}) {
            auto* button = Util::FindChild<Engine::Button>(popup->Owner(), card, true);
            if (!button) continue;
            SCOPED_TRACE(card);
            Engine::PointerEventData click;
            button->OnPointerClick(click);
            Frames(2);
            UI_Popup* detail = Manager::UI().TopPopup();
            ASSERT_NE(detail, popup) << "no detail opened";
            CheckTexts(detail->Owner());
            ++details;
            Manager::UI().ClosePopupUI(detail);
            Frames(1);
        }
        Manager::UI().CloseAllPopupUI();
        Frames(1);
    }
    EXPECT_GE(details, 2) << "the weapon or accessory detail and the skill detail";
}

// The popups the menus open on top of others, or the stage flow shows.
TEST_P(ScreenTextFitTest, TheSmallerPopupsShowTheirTextsReadableAndInside) {
    struct Case {
        const char* name;
        std::function<UI_Popup*()> open;
    };
    const Case cases[] = {
        {"UI_Setting", [] { return Manager::UI().ShowPopupUI<UI_Setting>(); }},
        {"UI_Quit", [] { return Manager::UI().ShowPopupUI<UI_Quit>(); }},
        {"UI_StageClear",
         [] {
             UI_StageClear* clear = Manager::UI().ShowPopupUI<UI_StageClear>();
             clear->Set({{CurrencyType::Dia, 35}, {CurrencyType::Gold, 1500}, {CurrencyType::AwakeningStone, 12}});
             return clear;
         }},
        {"UI_StageFailed", [] { return Manager::UI().ShowPopupUI<UI_StageFailed>(); }},
        {"UI_SummonOdds Weapon",
         [] {
             UI_SummonOdds* odds = Manager::UI().ShowPopupUI<UI_SummonOdds>();
             odds->SetType(SummonType::Weapon);
             return odds;
         }},
        {"UI_SummonOdds Skill",
         [] {
             UI_SummonOdds* odds = Manager::UI().ShowPopupUI<UI_SummonOdds>();
             odds->SetType(SummonType::Skill);
             return odds;
         }},
        {"UI_DungeonStage Awakening",
         [] {
             auto* stages = Manager::UI().ShowPopupUI<UI_DungeonStage>();
             stages->SetDungeonType(Define::DungeonType::AwakeningStone);
             return stages;
         }},
        {"UI_DungeonStage SkillGrowth",
         [] {
             auto* stages = Manager::UI().ShowPopupUI<UI_DungeonStage>();
             stages->SetDungeonType(Define::DungeonType::SkillGrowthStone);
             return stages;
         }},
        {"UI_OfflineReward",
         [] {
             OfflineRewards::Payment paid;
             paid.AwaySeconds = 5 * 3600 + 125;
             paid.Stage = 12;
             paid.Kills = 1234;
             paid.Gold = 1234567;
             paid.Exp = 45678;
             paid.WeaponGrowthStone = 2500;
             paid.AccessoryGrowthStone = 2500;
             auto* reward = Manager::UI().ShowPopupUI<UI_OfflineReward>();
             reward->SetPayment(paid);
             return reward;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UI_Popup* popup = c.open();
        ASSERT_NE(popup, nullptr);
        Frames(2);
        CheckTexts(popup->Owner());
        Manager::UI().CloseAllPopupUI();
        Frames(1);
    }
}

// The field's HUD as the fight shows it, in the states that change what it reads: the side menu
// open, a bottom popup open (its close button), each auto-progress state, a level-up waiting, the
// stage button's three labels, a boss stage and the figures of a long-played account.
TEST_P(ScreenTextFitTest, TheFieldHudShowsItsTextsReadableAndInside) {
    Engine::Random::Seed(7);
    GameScenes::Register();
    Engine::SceneManager::LoadScene("Field");
    Frames(3);
    std::vector<UI_Scene*> hud = {Manager::UI().GetSceneUI<UI_MainTop>(),    Manager::UI().GetSceneUI<UI_MainStage>(),
                                  Manager::UI().GetSceneUI<UI_MainLeft>(),   Manager::UI().GetSceneUI<UI_MainRight>(),
                                  Manager::UI().GetSceneUI<UI_MainBottom>(), Manager::UI().GetSceneUI<UI_MainSkill>()};
    for (UI_Scene* part : hud) ASSERT_NE(part, nullptr);
    DbUserLevel& level = LevelController::Data();
    int32_t boss = 0;
    for (int32_t id = 1; id <= DbStageLevel::Count() && !boss; ++id)
        if (DbStageLevel::Get(id).StageType == StageType::Boss) boss = id;
    ASSERT_NE(boss, 0) << "no boss stage to show";
    ASSERT_TRUE(DbSkill::Have(1) && DbSkill::Have(2)) << "two skills to swap in the bar";
    auto cleared = [&level](int32_t stage) {
        level.Stage.SetValue(stage);
        level.IsStageClear.SetValue(true);
    };
    struct Case {
        const char* state;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"as the fight starts", [] {}},
        {"the side menu open",
         [] { HandlerTap(Util::FindChild(Manager::UI().GetSceneUI<UI_MainLeft>()->Owner(), "MenuButton", true)); }},
        {"auto progress on", [] { SettingController::Data().IsAutoProgress.SetValue(true); }},
        {"auto progress off", [] { SettingController::Data().IsAutoProgress.SetValue(false); }},
        {"a level-up waiting", [&level] { level.Exp.SetValue(level.Exp.Value() + 1'000'000'000LL); }},
        {"stage cleared, on to the next", [&] { cleared(2); }},
        {"stage cleared, the lost one again",
         [&] {
             level.Stage.SetValue(2);
             level.IsStageClear.SetValue(false);
             LevelController::I().OnStageFailed(Define::DungeonType::Field, 2);
         }},
        {"the last stage cleared", [&] { cleared(DbStageLevel::Count()); }},
        {"a boss stage",
         [&] {
             level.Stage.SetValue(boss);
             level.IsStageClear.SetValue(false);
         }},
        {"a long-played account",
         [&level] {
             CurrencyController::Data().Gold.SetValue(987'654'321'098LL);
             CurrencyController::Data().Dia.SetValue(98'765'432LL);
             level.Power.SetValue(9'876'543'210LL);
             level.Level.SetValue(9999);
         }},
        // A skill swapped into an occupied slot starts its whole cool-down: the bar shows its seconds.
        {"a skill in the bar", [] { EquipController::Data().Skills.SetValue(0, 1); }},
        {"a swapped skill cooling down", [] { EquipController::Data().Skills.SetValue(0, 2); }},
        {"a bottom popup open",
         [] {
             auto* bottom = Manager::UI().GetSceneUI<UI_MainBottom>();
             bottom->OnButtonClicked(UI_MainBottom::Buttons::CharacterButton,
                                     bottom->Get<Engine::Transform>(UI_MainBottom::Transforms::CharacterButton));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        c.set();
        Frames(2);
        for (UI_Scene* part : hud) CheckTexts(part->Owner());
    }
    auto* cooling =
        Util::FindChild<Engine::Text>(Manager::UI().GetSceneUI<UI_MainSkill>()->Owner(), "SkillCoolTimeText", true);
    ASSERT_NE(cooling, nullptr);
    EXPECT_FALSE(cooling->ShownText().empty()) << "the swapped skill's seconds were checked";
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreenTextFitTest, ::testing::ValuesIn(EnumValues<Define::Language>()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// The language's number symbols (the no-break space French groups with among them) are in its own font,
// so grouped numbers never show a box or a fallback face's odd gap.
TEST_P(ScreenTextFitTest, TheLanguagesFontHasItsNumberSymbols) {
    auto font = Manager::Font();
    ASSERT_NE(font, nullptr);
    Engine::FontLocator::Face face{font->File(), font->FaceIndex(), ""};
    const std::string numbers =
        NumberFormat::Count(-1234567) + NumberFormat::Format(0.125, "P1") + NumberFormat::Format(1234.5, "N2");
    EXPECT_TRUE(Engine::FontLocator::Covers(face, numbers)) << numbers << " in " << font->File();
}
