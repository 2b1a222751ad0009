#pragma once

#include "UIBases/UI_Scene.h"
#include "UIs/Scene/HudEvents.h"

// The top bar: gold and dia with group separators, the level with its experience bar and
// percentage, and the combat power.
class UI_MainTop : public UI_Scene {
public:
    UI_BINDING(Texts, GoldText, DiaText, LevelText, ExpPercentageText, PowerText);
    UI_BINDING(Images, ExpImage);

    void Init() override;
    bool NeedRaycast() const override { return true; }

protected:
    void OnEnable() override { _events.Reconnect(); }
    void OnDisable() override { _events.Dispose(); }

private:
    void SetText(Texts which, const std::string& value);
    void WhenExpChanged();

    HudEvents _events;
};
