#pragma once

#include "UIs/Scene/HudScreen.h"

// The bottom bar: the six menu buttons in thumb's reach, with a badge where something can be done.
class UI_MainBottom : public HudScreen {
protected:
    void Start() override;
};
