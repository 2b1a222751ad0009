#pragma once

#include <string>

// What several HUD screens do alike.
struct HudParts {
    // The short notice for features that are not in the game.
    static void ShowToast();
    // The popup registered under `name`, or the notice while that screen is not in the game.
    static void OpenPopup(const std::string& name);
};
