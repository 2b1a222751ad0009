#include "Field/Monster.h"

#include "Controller/PlayController.h"
#include "Data/DbStage/DbMonster.h"
#include "Field/Cameras/CameraController.h"
#include "Field/DamageText.h"
#include "Field/Features/SpriteMaterialSetter.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Base/UpdateManager.h"
#include "Managers/Game/FieldHero.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"
#include "Utils/Util.h"

#include "engine/Animation/AnimationEvents.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Routines.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr Engine::Color Normal{0.0f, 0.0f, 0.0f, 1.0f};

// Blends alpha as well. t is not limited here, so the callers clamp it to 0..1.
Engine::Color Lerp(Engine::Color a, Engine::Color b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}
} // namespace

float Monster::StatusDuration(MonsterStatus status) {
    switch (status) {
    case MonsterStatus::Poison: return 3.0f;
    case MonsterStatus::Electric:
    case MonsterStatus::Chill:
    case MonsterStatus::Panic:
    case MonsterStatus::Blind: return 2.0f;
    case MonsterStatus::Airborne: return 1.0f;
    case MonsterStatus::Normal: return 0.0f;
    }
    // Reached only by a value outside the enum.
    return 0.0f;
}

void Monster::Awake() {
    // The static initializer runs once for the whole class, at the first Awake, so later monsters
    // do not register the events again.
    static const bool eventsRegistered = [] {
        Engine::AnimationEvents::Register<Monster>("OnAttackHit", &Monster::OnAttackHit);
        Engine::AnimationEvents::Register<Monster>("OnAttackDone", &Monster::OnAttackDone);
        return true;
    }();
    (void)eventsRegistered;
    _animator = GetComponent<Engine::Animator>();
    Engine::Transform* parent = GetTransform()->Parent();
    // Without a parent the monster's own object serves as root.
    Engine::Transform* root = parent ? parent : GetTransform();
    _root = root;
    _damagePosition = root->Find("DamagePosition");
    // Only the x scale is read and used for y and z too, so the template's root is expected to be
    // scaled uniformly.
    const float s = root->LocalScale().X;
    _lookLeft = {Define::LookLeft.X * s, s, s};
    _lookRight = {s, s, s};
    _stat = std::make_unique<MonsterStat>(this);
    _materialSetter = root->Owner()->GetOrAddComponent<SpriteMaterialSetter>();
    // Has to be read before any shake moves the body, since every shake is an offset from it.
    _bodyRest = GetTransform()->LocalPosition();
    // Room for the 18-letter prefix and up to 11 characters of id, so rebuilding the tag at each
    // Init need not allocate.
    _killWhenDieTag.reserve(32);
}

void Monster::OnDestroy() {
    // At shutdown the managers may already be gone, hence the check before asking for the
    // dispatcher.
    if (_registered && Manager::Exists()) Manager::Updates().Remove(this);
    _registered = false;
}

void Monster::Spawn(float posX, float posY) {
    if (Engine::Transform* root = _root.Get()) root->SetPosition({posX, posY, 0.0f});
}

void Monster::Init(int32_t id, const DbMonster& monster, bool isBoss) {
    // The object is reused, so whatever its previous life left running ends before the new one
    // starts.
    StopTimers();
    Manager::Updates().Add(this);
    _registered = true;
    SetAnimatorSpeed(1.0f);
    Idle();
    _status = MonsterStatus::Normal;
    _stat->SetMonster(monster, isBoss);
    _id = id;
    _killWhenDieTag = Define::KillWhenMonsterDieTag;
    _killWhenDieTag += std::to_string(id);
    SetTint(Normal);
}

void Monster::OnUpdate() {
    const float dt = Engine::Time::DeltaTime();
    TickTimers(dt);
    if (!_registered) return; // cleared by a timer
    TickClip(dt);
    switch (_state) {
    case MonsterState::Moving: UpdateMoving(); break;
    // Idle lasts only until this point of a tick; the walk itself begins on the next one.
    case MonsterState::Idle: Move(); break;
    default: break;
    }
}

