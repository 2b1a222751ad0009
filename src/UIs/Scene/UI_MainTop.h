#pragma once

#include "UIs/Scene/HudScreen.h"

// The top bar: gold and dia with group separators, the level with its experience bar and
// percentage, and the combat power.
class UI_MainTop : public HudScreen {
public:
    void Refresh();

protected:
    void Start() override;
};
