/*
 * Turns a long press into a pair of Held and Released calls and remembers it for the click that
 * may follow. _holding lets each long press release once, whether by pointer-up or by disabling.
 */
#include "UIs/Skill/SkillCardPress.h"

void SkillCardPress::OnPointerDown(Engine::PointerEventData&) { _longPressed = false; }

void SkillCardPress::OnLongPress(Engine::PointerEventData&) {
    _longPressed = true;
    _holding = true;
    if (Held) Held();
}

void SkillCardPress::OnPointerUp(Engine::PointerEventData&) {
    if (!_holding) return;
    _holding = false;
    if (Released) Released();
}

bool SkillCardPress::EndsLongPress() {
    // Reading clears the flag, so one long press is reported once.
    const bool was = _longPressed;
    _longPressed = false;
    return was;
}

// A card scrolled away or a popup closed mid-press leaves no preview behind.
void SkillCardPress::OnDisable() {
    _longPressed = false;
    if (!_holding) return;
    _holding = false;
    if (Released) Released();
}