void Monster::Play(const char* clip) {
    // Only the pointer is kept, so clip must outlive the call; the callers pass literals.
    _clip = clip;
    _clipTime = 0.0f;
    _hitFired = false;
    if (Engine::Animator* animator = _animator.Get()) {
        // Every attack plays from its start; walking goes on where it is.
        if (std::strcmp(clip, "Walk") == 0)
            animator->Play(clip);
        else
            animator->Play(clip, 0.0f);
    }
}

void Monster::SetAnimatorSpeed(float speed) {
    _animatorSpeed = speed;
    if (Engine::Animator* animator = _animator.Get()) animator->SetSpeed(speed);
}

// Without an animator the attack clip is a clock: the hit at its moment, the end at its length.
void Monster::TickClip(float dt) {
    if (_animator || _state != MonsterState::Action || std::strcmp(_clip, "Attack") != 0) return;
    _clipTime += dt * _animatorSpeed;
    if (!_hitFired && _clipTime >= DefaultAttackHitAt) {
        _hitFired = true;
        OnAttackHit();
        // If the hit took the monster out of Action, the end of this attack no longer applies.
        if (_state != MonsterState::Action) return;
    }
    if (_clipTime >= DefaultAttackLength) OnAttackDone();
}

void Monster::Move() {
    Play("Walk");
    _state = MonsterState::Moving;
}

void Monster::Idle() {
    Play("Walk");
    _state = MonsterState::Idle;
}

void Monster::Attack() {
    Play("Attack");
    _state = MonsterState::Action;
}

void Monster::LookAt(bool lookLeft) {
    if (Engine::Transform* root = _root.Get()) root->SetLocalScale(lookLeft ? _lookLeft : _lookRight);
    _stat->Flip(lookLeft);
}

void Monster::UpdateMoving() {
    std::optional<Engine::Vec3> hero = FieldHero::Position();
    Engine::Transform* root = _root.Get();
    if (!hero || root == nullptr) return;
    const Engine::Vec3 pos = root->Position();
    Engine::Vec3 d = *hero - pos;
    // Distances are measured in the field plane; depth does not count.
    d.Z = 0.0f;
    const float sqr = d.SqrLength();
    if (sqr < _stat->SqrAttackRange) {
        LookAt(hero->X > pos.X);
        Attack();
        return;
    }
    // Reached only when the attack range is no more than 0.01 units; it keeps the division below
    // away from a distance of almost zero.
    if (sqr < 0.0001f) {
        Idle();
    } else {
        const float distance = std::sqrt(sqr);
        // Capped at the distance so the monster cannot overshoot. At 0.5 units per second a 0.02 s
        // frame moves it 0.01 units; from 2 units away that is d * 0.005.
        const float step = std::min(Speed * Engine::Time::DeltaTime(), distance);
        root->SetPosition(pos + d * (step / distance));
    }
    LookAt(hero->X > pos.X);
}

void Monster::OnAttackHit() {
    // An event of the attack clip that arrives after death must not hurt the hero.
    if (IsDead()) return;
    FieldHero::Attacked(_stat->Attack);
}

void Monster::OnAttackDone() {
    if (IsDead()) return;
    std::optional<Engine::Vec3> hero = FieldHero::Position();
    Engine::Transform* root = _root.Get();
    if (hero && root) {
        Engine::Vec3 d = *hero - root->Position();
        d.Z = 0.0f;
        // The range is tested again because the hero may have moved during the clip. Attack
        // restarts the clip from 0, which also rearms the hit.
        if (d.SqrLength() < _stat->SqrAttackRange) {
            Attack();
            return;
        }
    }
    Move();
}

