/*
 * Each struct is passed as the Kind argument of the shared equipment templates, which reach
 * weapons or accessories only through its static members. Both must therefore offer the same names
 * with matching types: a member added for the templates is needed in each. Nothing is stored here;
 * every call goes on to a controller or to the user's data.
 */
#pragma once

#include "Controller/AccessoryController.h"
#include "Controller/BadgeController.h"
#include "Controller/CurrencyController.h"
#include "Controller/EquipController.h"
#include "Controller/WeaponController.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Enums/StatType.h"

#include <cstdint>

// What tells the weapon screens from their accessory twins: records, rules, currencies, the
// equipment slot, the badge list and the names of the template's parts.
struct WeaponKind {
    using Record = DbUserWeapon;
    using Row = DbWeapon;
    using Rules = WeaponController;

    // These names are looked up among the template's children, so they must match the object names
    // exactly.
    static constexpr const char* ImageName = "WeaponImage";
    static constexpr const char* ButtonName = "WeaponButton";
    static constexpr const char* PrevName = "PrevWeaponButton";
    static constexpr const char* NextName = "NextWeaponButton";
    // Names the stat that EquipBase and EquipGrowth supply, so the three have to change together.
    static constexpr StatType EquipStat = StatType::Attack;

    static int32_t EquipBase(const Row& row) { return row.EquipAttack; }
    static int32_t EquipGrowth(const Row& row) { return row.EquipGrowthAttack; }
    // Returns the live field, not a copy, because the screens subscribe to its address as well as
    // read it. EquipSlot does the same.
    static DbField<int64_t>& GrowthStones() { return CurrencyController::Data().WeaponGrowthStone; }
    static bool TryUseGrowthStones(int64_t count) { return CurrencyController::I().TryUseWeaponGrowthStone(count); }
    static DbField<int32_t>& EquipSlot() { return EquipController::Data().Weapon; }
    static DbFieldList<bool>& Badges() { return BadgeController::Data().Weapons; }
    static void CheckBadge(int32_t id) { BadgeController::I().CheckWeapon(id); }
};

// The same shape as WeaponKind, but equipping gives Hp where a weapon gives Attack, and growth is
// paid from a separate stock of stones.
struct AccessoryKind {
    using Record = DbUserAccessory;
    using Row = DbAccessory;
    using Rules = AccessoryController;

    static constexpr const char* ImageName = "AccessoryImage";
    static constexpr const char* ButtonName = "AccessoryButton";
    static constexpr const char* PrevName = "PrevAccessoryButton";
    static constexpr const char* NextName = "NextAccessoryButton";
    static constexpr StatType EquipStat = StatType::Hp;

    static int32_t EquipBase(const Row& row) { return row.EquipHp; }
    static int32_t EquipGrowth(const Row& row) { return row.EquipGrowthHp; }
    static DbField<int64_t>& GrowthStones() { return CurrencyController::Data().AccessoryGrowthStone; }
    static bool TryUseGrowthStones(int64_t count) { return CurrencyController::I().TryUseAccessoryGrowthStone(count); }
    static DbField<int32_t>& EquipSlot() { return EquipController::Data().Accessory; }
    static DbFieldList<bool>& Badges() { return BadgeController::Data().Accessories; }
    static void CheckBadge(int32_t id) { BadgeController::I().CheckAccessory(id); }
};
