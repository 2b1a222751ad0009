#pragma once

#include "engine/Core/Component.h"

namespace Engine {

// Acts on a whole subtree: its alpha multiplies every element's, Interactable false makes every
// button, toggle and list below it refuse presses, BlocksRaycasts false lets pointers pass
// through the subtree as if it were not there.
class CanvasGroup : public Component {
public:
    CanvasGroup();
    ~CanvasGroup() override;

    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    // Whether every enabled group from obj up allows interaction.
    static bool AllowsInteraction(const GameObject* obj);
};

} // namespace Engine
