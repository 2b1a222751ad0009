#pragma once

#include "UIBases/UI_Scene.h"
#include "UIs/Scene/HudEvents.h"

#include <cstdint>
#include <string>

// The stage panel: the stage's name, its mission ("Defeat 30 monsters", or the boss in time),
// the kill progress or the boss's health bar with the seconds left, and, once it is cleared, the
// button on, labelled with what it does: the next stage, the stage just lost again, or nothing at
// the last stage.
class UI_MainStage : public UI_Scene {
public:
    UI_BINDING(Objects, CurrentStage, StageClear, NormalStage, BossStage, NextIcon);
    UI_BINDING(Transforms, NextButton);
    UI_BINDING(Images, NormalProgressImage, BossProgressImage);
    UI_BINDING(Texts, TimeText, MissionText, StageText, NextText);

    void Init() override;
    bool NeedRaycast() const override { return true; }

    void RefreshProgress();
    void RefreshBoss();
    void RefreshTime();
    void RefreshStatus();

    // The language keys of the button's label.
    static constexpr int32_t NextStageText = 26200;
    static constexpr int32_t TryAgainText = 26201;
    static constexpr int32_t LastStageText = 26202;
    // The key the button's label shows now.
    static int32_t NextLabel();

protected:
    void OnEnable() override { _events.Reconnect(); }
    void OnDisable() override { _events.Dispose(); }
    void OnDestroy() override;

private:
    void Show(Objects which, bool shown);
    void SetText(Texts which, const std::string& value);

    HudEvents _events;
    uint64_t _dungeonToken = 0;
};
