#pragma once

#include "engine/Core/Component.h"

#include <memory>

class EventsManager;

// Shows what the hero wears: the rig's "Weapon" part takes the equipped weapon's picture
// ("Field/Hero_" + its Resource) and the "Accessory" part the cape of the equipped accessory's
// grade ("Field/Hero_Cape_" + Grade), hidden while no accessory is worn. Follows every change of
// the equipment record; a field opened without records keeps the template's look.
// Template type "EquipmentLook" (no properties), on the rig of "Characters/Player".
class EquipmentLook : public Engine::Component {
public:
    EquipmentLook();
    ~EquipmentLook() override;

    // Applies the equipped look now.
    void Refresh();

    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<EventsManager> _events;
};
