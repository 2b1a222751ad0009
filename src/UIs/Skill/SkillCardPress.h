#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/EventHandlers.h"

#include <functional>

// The long press on a skill card: Held once the finger has stayed still long enough, Released
// (when set) when it lifts. The release that ends a long press is no tap: EndsLongPress() says so once.
class SkillCardPress : public Engine::Component,
                       public Engine::ILongPressHandler,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler {
public:
    std::function<void()> Held;
    std::function<void()> Released;

    void OnLongPress(Engine::PointerEventData& e) override;
    void OnPointerDown(Engine::PointerEventData& e) override;
    void OnPointerUp(Engine::PointerEventData& e) override;

    bool EndsLongPress();

protected:
    void OnDisable() override;

private:
    bool _holding = false;
    bool _longPressed = false;
};
