#pragma once

#include "UIs/Scene/HudScreen.h"

#include <cstdint>

// The stage panel: the stage's name, its mission ("Defeat 30 monsters", or the boss in time),
// the kill progress or the boss's health bar with the seconds left, and the button to the next
// stage once it is cleared.
class UI_MainStage : public HudScreen {
public:
    void RefreshProgress();
    void RefreshBoss();
    void RefreshTime();
    void RefreshStatus();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    uint64_t _dungeonToken = 0;
};
