#include "UIs/Utils/CardPress.h"

void CardPress::OnLongPress(Engine::PointerEventData&) {
    _holding = true;
    _longPressed = true;
    if (Held) Held();
}

void CardPress::OnPointerDown(Engine::PointerEventData&) {
    _longPressed = false;
    _holding = false;
}

void CardPress::OnPointerUp(Engine::PointerEventData&) {
    if (!_holding) return;
    _holding = false;
    if (Released) Released();
}

bool CardPress::TakeLongPress() {
    bool was = _longPressed;
    _longPressed = false;
    return was;
}

// A card scrolled out of sight or a popup closed mid-press is put away: its preview goes with it.
void CardPress::OnDisable() {
    _longPressed = false;
    if (!_holding) return;
    _holding = false;
    if (Released) Released();
}
