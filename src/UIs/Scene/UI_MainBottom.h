#pragma once

#include "UIBases/UI_Scene.h"
#include "UIs/Scene/HudEvents.h"

#include <optional>

namespace Engine {
class Transform;
}

// The bottom bar: the six menu buttons in thumb's reach, with a badge where something can be done.
// The button whose screen is open gives its place to the close button.
class UI_MainBottom : public UI_Scene {
public:
    UI_BINDING(Buttons, ShopButton, InventoryButton, CharacterButton, SummonButton, SkillButton, PetButton);
    UI_BINDING(Objects, ShopBadge, InventoryBadge, CharacterBadge, SummonBadge, SkillBadge, PetBadge, CloseButton);
    UI_BINDING(Transforms, ShopButton, InventoryButton, CharacterButton, SummonButton, SkillButton, PetButton,
               CloseButton);

    void Init() override;
    bool NeedRaycast() const override { return true; }

    // The popup of the button (shop to skill), in place of any bottom popup open; the close button
    // takes the button's place. A screen not in the game yet gives the notice instead.
    void OnButtonClicked(Buttons button, Engine::Transform* transform);
    // Called by the bottom popups when they close.
    void CloseInnerPopup();

    std::optional<Buttons> CurOpened() const { return _curOpened; }
    // The popup each of the first five buttons opens.
    static const char* PopupOf(Buttons button);

protected:
    void OnEnable() override { _events.Reconnect(); }
    void OnDisable() override { _events.Dispose(); }

private:
    std::optional<Buttons> _curOpened;
    HudEvents _events;
};
