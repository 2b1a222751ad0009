#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/LevelController.h"
#include "Controller/SettingController.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/StageType.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_EventHandler.h"
#include "UIs/Character/UI_Character.h"
#include "UIs/Scene/UI_MainBottom.h"
#include "UIs/Scene/UI_MainRight.h"
#include "UIs/Scene/UI_MainStage.h"
#include "UIs/Scene/UI_MainTop.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/NumberFormat.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <string>
#include <vector>

// The way on from the field HUD: the stage button's label, the auto-progress switch's state and
// the experience bar's waiting level, over the shipped templates and tables.
namespace {

class StageFlowHudTest : public NewPlayerTest {
protected:
    static void Tap(Engine::GameObject* obj) { HandlerTap(obj); }
    static std::string Lang(int32_t id) { return DbLanguage::Get(id).Value; }
    static DbUserLevel& Level() { return LevelController::Data(); }
};

std::string TextOf(Engine::Text* text) { return text ? text->GetText() : "<none>"; }

} // namespace

TEST_F(StageFlowHudTest, TheStageButtonSaysWhereItLeads) {
    ASSERT_GE(DbStageLevel::Count(), 3);
    ASSERT_NE(DbStageLevel::Get(2).StageType, StageType::Pass) << "the loss below needs stage 2 to step back";
    auto* stage = Manager::UI().ShowSceneUI<UI_MainStage>();
    Frames(2);
    EXPECT_EQ(stage->MissingBindings(), std::vector<std::string>{});
    auto* clear = stage->Get<Engine::GameObject>(UI_MainStage::Objects::StageClear);
    auto* icon = stage->Get<Engine::GameObject>(UI_MainStage::Objects::NextIcon);
    auto label = [&] { return TextOf(stage->Get<Engine::Text>(UI_MainStage::Texts::NextText)); };

    // A new player on stage 1, not cleared: no button at all.
    EXPECT_FALSE(clear->ActiveSelf());

    // Lost stage 2: back on the cleared stage 1, and the button offers stage 2 again.
    Level().Stage.SetValue(2);
    Level().IsStageClear.SetValue(false);
    LevelController::I().OnStageFailed(Define::DungeonType::Field, 2);
    Frames(1);
    ASSERT_EQ(Level().Stage.Value(), 1);
    ASSERT_TRUE(Level().IsStageClear.Value());
    ASSERT_FALSE(SettingController::Data().IsAutoProgress.Value()) << "the rule stays: a loss turns it off";
    EXPECT_EQ(LevelController::LostStage(), 2);
    EXPECT_TRUE(clear->ActiveSelf());
    EXPECT_EQ(label(), Lang(UI_MainStage::TryAgainText));
    EXPECT_EQ(label(), "Try again");
    EXPECT_TRUE(icon->ActiveSelf());

    struct Case {
        int32_t stage;
        std::string label;
        bool arrow;
    };
    const int32_t last = DbStageLevel::Count();
    for (const Case& c : std::vector<Case>{// cleared stage 2, stage 3 never lost: on to a new stage
                                           {2, "Next stage", true},
                                           // the last stage cleared: the button leads nowhere and says so
                                           {last, "Last stage", false},
                                           // back to the stage before the lost one
                                           {1, "Try again", true}}) {
        Level().Stage.SetValue(c.stage);
        Level().IsStageClear.SetValue(true);
        Frames(1);
        EXPECT_EQ(label(), c.label) << "stage " << c.stage;
        EXPECT_EQ(icon->ActiveSelf(), c.arrow) << "stage " << c.stage;
        EXPECT_EQ(UI_MainStage::NextLabel() == UI_MainStage::LastStageText, LevelController::NextStage() == nullptr);
    }

    // Every label is a text of every language, not the English one only.
    for (int32_t id : {UI_MainStage::NextStageText, UI_MainStage::TryAgainText, UI_MainStage::LastStageText})
        EXPECT_FALSE(Lang(id).empty()) << id;
}

