#pragma once

#include "engine/Core/Event.h"
#include "engine/UI/Selectable.h"

namespace Engine {

// Calls OnClick when it is clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> OnClick;
    void OnPointerClick(PointerEventData& e) override;
};

} // namespace Engine
