#pragma once

#include "UIBases/UIPointerEvent.h"

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/PointerEventData.h"

// Turns pointer notifications on a UI element into click, down and up callbacks.
class UI_EventHandler : public Engine::Component,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    Engine::Event<const UIPointerEvent&> OnClickHandler;
    Engine::Event<const UIPointerEvent&> OnPointerDownHandler;
    Engine::Event<const UIPointerEvent&> OnPointerUpHandler;

    virtual void OnPointerClick(const UIPointerEvent& e) { OnClickHandler.Invoke(e); }
    virtual void OnPointerDown(const UIPointerEvent& e) { OnPointerDownHandler.Invoke(e); }
    virtual void OnPointerUp(const UIPointerEvent& e) { OnPointerUpHandler.Invoke(e); }

    // From the event system.
    void OnPointerClick(Engine::PointerEventData& e) override { OnPointerClick(UIPointerEvent{e.Position}); }
    void OnPointerDown(Engine::PointerEventData& e) override { OnPointerDown(UIPointerEvent{e.Position}); }
    void OnPointerUp(Engine::PointerEventData& e) override { OnPointerUp(UIPointerEvent{e.Position}); }
};
