#pragma once

#include "UIBases/UI_Popup.h"

// Asks whether to leave the game; opened by the back key when no popup is open. Yes saves and
// quits once the save has answered; No and the close button only close it.
class UI_Quit : public UI_Popup {
public:
    UI_BINDING(Objects, CloseButton, NoButton, YesButton);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override {}

    void CloseGame();
};
