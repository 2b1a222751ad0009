/*
 * Drops pointer clicks that arrive while the button is not interactable.
 */
#include "engine/UI/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) OnClick.Invoke();
}

} // namespace Engine
