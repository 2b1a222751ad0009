#include "UIs/Scene/UI_MainStage.h"

#include "Controller/LevelController.h"
#include "Controller/PlayController.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserPlay.h"
#include "Data/Enums/StageType.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "UIs/Scene/HudParts.h"
#include "Utils/NumberFormat.h"
#include "Utils/StringMaker.h"

#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

void UI_MainStage::Start() {
    auto& play = PlayController::Data();
    auto& level = LevelController::Data();
    Listen([this] { RefreshProgress(); }, {&play.KillCount});
    Listen([this] { RefreshBoss(); }, {&play.BossHp});
    Listen([this] { RefreshStatus(); }, {&level.Stage, &level.IsStageClear});
    Listen([this] { RefreshTime(); }, {&play.TimeLimit});
    // A dungeon starting or ending changes the panel at once, not a frame later.
    _dungeonToken = Manager::Field().CurDungeon.ValueChanged.Subscribe([this](ControllerField<>&) { RefreshStatus(); });
    HudParts::OnClick(Owner(), "NextButton", [] { LevelController::I().GoNextStage(); });
}

void UI_MainStage::OnDestroy() {
    if (_dungeonToken) Manager::Field().CurDungeon.ValueChanged.Unsubscribe(_dungeonToken);
}

void UI_MainStage::RefreshProgress() {
    const int32_t goal = LevelController::I().GetStageGoalCount();
    if (auto* bar = HudParts::Find<Engine::Image>(Owner(), "NormalProgressImage"))
        bar->SetFillAmount(goal > 0 ? static_cast<float>(PlayController::Data().KillCount.Value()) / goal : 0.0f);
}

void UI_MainStage::RefreshBoss() {
    if (auto* bar = HudParts::Find<Engine::Image>(Owner(), "BossProgressImage"))
        bar->SetFillAmount(PlayController::Data().BossHp.Value());
}

void UI_MainStage::RefreshTime() {
    HudParts::SetText(Owner(), "TimeText", NumberFormat::Plain(PlayController::Data().TimeLimit.Value()));
}

void UI_MainStage::RefreshStatus() {
    const LevelController& level = LevelController::I();
    const bool cleared = level.GetIsStageClear();
    const bool boss = level.GetStageType() == StageType::Boss;
    HudParts::SetActive(Owner(), "CurrentStage", !cleared);
    HudParts::SetActive(Owner(), "StageClear", cleared);
    HudParts::SetText(Owner(), "StageText", level.GetName());
    HudParts::SetActive(Owner(), "NormalStage", !boss);
    HudParts::SetActive(Owner(), "BossStage", boss);
    if (!cleared)
        HudParts::SetText(
            Owner(), "MissionText",
            boss ? DbLanguage::Get(518).Value
                 : StringMaker::Fill(DbLanguage::Get(517).Value, NumberFormat::Plain(level.GetStageGoalCount())));
}
