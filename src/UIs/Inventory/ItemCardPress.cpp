#include "UIs/Inventory/ItemCardPress.h"

void ItemCardPress::OnLongPress(Engine::PointerEventData&) {
    _holding = true;
    _longPressed = true;
    if (Held) Held();
}

void ItemCardPress::OnPointerDown(Engine::PointerEventData&) {
    _longPressed = false;
    _holding = false;
}

void ItemCardPress::OnPointerUp(Engine::PointerEventData&) {
    if (!_holding) return;
    _holding = false;
    if (Released) Released();
}

bool ItemCardPress::TakeLongPress() {
    bool was = _longPressed;
    _longPressed = false;
    return was;
}

// A card scrolled out of sight mid-press is put away: its preview goes with it.
void ItemCardPress::OnDisable() {
    _longPressed = false;
    if (!_holding) return;
    _holding = false;
    if (Released) Released();
}
