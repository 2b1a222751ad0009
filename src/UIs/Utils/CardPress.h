#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/EventHandlers.h"

#include <functional>

// A long press on a card (inventory items, skills): Held runs once the press has stayed still
// long enough, Released when the finger lifts. Every press starts from nothing held. The tap that
// ends a long press is not a tap: TakeLongPress() tells the card's click to stand aside, once.
class CardPress : public Engine::Component,
                  public Engine::ILongPressHandler,
                  public Engine::IPointerDownHandler,
                  public Engine::IPointerUpHandler {
public:
    std::function<void()> Held;
    std::function<void()> Released;

    void OnLongPress(Engine::PointerEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    // True once after a long press (the click that follows it opens nothing).
    bool TakeLongPress();
    bool Holding() const { return _holding; }

protected:
    void OnDisable() override;

private:
    bool _holding = false;
    bool _longPressed = false;
};
