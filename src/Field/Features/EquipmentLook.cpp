#include "Field/Features/EquipmentLook.h"

#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/Enums/EnumTraits.h"
#include "Data/Utils/EventsManager.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Graphics/Atlas.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Prefabs/ComponentRegistry.h"
#include "engine/Resources/Resources.h"

#include <string>

namespace {
// part receives the object even if it has no SpriteRenderer; both results are null when path is
// not found under rig.
Engine::SpriteRenderer* PartSprite(Engine::Transform* rig, const char* path, Engine::GameObject** part) {
    Engine::Transform* t = rig->Find(path);
    *part = t ? t->Owner() : nullptr;
    return t ? t->Owner()->GetComponent<Engine::SpriteRenderer>() : nullptr;
}
} // namespace

// Defined here, where EventsManager is a complete type, because the unique_ptr member needs that
// to delete it.
EquipmentLook::EquipmentLook() = default;
EquipmentLook::~EquipmentLook() = default;

void EquipmentLook::Register() { Engine::ComponentRegistry::Register<EquipmentLook>("EquipmentLook"); }

void EquipmentLook::OnEnable() {
    if (!DbUserEquip::IsSet()) return;
    if (!_events) {
        DbUserEquip& equip = DbUserEquip::Get(0);
        EventsManager::Config config;
        config.Handler = [this] { Refresh(); };
        config.UpdatedField = {&equip.Weapon, &equip.Accessory};
        _events = std::make_unique<EventsManager>(this, std::move(config));
    } else {
        _events->Reconnect();
    }
    // The handler answers changes only, so the present equipment is applied here.
    Refresh();
}

void EquipmentLook::OnDisable() {
    if (_events) _events->Dispose();
}

void EquipmentLook::Refresh() {
    if (!DbUserEquip::IsSet()) return;
    const DbUserEquip& equip = DbUserEquip::Get(0);
    Engine::Transform* rig = GetTransform();
    Engine::GameObject* part = nullptr;
    if (Engine::SpriteRenderer* weapon = PartSprite(rig, "ArmFront/Weapon", &part)) {
        const int32_t id = equip.Weapon.Value();
        if (DbWeapon::Have(id))
            if (auto sprite = Engine::Atlas::LoadSprite("Field", "Hero_" + DbWeapon::Get(id).Resource))
                weapon->SetSprite(sprite);
    }
    if (Engine::SpriteRenderer* cape = PartSprite(rig, "Accessory", &part)) {
        const int32_t id = equip.Accessory.Value();
        const bool worn = DbAccessory::Have(id);
        if (worn)
            if (auto sprite = Engine::Atlas::LoadSprite("Field", "Hero_Cape_" +
                                                                     std::string(EnumName(DbAccessory::Get(id).Grade))))
                cape->SetSprite(sprite);
        part->SetActive(worn);
    }
}