void Monster::Attacked(int64_t attack, bool isCritical) {
    if (IsDead()) return;
    Engine::Transform* root = _root.Get();
    const Engine::Vec3 pos = root ? root->Position() : GetTransform()->Position();
    if (Engine::GameObject* hit = Manager::Resource().Instantiate("Particles/MonsterHitEffect", 1))
        hit->GetTransform()->SetPosition(pos + Define::HitParticlePoistionDiff);
    Manager::Sound().PlayEffect(SoundManager::EffectSound::Attacked);
    _blinkPhase = BlinkPhase::Rising;
    _blinkT = 0.0f;
    SetTint(Normal);
    if (CameraController* camera = CameraController::I()) camera->Shake(1.0f);
    Engine::Transform* at = _damagePosition.Get();
    DamageText::Spawn(at ? at->Position() : pos, attack, true, isCritical);
    // A running shake starts again from where the body rests.
    GetTransform()->SetLocalPosition(_bodyRest);
    _shake.Start(HitShakeTime, HitShakeStrength, HitShakeVibrato, 90.0f, true);
    // Comes last, so the killing blow shows its effect, number and shake as well.
    if (_stat->Attacked(attack)) Die();
}

void Monster::Die() {
    if (IsDead() || Manager::Field().IsGameOver()) return;
    // A monster killed while stunned has its animator at speed 0; without this "Die" would stand
    // still.
    SetAnimatorSpeed(1.0f);
    _stunLeft = -1.0f;
    _state = MonsterState::Die;
    Play("Die");
    Manager::Field().CountKill();
    PlayController::I().KillMonster();
    _fading = true;
    _fadeT = 0.0f;
    _clearIn = ClearDelay;
}

void Monster::Clear() {
    // Remembered because the flag is cleared before the tag is used. A repeated Clear finds it
    // false and does not kill the routines again.
    const bool wasRegistered = _registered;
    Manager::Field().MonsterDie(_id);
    if (Engine::Transform* root = _root.Get()) Manager::Resource().Destroy(root->Owner());
    if (_registered) Manager::Updates().Remove(this);
    _registered = false;
    StopTimers();
    if (wasRegistered && !_killWhenDieTag.empty()) Engine::Routines::KillTag(_killWhenDieTag);
    SetTint(Normal);
}

// With 2 s left, a new stun of 1 s shortens the rest to 1 s, while one of 3 s changes nothing.
void Monster::Stun(float time) {
    _state = MonsterState::Stun;
    // Holding the animator also holds the attack clip, so its events wait.
    SetAnimatorSpeed(0.0f);
    // Stuns do not stack: the one that ends first releases the monster.
    if (_stunLeft < 0.0f || time < _stunLeft) _stunLeft = time;
}

void Monster::Pushed(float distance) {
    Engine::Transform* root = _root.Get();
    if (!root) return;
    // Without a hero (fixtures), away from the field's centre.
    const Engine::Vec3 from =
        FieldHero::Position().value_or(Engine::Vec3{FieldManager::CenterX(), FieldManager::CenterY(), 0.0f});
    Engine::Vec3 dir = root->Position() - from;
    dir.Z = 0.0f;
    const float len = dir.Length();
    // A monster standing on the hero has no direction to go; the zero vector avoids dividing by
    // zero.
    dir = len < 0.00001f ? Engine::Vec3{} : dir / len;
    StartFastMove(Manager::Field().GetInnerDiff(dir * distance, root->Position()));
}

void Monster::Gather(Engine::Vec3 position) {
    if (Engine::Transform* root = _root.Get()) StartFastMove(position - root->Position());
}

void Monster::StartFastMove(Engine::Vec3 diff) {
    // A step covers three frames at the present frame rate. With 0.02 s frames that is 0.06 s, n
    // is 8.33 and nine steps are counted.
    _fastStepTime = 3.0f * Engine::Time::DeltaTime();
    // A zero frame time would make n infinite, so three frames at 60 per second are assumed.
    if (_fastStepTime <= 0.0f) _fastStepTime = 3.0f / 60.0f;
    const float n = FastMoveTime / _fastStepTime;
    _fastSteps = static_cast<int32_t>(std::ceil(n));
    _fastStep = diff / n;
    // The first step comes at once, as a routine's first part would.
    if (Engine::Transform* root = _root.Get()) root->SetPosition(root->Position() + _fastStep);
    --_fastSteps;
    _fastStepWait = _fastStepTime;
}

void Monster::ChangeStatus(MonsterStatus status, float time) {
    // The same mark is refused too, so repeating it does not extend its time.
    if (_status != MonsterStatus::Normal) return;
    _status = status;
    _statusLeft = time;
}

