#pragma once

#include "UIs/Scene/HudScreen.h"

// The left column: the side menu (settings, mail, attendance, energy saving) and the quests.
class UI_MainLeft : public HudScreen {
protected:
    void Start() override;
};
