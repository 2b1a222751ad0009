/*
 * Finds objects by path and keeps a control's pressed state and tint in step. Pointer events and
 * disabling change _pressed, and ApplyTint then picks one colour from it and IsInteractable.
 * TargetGraphic supplies the graphic, looked up once on first use.
 */
#include "engine/UI/Selectable.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"

namespace Engine {

// Walks one part at a time, and empty or "." parts stay put, so "/A/" finds the same object as
// "A". "A/../B" yields null when A is missing, even if B exists.
GameObject* ResolveUIPath(GameObject* from, const std::string& path) {
    GameObject* at = from;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            Transform* parent = at->GetTransform()->Parent();
            at = parent ? parent->Owner() : nullptr;
        } else if (!part.empty() && part != ".") {
            Transform* child = at->GetTransform()->Find(part);
            at = child ? child->Owner() : nullptr;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(Owner()); }

Graphic* Selectable::TargetGraphic() const {
    if (!_resolved && !_target) {
        // Set before the lookup, so a path that finds nothing is not searched again.
        _resolved = true;
        GameObject* obj = TargetGraphicPath.empty() ? Owner() : ResolveUIPath(Owner(), TargetGraphicPath);
        if (obj) _target = obj->GetComponent<Graphic>();
    }
    return _target.Get();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    if (Graphic* g = TargetGraphic()) g->SetTint(Color::White());
}

void Selectable::ApplyTint() {
    Graphic* g = TargetGraphic();
    if (!g) return;
    // Disabled wins over pressed.
    g->SetTint(!IsInteractable() ? DisabledColor : _pressed ? PressedColor : NormalColor);
}

} // namespace Engine
