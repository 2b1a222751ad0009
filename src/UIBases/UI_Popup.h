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
    // Screens that spend the currencies: while one is the top popup the top bar, gold and dia
    // with it, is drawn over it (such a screen keeps its panel clear of the bar).
    virtual bool KeepsCurrenciesInSight() const { return false; }
};
