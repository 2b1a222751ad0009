#pragma once

#include <array>
#include <cstdint>

#include "Data/Enums/SkillUpgradeType.h"

class DbSkillAwakening;

// The upgrades a skill's awakening level unlocks, each with its value: a flat set read once per
// use (no map to build on the way).
class SkillUpgrades {
public:
    static constexpr int32_t KindCount = static_cast<int32_t>(SkillUpgradeType::AddAttackToPanic) + 1;

    SkillUpgrades() = default;
    // Levels 3, 4 and 5 of the row add its third, fourth and fifth upgrade.
    static SkillUpgrades Of(const DbSkillAwakening& row, int32_t awakening);

    bool Empty() const { return _mask == 0; }
    bool Has(SkillUpgradeType type) const { return (_mask >> Index(type)) & 1u; }
    // 0 when absent.
    int32_t Get(SkillUpgradeType type) const { return Has(type) ? _values[Index(type)] : 0; }
    void Set(SkillUpgradeType type, int32_t value) {
        _values[Index(type)] = value;
        _mask |= 1u << Index(type);
    }

private:
    static size_t Index(SkillUpgradeType type) { return static_cast<size_t>(type); }

    std::array<int32_t, KindCount> _values{};
    uint32_t _mask = 0;
};
