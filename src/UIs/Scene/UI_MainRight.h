#pragma once

#include "UIs/Scene/HudScreen.h"

// The right column: the automatic-progress and automatic-skill switches, and the dungeons.
class UI_MainRight : public HudScreen {
protected:
    void Start() override;
};
