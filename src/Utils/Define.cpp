#include "Utils/Define.h"

#include "UIs/Utils/DamageGradient.h"

#include "engine/Resources/Resources.h"

std::shared_ptr<const DamageGradient> Define::DamageColor(bool isPlayerAttack, bool isCritical) {
    const char* path = isCritical ? CriticalAttackColorPath : isPlayerAttack ? PlayerAttackColorPath : MonsterAttackColorPath;
    if (auto gradient = Engine::Resources::Load<DamageGradient>(path)) return gradient;
    static const auto plain = std::make_shared<const DamageGradient>();
    return plain;
}
