#pragma once

#include "UIBases/UI_Scene.h"

#include <cstdint>
#include <string>

// The energy-save screen: dark over the HUD (under the service overlays), the stage and the gold
// earned since it went on; a tap anywhere wakes the game (EnergySaveMode holds the state).
class UI_EnergySave : public UI_Scene {
public:
    static constexpr int SortingOrder = 900;

    UI_BINDING(Objects, Blocker);
    UI_BINDING(Texts, StageText, GoldText, HintText);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void Update() override;
    // The gold line, when the figure changed; the stage line follows the stage as it changes.
    void Refresh();

protected:
    void OnEnable() override;

private:
    void ShowStage();
    int64_t _shownGold = -1;
    std::string _shownStage;
};
