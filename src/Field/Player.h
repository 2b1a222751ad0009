#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "Managers/Base/IUpdateable.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/Core/Vec3.h"

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

class Monster;
class PlayerStat;
class SkillEffect;

// The hero on the field. Left alone it picks the nearest monster, walks to it and strikes it once
// per play of its attack clip (the clip's events call OnAttackHit and OnAttackDone), then picks
// the next. The joystick takes over walking while held; skills borrow it for their clips, hits,
// dashes, heals and buffs. It sits two levels below the template's root, which carries the
// position, the mirroring and the health bar. Every routine of its life carries
// Define::KillWhenPlayerDieTag, so death and game over stop them all at once.
class Player : public Engine::Component, public IUpdateable {
public:
    enum class PlayerState : int32_t { Die = 0, Action = 1, Moving = 2, Idle = 3, Skill = 4, SkillTime = 5, Wait = 6 };

    // Joystick limits: the field's width less 0.2, and its bottom plus 1.5.
    static constexpr float MinX = 0.2f;
    static constexpr float MaxX = 24.32f - 0.2f;
    static constexpr float MinY = -6.84f + 1.5f;
    static constexpr float MaxY = 0.0f;
    // The dash takes about this long.
    static constexpr float DashSeconds = 0.3f;
    // Clip timing when the hero has no animator (headless fixtures): the attack clip's length at
    // attack speed 1 and its strike moment; skill clips alike.
    static constexpr float DefaultAttackLength = 1.0f;
    static constexpr float DefaultAttackHitAt = 0.5f;
    static constexpr float DefaultSkillLength = 1.0f;
    static constexpr float DefaultSkillHitAt = 0.5f;

    Player();
    ~Player() override;

    // The root's world position.
    Engine::Vec3 Position() const;
    Engine::Transform* Root() const { return _root.Get(); }
    Engine::Transform* WeaponEffectParent() const { return _weaponEffectParent.Get(); }
    PlayerState State() const { return _state; }
    PlayerStat& GetStat() const { return *_stat; }
    Monster* Target() const;
    // Extra damage factor of the attack buff (0.2 = +20 %).
    float SkillAttackBuff() const { return _skillAttackBuff; }
    bool AutoMove() const { return _autoMove; }
    bool CanMove() const { return _canMove; }
    bool HasHitAction() const { return static_cast<bool>(_hitAction); }
    // The clip asked last ("Idle", "Walk", "Attack", "Die" or a skill's).
    std::string_view Animation() const { return _animation; }

    // Start of an attempt: idle, full health from the totals, range of the stage type, ticked by
    // the dispatcher, at (posX, posY), regenerating, no buff.
    void Spawn(float posX, float posY);
    void OnUpdate() override;

    void Idle();
    void Move();
    void Attack();
    void LookAt(bool lookLeft);
    // The strike moment of the attack clip and of striking skill clips.
    void OnAttackHit();
    // The end of the attack clip and of skill clips.
    void OnAttackDone();
    // A monster's hit; ignored while dead or frozen.
    void Attacked(int64_t attack);
    void Die();
    // Frozen between attempts: idle look, ignores hits, not ticked until the next Spawn.
    void GameOver();

    // A skill plays its clip: striking (useHit), channelling (isTime) or plain.
    void DoSkill(std::string_view skillAnimation, bool useHit, bool canMove, bool isTime);
    // A channelled skill ended.
    void SkillDone();
    // The next strike runs this instead of the normal hit (replaces an earlier one).
    void SetHitAction(std::function<void()> action);
    // Dash `distance` away from the nearest monster, kept on the field, shown by effect.
    void Pushed(float distance, SkillEffect* effect);
    // +percent % on normal strikes for `time` seconds. Buffs do not stack: a later one overwrites
    // the factor and the earlier one's end still clears it.
    void SetAttackBuff(float percent, float time);
    // Heals percent % of the hp total at once and every `interval` s while `time` lasts.
    void HpRecoveryBuff(float percent, float interval, float time);
    // Heals healPercent % of damage (life steal).
    void HpRecoveryBuffByDamage(float healPercent, int64_t damage);
    // The recomputed hp total (no refill).
    void ApplyMaxHp(int64_t maxHp);
    void WhenAttackSpeedChanged();

    // The touch joystick: held, moved (a direction of length at most 1), released.
    void OnJoystickStart();
    void OnJoystick(float vertical, float horizontal);
    void OnJoystickEnd();
    // For clip events: a walking hero picks its target again next frame.
    void RecheckMonster();

    // Registers the clip events the hero answers ("OnAttackHit", "OnAttackDone",
    // "RecheckMonster"); safe to call again.
    static void RegisterEvents();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateIdle();
    void UpdateMoving();
    void Play(std::string_view clip);
    // Plays the clip events itself when there is no animator.
    void TickClip(float dt);
    void Heal(int64_t amount);
    bool TargetValid() const;

    static Engine::Routine Regeneration(Player* self);
    static Engine::Routine AttackBuffEnd(Player* self, float time);
    static Engine::Routine RecoveryBuff(Player* self, float percent, float interval, float time);
    static Engine::Routine Dash(Player* self, Engine::Vec3 diff);

    Engine::Ref<Engine::Transform> _root;
    bool _autoMove = true;
    Engine::Vec3 _dragPos;
    Engine::Ref<Engine::Transform> _damagePosition;
    Engine::Ref<Engine::Transform> _weaponEffectParent;
    Engine::Ref<Monster> _target;
    std::unique_ptr<PlayerStat> _stat;
    Engine::Ref<Engine::Animator> _animator;
    float _maxX = MaxX;
    float _minY = MinY;
    float _skillAttackBuff = 0.0f;
    bool _canMove = true;
    std::function<void()> _hitAction;
    PlayerState _state = PlayerState::Idle;

    std::string_view _animation;
    // Clip timing without an animator.
    float _clipTime = 0.0f;
    float _clipLength = 0.0f;
    float _clipHitAt = 0.0f;
    bool _clipHasEvents = false;
    bool _clipHitFired = false;
    uint64_t _attackSpeedToken = 0;
    bool _registered = false;
};
