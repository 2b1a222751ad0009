#pragma once

#include "UIBases/UI_Popup.h"

// Asks whether to leave the game; opened by the back key when no popup is open.
class UI_Quit : public UI_Popup {
public:
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}
};
