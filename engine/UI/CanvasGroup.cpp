#include "engine/UI/CanvasGroup.h"

#include "engine/Core/GameObject.h"

#include <vector>

namespace Engine {

namespace {
// Every group alive: there are few, and buttons ask about them every frame, so asking goes over
// these rather than over every component up the tree.
std::vector<const CanvasGroup*>& Groups() {
    static auto* groups = new std::vector<const CanvasGroup*>;
    return *groups;
}
} // namespace

CanvasGroup::CanvasGroup() { Groups().push_back(this); }

CanvasGroup::~CanvasGroup() { std::erase(Groups(), this); }

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    for (const CanvasGroup* group : Groups()) {
        if (!group->Enabled() || group->Interactable || group->DestroyRequested()) continue;
        if (obj->GetTransform()->IsChildOf(group->Owner()->GetTransform())) return false;
    }
    return true;
}

} // namespace Engine