Engine::Vec3 Monster::Position() const {
    Engine::Transform* root = _root.Get();
    return root ? root->Position() : GetTransform()->Position();
}

bool Monster::IsValid() const {
    Engine::Transform* root = _root.Get();
    // An inactive root counts as gone although the object still exists, which matters to code that
    // keeps a pointer to a pooled monster.
    return root != nullptr && root->Owner()->ActiveInHierarchy() && _state != MonsterState::Die;
}

void Monster::SetTint(Engine::Color color) {
    // Kept even without a setter, so Tint() still answers and the comparison in TickTimers works.
    _tint = color;
    if (SpriteMaterialSetter* setter = _materialSetter.Get()) setter->ChangeColor(color);
}

void Monster::StopTimers() {
    _blinkPhase = BlinkPhase::None;
    _fading = false;
    _clearIn = -1.0f;
    _stunLeft = -1.0f;
    _statusLeft = -1.0f;
    _fastSteps = 0;
    // A shake cut short would leave the body off its place. This is asked before Stop, while the
    // shake still counts as running.
    if (_shake.Active()) GetTransform()->SetLocalPosition(_bodyRest);
    _shake.Stop();
}

void Monster::TickTimers(float dt) {
    // Blink: up over BlinkTime, down over BlinkTime, then exactly the normal tint.
    if (_blinkPhase == BlinkPhase::Rising) {
        _blinkT += dt;
        // With 0.04 s ticks _blinkT goes 0.04, 0.08, 0.12, 0.16; the last passes 0.15, becomes
        // 0.11 and falls through 0.07 and 0.03 to the end.
        if (_blinkT >= BlinkTime) {
            _blinkT = BlinkTime - dt;
            _blinkPhase = BlinkPhase::Falling;
        }
    } else if (_blinkPhase == BlinkPhase::Falling) {
        _blinkT -= dt;
        if (_blinkT <= 0.0f) _blinkPhase = BlinkPhase::None;
    }
    if (_blinkPhase != BlinkPhase::None)
        SetTint(Lerp(Normal, Define::AttackedColor, std::clamp(_blinkT * (1.0f / BlinkTime), 0.0f, 1.0f)));
    else if (!_fading && _tint != Normal)
        SetTint(Normal);

    // Runs after the blink so that the fade's tint wins when a monster dies in mid-blink.
    if (_fading) {
        _fadeT += dt;
        SetTint(Lerp(Normal, Define::BlackClear, std::clamp(_fadeT / FadeTime, 0.0f, 1.0f)));
        if (_fadeT >= FadeTime) _fading = false;
    }

    if (_shake.Active()) GetTransform()->SetLocalPosition(_bodyRest + _shake.Tick(dt));

    if (_fastSteps > 0) {
        _fastStepWait -= dt;
        // The small tolerance lets a countdown end on its due frame despite float rounding, here
        // and in those below.
        if (_fastStepWait <= 1e-6f) {
            if (Engine::Transform* root = _root.Get()) root->SetPosition(root->Position() + _fastStep);
            --_fastSteps;
            // Adding instead of assigning carries the overrun into the next wait.
            _fastStepWait += _fastStepTime;
        }
    }

    if (_statusLeft >= 0.0f) {
        _statusLeft -= dt;
        if (_statusLeft <= 1e-6f) {
            _statusLeft = -1.0f;
            _status = MonsterStatus::Normal;
        }
    }

    if (_stunLeft >= 0.0f) {
        _stunLeft -= dt;
        if (_stunLeft <= 1e-6f) {
            _stunLeft = -1.0f;
            SetAnimatorSpeed(1.0f);
            // An attack cut off by the stun is dropped. The timers run before the state switch, so
            // the monster is set walking in this same tick.
            if (!IsDead()) Idle();
        }
    }

    // Kept last because Clear resets the other timers and unregisters the monster, which OnUpdate
    // checks right after.
    if (_clearIn >= 0.0f) {
        _clearIn -= dt;
        if (_clearIn <= 1e-6f) {
            _clearIn = -1.0f;
            Clear();
        }
    }
}
