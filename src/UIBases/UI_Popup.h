#pragma once

#include "UIBases/UI_Base.h"

// A screen opened on top of the others; closed strictly from the top. Its sorting order is
// given by UIManager::ShowPopupUI.
class UI_Popup : public UI_Base {
public:
    void Init() override;
    virtual bool NeedRaycast() const = 0;
    virtual void ClosePopupUI();
    // Called by the UI stack just before the popup is removed.
    virtual void WhenPopupClosed() = 0;
};
