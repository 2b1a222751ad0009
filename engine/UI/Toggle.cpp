/*
 * Holds an on/off state and keeps its group, graphic and listeners in line with it. Clicks and
 * setters all end in Set, which does nothing when the state is unchanged. The group is joined
 * either through SetGroup or on the first Group call that resolves GroupPath.
 */
#include "engine/UI/Toggle.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/ToggleGroup.h"

namespace Engine {

ToggleGroup* Toggle::Group() const {
    if (!_groupResolved && !_group && !GroupPath.empty()) {
        _groupResolved = true;
        if (GameObject* obj = ResolveUIPath(Owner(), GroupPath)) {
            _group = obj->GetComponent<ToggleGroup>();
            if (_group) _group->Add(const_cast<Toggle*>(this));
        }
    }
    return _group.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Remove(this);
    _group = group;
    _groupResolved = true;
    if (group) {
        group->Add(this);
        if (_isOn) group->NotifyOn(this);
    }
}

void Toggle::Start() {
    if (ToggleGroup* g = Group(); g && _isOn) g->NotifyOn(this);
    ShowGraphic();
}

void Toggle::OnDestroy() {
    // Reads _group directly, so destruction never resolves a path and joins a group.
    if (ToggleGroup* g = _group.Get()) g->Remove(this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    // _isOn is already true here, and the others go off, telling their listeners, before this
    // toggle's own listeners hear of it.
    if (on)
        if (ToggleGroup* g = Group()) g->NotifyOn(this);
    ShowGraphic();
    if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (GraphicPath.empty()) return;
    if (GameObject* obj = ResolveUIPath(Owner(), GraphicPath))
        if (auto* g = obj->GetComponent<Graphic>()) g->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* g = Group();
    if (_isOn && g && !g->AllowSwitchOff) return;
    SetIsOn(!_isOn);
}

} // namespace Engine
