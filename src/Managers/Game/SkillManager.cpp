#include "Managers/Game/SkillManager.h"

#include <algorithm>
#include <cmath>

#include "Field/SkillEffects/SkillEffect.h"

SkillManager::SkillManager() { _effects.reserve(16); }

SkillManager::~SkillManager() = default;

float SkillManager::StatusSeconds(SkillUpgradeType mark) {
    switch (mark) {
    case SkillUpgradeType::Poison: return 3.0f;
    case SkillUpgradeType::Airborne: return 1.0f;
    case SkillUpgradeType::Electric:
    case SkillUpgradeType::Chill:
    case SkillUpgradeType::Panic:
    case SkillUpgradeType::Blind: return 2.0f;
    default: return 0.0f;
    }
}

int32_t SkillManager::TargetCount(float value1, const SkillUpgrades& upgrades) {
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<int32_t>(std::nearbyint(value1)) + upgrades.Get(SkillUpgradeType::AddNumber);
}

bool SkillManager::UseSkill(int32_t) { return false; }

SkillEffect* SkillManager::MakeSkillEffect(std::string_view) { return nullptr; }

void SkillManager::RemoveMe(SkillEffect* effect) {
    auto it = std::find_if(_effects.begin(), _effects.end(),
                           [effect](const Engine::Ref<SkillEffect>& e) { return e.Get() == effect; });
    if (it != _effects.end()) _effects.erase(it);
}

void SkillManager::ClearAll() {
    // Ending an effect may reach back into the list; walk a moved-out copy.
    std::vector<Engine::Ref<SkillEffect>> effects;
    effects.swap(_effects);
    for (auto& effect : effects)
        if (SkillEffect* e = effect.Get()) e->WhenSkillEnd(false);
    effects.clear();
    if (_effects.empty()) _effects.swap(effects);
}
