/*
 * Builds the set of upgrades an awakening level unlocks, rejecting a row that repeats a kind,
 * because the set holds one value per kind and a second would overwrite the first.
 */
#include "Managers/Game/SkillUpgrades.h"

#include <string>

#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/Utils/DbErrors.h"

SkillUpgrades SkillUpgrades::Of(const DbSkillAwakening& row, int32_t awakening) {
    SkillUpgrades upgrades;
    // Below 3 the set stays empty; awakening 4 reads levels 3 and 4.
    for (int32_t level = 3; level <= awakening && level <= DbSkillAwakening::MaxAwakening; ++level) {
        const SkillUpgradeType type = row.GetUpgrade(level);
        if (upgrades.Has(type))
            throw DbLoadError("DbSkillAwakening: row " + std::to_string(row.Id) + " repeats the upgrade " +
                              EnumToText(type));
        upgrades.Set(type, row.GetUpgradeValue(level));
    }
    return upgrades;
}
