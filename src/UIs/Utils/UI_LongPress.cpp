/*
 * Forwards the engine's long-press event to a callback, skipping an unset one.
 */
#include "UIs/Utils/UI_LongPress.h"

void UI_LongPress::OnLongPress(Engine::PointerEventData&) {
    if (Pressed) Pressed();
}
