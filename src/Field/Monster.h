#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Data/Enums/EnumTraits.h"
#include "Field/Features/MonsterStat.h"
#include "Field/UnitShake.h"
#include "Managers/Base/IUpdateable.h"

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Vec3.h"

class DbMonster;
class SpriteMaterialSetter;
namespace Engine {
class Animator;
class Transform;
} // namespace Engine

enum class MonsterState : int32_t { Moving = 0, Idle = 1, Die = 2, Action = 3, Stun = 4 };
// A mark skills leave on a monster; it changes nothing by itself, skills with a matching upgrade
// deal more against it.
enum class MonsterStatus : int32_t {
    Normal = 0,
    Poison = 1,
    Electric = 2,
    Chill = 3,
    Airborne = 4,
    Panic = 5,
    Blind = 6
};

// One monster on the field, on the first child of its template's root (the root carries the
// position, the mirroring, the "Hp" bar, the "DamagePosition" child and the sprite tinter). It walks
// straight at the hero, hits it once per play of "Attack" while in range, flashes and shakes when
// hit, and at 0 health counts as a kill, fades out for 1 s and goes back to its pool. Ticked by
// the update dispatcher from Init to Clear.
//
// Its timed effects (blink, fade, stun, status mark, pushes, the clear after death) are timers of
// its own, advanced in its frame tick, rather than routines: a battle frame then allocates
// nothing. Clear stops every one of them, as killing the monster's tagged routines would; routines
// others start under KillWhenDieTag() are killed by Clear too.
class Monster : public Engine::Component, public IUpdateable {
public:
    // World units per second.
    static constexpr float Speed = 0.5f;
    // Blink: up to Define::AttackedColor over BlinkTime, back over BlinkTime.
    static constexpr float BlinkTime = 0.15f;
    static constexpr float FadeTime = 1.0f;
    static constexpr float ClearDelay = 1.0f;
    // A push or a gather lasts about this long.
    static constexpr float FastMoveTime = 0.5f;
    // Hit shake of the body: seconds, strength, shakes per second, randomness in degrees.
    static constexpr float HitShakeTime = 0.2f;
    static constexpr float HitShakeStrength = 0.2f;
    static constexpr int HitShakeVibrato = 20;
    // Clip lengths and hit moment when the template has no animator (headless fixtures).
    static constexpr float DefaultAttackLength = 1.0f;
    static constexpr float DefaultAttackHitAt = 0.5f;

    // How long each mark lasts.
    static float StatusDuration(MonsterStatus status);

    void Spawn(float posX, float posY);
    // Start of a life: registered, Idle, Normal, the values of its row and the stage, tint black.
    void Init(int32_t id, const DbMonster& monster, bool isBoss);
    void OnUpdate() override;

    void Move();
    void Idle();
    void Attack();
    void LookAt(bool lookLeft);
    // Animation events of "Attack": the hit, and the end of the clip.
    void OnAttackHit();
    void OnAttackDone();

    // A hit of the hero or a skill: effect, sound, blink, camera shake, damage number, body shake,
    // then the damage; Die at 0 health. Ignored once dead.
    void Attacked(int64_t attack, bool isCritical);
    // Counts the kill (PlayController::KillMonster), plays "Die", fades and clears 1 s later.
    // Ignored when dead already or during the field's game over.
    void Die();
    // Leaves the field's table, goes back to its pool, stops its timers and routines.
    void Clear();

    // Frozen for time seconds; the first stun to end releases it (stuns do not stack).
    void Stun(float time);
    // Slides distance away from the hero over about 0.5 s, kept within the field.
    void Pushed(float distance);
    // Slides to position over about 0.5 s (not clamped).
    void Gather(Engine::Vec3 position);
    // Takes the mark only while it has none; it goes back to Normal after time seconds.
    void ChangeStatus(MonsterStatus status, float time);

    // Root position.
    Engine::Vec3 Position() const;
    bool IsDead() const { return _state == MonsterState::Die; }
    // Still on the field (its object exists) and not dead.
    bool IsValid() const;
    MonsterState State() const { return _state; }
    MonsterStatus Status() const { return _status; }
    int32_t Id() const { return _id; }
    MonsterStat& Stat() { return *_stat; }
    const MonsterStat& Stat() const { return *_stat; }
    Engine::Transform* Root() const { return _root.Get(); }
    // The root's sprite tinter, which knows every sprite of the monster.
    const SpriteMaterialSetter* Tinter() const { return _materialSetter.Get(); }
    // "killWhenDieMonster" followed by the Id.
    const std::string& KillWhenDieTag() const { return _killWhenDieTag; }
    // The animation playing ("Walk", "Attack", "Die").
    const char* Clip() const { return _clip; }
    float AnimatorSpeed() const { return _animatorSpeed; }
    // The tint of every sprite now ((0, 0, 0, 1) is the normal look).
    Engine::Color Tint() const { return _tint; }
    bool IsBlinking() const { return _blinkPhase != BlinkPhase::None; }
    bool IsMovingFast() const { return _fastSteps > 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class BlinkPhase { None, Rising, Falling };

    void Play(const char* clip);
    void SetAnimatorSpeed(float speed);
    void UpdateMoving();
    void TickTimers(float dt);
    void TickClip(float dt);
    void StartFastMove(Engine::Vec3 diff);
    void SetTint(Engine::Color color);
    void StopTimers();

    Engine::Vec3 _lookLeft{-1.0f, 1.0f, 1.0f};
    Engine::Vec3 _lookRight{1.0f, 1.0f, 1.0f};
    Engine::Ref<Engine::Transform> _root;
    Engine::Ref<Engine::Transform> _damagePosition;
    std::unique_ptr<MonsterStat> _stat;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<SpriteMaterialSetter> _materialSetter;
    std::string _killWhenDieTag;
    int32_t _id = 0;
    MonsterState _state = MonsterState::Idle;
    MonsterStatus _status = MonsterStatus::Normal;

    // The clip clock used when there is no animator.
    const char* _clip = "Walk";
    float _clipTime = 0.0f;
    bool _hitFired = false;
    float _animatorSpeed = 1.0f;

    Engine::Color _tint{0.0f, 0.0f, 0.0f, 1.0f};
    BlinkPhase _blinkPhase = BlinkPhase::None;
    float _blinkT = 0.0f;
    // Fade after death (untimed by the tag: it runs out by itself).
    bool _fading = false;
    float _fadeT = 0.0f;
    float _clearIn = -1.0f;
    float _stunLeft = -1.0f;
    float _statusLeft = -1.0f;
    Engine::Vec3 _fastStep;
    float _fastStepTime = 0.0f;
    float _fastStepWait = 0.0f;
    int32_t _fastSteps = 0;
    UnitShake _shake;
    // Where the body rests between shakes (its place in the template).
    Engine::Vec3 _bodyRest;
    bool _registered = false;
};

IDLE_RPG_ENUM_INFO(MonsterState, "MonsterState", {E::Moving, "Moving"}, {E::Idle, "Idle"}, {E::Die, "Die"},
                   {E::Action, "Action"}, {E::Stun, "Stun"});
IDLE_RPG_ENUM_INFO(MonsterStatus, "MonsterStatus", {E::Normal, "Normal"}, {E::Poison, "Poison"},
                   {E::Electric, "Electric"}, {E::Chill, "Chill"}, {E::Airborne, "Airborne"}, {E::Panic, "Panic"},
                   {E::Blind, "Blind"});
