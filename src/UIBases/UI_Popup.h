#pragma once

#include "engine/Core/Component.h"

// A screen opened on top of the others; closed strictly from the top.
class UI_Popup : public Engine::Component {
public:
    virtual bool NeedRaycast() const = 0;
    // Called by the UI stack just before the popup is removed.
    virtual void WhenPopupClosed() = 0;
    virtual void ClosePopupUI();
};
