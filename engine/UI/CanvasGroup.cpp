#include "engine/UI/CanvasGroup.h"

#include "engine/Core/GameObject.h"

namespace Engine {

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    for (const Transform* t = obj->GetTransform(); t; t = t->Parent()) {
        for (auto* group : t->Owner()->GetComponents<CanvasGroup>())
            if (group->Enabled() && !group->Interactable) return false;
    }
    return true;
}

} // namespace Engine
