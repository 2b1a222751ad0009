/*
 * Picks the gradient for a damage number and loads it, falling back to a default one so that the
 * caller does not get null.
 */
#include "Utils/Define.h"

#include "engine/Graphics/ColorGradient.h"
#include "engine/Resources/Resources.h"

std::shared_ptr<const Engine::ColorGradient> Define::DamageColor(bool isPlayerAttack, bool isCritical) {
    const char* path = isCritical       ? CriticalAttackColorPath
                       : isPlayerAttack ? PlayerAttackColorPath
                                        : MonsterAttackColorPath;
    if (auto gradient = Engine::Resources::Load<Engine::ColorGradient>(path)) return gradient;
    // Built on the first failed load and shared by later ones.
    static const auto plain = std::make_shared<const Engine::ColorGradient>();
    return plain;
}