TEST_F(StageFlowHudTest, TheAutoProgressSwitchReadsOnOrOff) {
    auto* right = Manager::UI().ShowSceneUI<UI_MainRight>();
    Frames(2);
    EXPECT_EQ(right->MissingBindings(), std::vector<std::string>{});
    auto* on = right->Get<Engine::GameObject>(UI_MainRight::Objects::AutoProgressOnImage);
    auto* off = right->Get<Engine::GameObject>(UI_MainRight::Objects::AutoProgressOffImage);
    auto label = [&] { return TextOf(right->Get<Engine::Text>(UI_MainRight::Texts::AutoProgressText)); };
    auto* toggle = Util::FindChild(right->Owner(), "AutoProgressOnOff", true);

    struct Case {
        bool on;
        std::string label;
    };
    const bool start = SettingController::Data().IsAutoProgress.Value();
    for (const Case& c :
         std::vector<Case>{{!start, !start ? "Auto on" : "Auto off"}, {start, start ? "Auto on" : "Auto off"}}) {
        Tap(toggle);
        Frames(1);
        ASSERT_EQ(SettingController::Data().IsAutoProgress.Value(), c.on);
        EXPECT_EQ(on->ActiveSelf(), c.on);
        EXPECT_EQ(off->ActiveSelf(), !c.on) << "off has its own mark, not just a missing one";
        EXPECT_EQ(label(), c.label);
        const Engine::Color shade = right->Get<Engine::Image>(UI_MainRight::Images::AutoProgressIcon)->GetColor();
        const Engine::Color text = right->Get<Engine::Text>(UI_MainRight::Texts::AutoProgressText)->GetColor();
        const Engine::Color expect = Engine::Color::FromRgb(c.on ? UI_MainRight::OnColor : UI_MainRight::OffColor);
        EXPECT_EQ(shade.R == 1.0f && shade.G == 1.0f && shade.B == 1.0f, c.on) << "off greys the icon";
        EXPECT_FLOAT_EQ(text.R, expect.R);
        EXPECT_FLOAT_EQ(text.B, expect.B);
    }
}

TEST_F(StageFlowHudTest, AFullBarSaysALevelWaitsAndItsTapOpensTheLevelView) {
    auto* bottom = Manager::UI().ShowSceneUI<UI_MainBottom>();
    auto* top = Manager::UI().ShowSceneUI<UI_MainTop>();
    Frames(2);
    EXPECT_EQ(top->MissingBindings(), std::vector<std::string>{});
    auto* badge = top->Get<Engine::GameObject>(UI_MainTop::Objects::LevelUpBadge);
    auto text = [&] { return TextOf(top->Get<Engine::Text>(UI_MainTop::Texts::ExpPercentageText)); };
    EXPECT_NE(badge->GetComponent<RepeatingScale>(), nullptr) << "the badge pulses";

    const int64_t need = LevelController::NextLevelNeedExp();
    ASSERT_GT(need, 1);
    struct Case {
        int64_t exp;
        std::string text;
        bool badge;
    };
    for (const Case& c : std::vector<Case>{{need - 1, NumberFormat::Format(float(need - 1) / need, "P0"), false},
                                           {need, "Level up!", true},
                                           {0, "0%", false},
                                           {need * 2, "Level up!", true}}) {
        Level().Exp.SetValue(c.exp);
        Frames(1);
        EXPECT_EQ(text(), c.text) << c.exp;
        EXPECT_EQ(badge->ActiveSelf(), c.badge) << c.exp;
    }

    Tap(top->Get<Engine::GameObject>(UI_MainTop::Objects::ExpButton));
    Frames(1);
    auto* character = Manager::UI().GetPopupUI<UI_Character>();
    ASSERT_NE(character, nullptr) << "the tap opens the character screen";
    EXPECT_EQ(character->ShownTab(), static_cast<int>(UI_Character::TabButtons::LevelTab));
    EXPECT_TRUE(character->Get<Engine::GameObject>(UI_Character::Objects::LevelView)->ActiveSelf());
    EXPECT_FALSE(character->Get<Engine::GameObject>(UI_Character::Objects::StatView)->ActiveSelf());
    EXPECT_EQ(bottom->CurOpened(), UI_MainBottom::Buttons::CharacterButton) << "the bar's close button closes it";
    EXPECT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{"UI_Character"});

    // A second tap keeps the one popup and the level view.
    character->OnTabClicked(UI_Character::TabButtons::StatTab);
    Tap(top->Get<Engine::GameObject>(UI_MainTop::Objects::ExpButton));
    Frames(1);
    EXPECT_EQ(Manager::UI().PopupNames(), std::vector<std::string>{"UI_Character"});
    EXPECT_EQ(character->ShownTab(), static_cast<int>(UI_Character::TabButtons::LevelTab));

    // Taking the level there ends the hint.
    LevelController::I().LevelUp();
    LevelController::I().LevelUp();
    Frames(1);
    EXPECT_FALSE(LevelController::CanLevelUp());
    EXPECT_NE(text(), "Level up!");
    EXPECT_FALSE(badge->ActiveSelf());
}
