#pragma once

#include <cstdint>

#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Core/Vec3.h"

namespace Engine {
class GameObject;
}

// What every unit on the field carries: health, the attack a monster deals per hit, the attack
// range, and the health bar above it (a descendant "Hp" of the unit's root, whose x scale shows
// Hp / maxHp). A unit without a bar in its template still keeps its figures.
class Stat {
public:
    // Finds the bar under root (recursively, active parts only) and remembers its frame's scale.
    explicit Stat(Engine::GameObject* root);
    virtual ~Stat() = default;

    // Current health, never below 0; 0 means dead.
    int64_t Hp = 0;
    // Damage per hit dealt by a monster; stays 0 for the hero, whose damage is computed per strike.
    int64_t Attack = 0;
    int64_t maxHp = 0;
    // The attack range squared: every range test compares squared distances with it.
    float SqrAttackRange = 1.0f;
    // The bar's fill and its frame (the frame is mirrored with the unit).
    Engine::Ref<Engine::Transform> hpBar;
    Engine::Ref<Engine::Transform> hpBarParent;

    // Hp drops by minus, never below 0; true when Hp is now 0.
    bool Attacked(int64_t minus);
    // Hp rises by recoveryHp, at most to maxHp.
    void Recovery(int64_t recoveryHp);
    // A new maximum. With needReset, or from 0, health fills to it; a larger maximum heals by the
    // difference; a smaller one leaves Hp as it is (it may stand above the maximum for a while).
    void ApplyMaxHp(int64_t newMaxHp, bool needReset);
    // The fill shows Hp / maxHp; a boss's ratio also goes to the boss display.
    void SetHpBar();
    // Keeps the bar filling from the same side while the unit's root is mirrored.
    void Flip(bool isLeft);

    float AttackRange() const { return _attackRange; }
    void SetAttackRange(float range) {
        _attackRange = range;
        SqrAttackRange = range * range;
    }
    bool IsBoss() const { return _isBoss; }
    // Hp / maxHp as the bar shows it (0 when dead).
    float Ratio() const;

protected:
    float _attackRange = 1.0f;
    Engine::Vec3 _hpScale{1.0f, 1.0f, 1.0f};
    Engine::Vec3 _hpLeft{-1.0f, 1.0f, 1.0f};
    Engine::Vec3 _hpRight{1.0f, 1.0f, 1.0f};
    bool _isBoss = false;
};
