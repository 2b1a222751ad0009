#pragma once

#include "UIBases/UI_Popup.h"

#include "engine/Core/Ref.h"

#include <vector>

class UI_Summon_Item;

// The summon shop: one panel per summon type under "Summons", in type order. Opened from the
// bottom bar, which it tells when it closes.
class UI_Summon : public UI_Popup {
public:
    UI_BINDING(Objects, CloseButton);

    void Init() override;
    bool NeedRaycast() const override { return true; }
    bool KeepsCurrenciesInSight() const override { return true; }
    void WhenPopupClosed() override;

    const std::vector<Engine::Ref<UI_Summon_Item>>& Items() const { return _items; }

private:
    std::vector<Engine::Ref<UI_Summon_Item>> _items;
};
