#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

#include <vector>

namespace Engine {

class Toggle;

// Keeps at most one of its toggles on (tabs, choices). With AllowSwitchOff false, the one that is
// on cannot be clicked off.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    void Add(Toggle* toggle);
    void Remove(Toggle* toggle);
    // A toggle of the group turned on: the others go off.
    void NotifyOn(Toggle* toggle);
    Toggle* ActiveToggle() const;
    std::vector<Toggle*> Toggles() const;

private:
    std::vector<Ref<Toggle>> _toggles;
};

} // namespace Engine
