#include "UIs/Scene/UI_MainStage.h"

#include "Controller/LevelController.h"
#include "Controller/PlayController.h"
#include "Controller/SettingController.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserPlay.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/Enums/StageType.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void UI_MainStage::Init() {
    UI_Scene::Init();
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Transform, Transforms>();
    Bind<Engine::Image, Images>();
    Bind<Engine::Text, Texts>();
    if (auto* next = Get<Engine::Transform>(Transforms::NextButton))
        BindEvent(
            next->Owner(), Functions::TrueCondition, [](const UIPointerEvent&) { LevelController::I().GoNextStage(); },
            Define::UIEffect::Bounce);
    auto& play = PlayController::Data();
    auto& level = LevelController::Data();
    _events.Listen(this, [this] { RefreshProgress(); }, {&play.KillCount});
    _events.Listen(this, [this] { RefreshBoss(); }, {&play.BossHp});
    // Auto-progress decides whether the button jumps a Pass stage, and so where it leads.
    _events.Listen(this, [this] { RefreshStatus(); },
                   {&level.Stage, &level.IsStageClear, &SettingController::Data().IsAutoProgress});
    _events.Listen(this, [this] { RefreshTime(); }, {&play.TimeLimit});
    // A dungeon starting or ending changes the panel at once, not a frame later.
    _dungeonToken = Manager::Field().CurDungeon.ValueChanged.Subscribe([this](ControllerField<>&) { RefreshStatus(); });
}

void UI_MainStage::OnDestroy() {
    // At shutdown the root may be gone already, and its field with the event: asking for it would
    // build a new root.
    if (_dungeonToken && Manager::Exists()) Manager::Field().CurDungeon.ValueChanged.Unsubscribe(_dungeonToken);
}

void UI_MainStage::Show(Objects which, bool shown) {
    if (auto* obj = Get<Engine::GameObject>(which)) obj->SetActive(shown);
}

void UI_MainStage::SetText(Texts which, const std::string& value) {
    if (auto* text = Get<Engine::Text>(which)) text->SetText(value);
}

void UI_MainStage::RefreshProgress() {
    const int32_t goal = LevelController::I().GetStageGoalCount();
    // 12 kills of a goal of 30 fill 0.4 of the bar. A goal of 0 gives an empty bar instead of a
    // division by zero.
    if (auto* bar = Get<Engine::Image>(Images::NormalProgressImage))
        bar->SetFillAmount(goal > 0 ? static_cast<float>(PlayController::Data().KillCount.Value()) / goal : 0.0f);
}

void UI_MainStage::RefreshBoss() {
    if (auto* bar = Get<Engine::Image>(Images::BossProgressImage))
        bar->SetFillAmount(PlayController::Data().BossHp.Value());
}

void UI_MainStage::RefreshTime() {
    SetText(Texts::TimeText, NumberFormat::Count(PlayController::Data().TimeLimit.Value()));
}

void UI_MainStage::RefreshStatus() {
    const LevelController& level = LevelController::I();
    const bool cleared = level.GetIsStageClear();
    const bool boss = level.GetStageType() == StageType::Boss;
    Show(Objects::CurrentStage, !cleared);
    Show(Objects::StageClear, cleared);
    SetText(Texts::StageText, level.GetName());
    Show(Objects::NormalStage, !boss);
    Show(Objects::BossStage, boss);
    if (cleared) {
        const int32_t label = NextLabel();
        SetText(Texts::NextText, DbLanguage::Get(label).Value);
        Show(Objects::NextIcon, label != LastStageText);
    }
    if (!cleared)
        SetText(Texts::MissionText,
                boss ? DbLanguage::Get(518).Value
                     : StringMaker::Fill(DbLanguage::Get(517).Value, NumberFormat::Count(level.GetStageGoalCount())));
}

int32_t UI_MainStage::NextLabel() {
    const DbStageLevel* next = LevelController::NextStage();
    if (next == nullptr) return LastStageText;
    return next->Id == LevelController::LostStage() ? TryAgainText : NextStageText;
}
