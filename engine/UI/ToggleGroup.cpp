/*
 * Holds references to its toggles and, when one reports being on, switches the others off.
 */
#include "engine/UI/ToggleGroup.h"

#include "engine/UI/Toggle.h"

#include <algorithm>

namespace Engine {

void ToggleGroup::Add(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.emplace_back(toggle);
}

void ToggleGroup::Remove(Toggle* toggle) {
    std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
    // SetIsOn(false) runs listeners, so this loops over the copy from Toggles(). Switching off
    // never calls NotifyOn, so it does not recurse.
    for (Toggle* other : Toggles())
        if (other != toggle && other->IsOn()) other->SetIsOn(false);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return t;
    return nullptr;
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : _toggles)
        if (t) out.push_back(t.Get());
    return out;
}

} // namespace Engine
