#pragma once

#include "UIBases/UI_EventHandler.h"

#include "engine/Core/GameObject.h"

#include <gtest/gtest.h>

// The three notifications of a tap, straight to an element's handler (no hit test).
inline void HandlerTap(Engine::GameObject* obj) {
    ASSERT_NE(obj, nullptr);
    auto* handler = obj->GetComponent<UI_EventHandler>();
    ASSERT_NE(handler, nullptr) << obj->Name() << " takes no taps";
    UIPointerEvent e{};
    handler->OnPointerDown(e);
    handler->OnPointerUp(e);
    handler->OnPointerClick(e);
}
