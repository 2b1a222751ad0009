#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/EventHandlers.h"
#include "engine/UI/Graphic.h"

#include <string>

namespace Engine {

class Graphic;

// What buttons, toggles and drop-downs share: an interactable flag (also off when a canvas group
// above says so) and a colour transition on a target graphic, tinted while pressed and when it
// cannot be used. The target defaults to the graphic on the same object.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _target = g; }
    // A child path instead (templates name it; resolved on first use).
    std::string TargetGraphicPath;

    Color NormalColor = Color::White();
    Color PressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color DisabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }
    void ApplyTint();

private:
    bool _interactable = true;
    bool _pressed = false;
    mutable Ref<Graphic> _target;
    mutable bool _resolved = false;
};

// Looks up a path from an object: names of children separated by '/', ".." for the parent;
// an empty path is the object itself. Null when nothing is there.
GameObject* ResolveUIPath(GameObject* from, const std::string& path);

} // namespace Engine
