#pragma once

#include "UIBases/UIPointerEvent.h"
#include "Utils/Define.h"

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Routine.h"
#include "engine/Core/Routines.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/PointerEventData.h"

namespace Engine {
class Transform;
}

// Turns pointer notifications on a UI element into click, down, up and long-click callbacks,
// with press effects on the element's own transform. A held press first long-clicks after
// LongClickTriggerTime, then every LongClickedDistance until the release; the click after a
// long press long-clicks once more, and a short tap on a long-click element long-clicks once.
class UI_EventHandler : public Engine::Component,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler {
public:
    static constexpr float LongClickTriggerTime = 0.5f;
    static constexpr float LongClickedDistance = 0.1f;

    Engine::Event<const UIPointerEvent&> OnClickHandler;
    Engine::Event<const UIPointerEvent&> OnPointerDownHandler;
    Engine::Event<const UIPointerEvent&> OnPointerUpHandler;
    Engine::Event<const UIPointerEvent&> OnLongClickHandler;
    Define::UIEffect DownEffect = Define::UIEffect::None;
    Define::UIEffect UpEffect = Define::UIEffect::None;
    Define::UIEffect LongClickEffect = Define::UIEffect::None;

    virtual void OnPointerClick(const UIPointerEvent& e);
    virtual void OnPointerDown(const UIPointerEvent& e);
    virtual void OnPointerUp(const UIPointerEvent& e);

    // From the event system.
    void OnPointerClick(Engine::PointerEventData& e) override { OnPointerClick(UIPointerEvent{e.Position}); }
    void OnPointerDown(Engine::PointerEventData& e) override { OnPointerDown(UIPointerEvent{e.Position}); }
    void OnPointerUp(Engine::PointerEventData& e) override { OnPointerUp(UIPointerEvent{e.Position}); }

    bool IsPointDown() const { return _isPointDown; }
    bool IsLongTimeStarted() const { return _isLongTimeStarted; }
    // The effect played last and whether it was the pressed half (what a player sees start).
    Define::UIEffect LastEffect() const { return _lastEffect; }
    bool LastEffectPressed() const { return _lastEffectPressed; }

    // Bounce: shrink on press (0.2 s, quartic in), spring back on release (0.2 s, bounce out).
    // BiBounce: a quick shrink and spring back either way. Anything else: nothing.
    static void DoEffect(Engine::Transform* transform, Define::UIEffect effect, bool pressed);

protected:
    void OnDisable() override;

private:
    static Engine::Routine LongClick(Engine::Ref<UI_EventHandler> self);
    void Play(Define::UIEffect effect, bool pressed);

    bool _isPointDown = false;
    bool _isLongTimeStarted = false;
    Engine::RoutineHandle _routine;
    Define::UIEffect _lastEffect = Define::UIEffect::None;
    bool _lastEffectPressed = false;
    UIPointerEvent _lastPress;
};
