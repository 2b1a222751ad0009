#pragma once

#include "UIBases/UI_Scene.h"
#include "UIs/Scene/HudEvents.h"

// The top bar: gold and dia with group separators, the level with its experience bar and
// percentage, and the combat power. A full bar with a level waiting reads "Level up!" with a
// pulsing badge; a tap on the bar opens the character screen's level view, where it is taken.
// Over a top popup that spends the currencies the bar is drawn in front of it.
class UI_MainTop : public UI_Scene {
public:
    UI_BINDING(Texts, GoldText, DiaText, LevelText, ExpPercentageText, PowerText);
    UI_BINDING(Images, ExpImage);
    UI_BINDING(Objects, LevelUpBadge, ExpButton);

    // The language key of the bar's text while a level waits.
    static constexpr int32_t LevelUpText = 26205;

    void Init() override;
    bool NeedRaycast() const override { return true; }

protected:
    void OnEnable() override { _events.Reconnect(); }
    void OnDisable() override { _events.Dispose(); }
    // After every popup change of the frame, before the draw.
    void LateUpdate() override;

private:
    void SetText(Texts which, const std::string& value);
    void WhenExpChanged();
    static void OpenLevelView();

    HudEvents _events;
};
