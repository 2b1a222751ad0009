#include "Field/Player.h"

#include <algorithm>
#include <cmath>

#include "Controller/QuestController.h"
#include "Controller/TotalStatController.h"
#include "Data/Enums/QuestType.h"
#include "Field/DamageText.h"
#include "Field/Features/PlayerStat.h"
#include "Field/Monster.h"
#include "Field/SkillEffects/SkillEffect.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Base/UpdateManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"
#include "Utils/Util.h"

#include "engine/Animation/AnimationEvents.h"
#include "engine/Animation/Animator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace {
constexpr float DashNearest = 0.1f;

Engine::GameObject* RootObject(Engine::Transform* root) { return root ? root->Owner() : nullptr; }
} // namespace

Player::Player() = default;

Player::~Player() = default;

void Player::Awake() {
    RegisterEvents();
    _animator = GetComponent<Engine::Animator>();
    Engine::Transform* parent = transform()->Parent();
    Engine::Transform* root = parent && parent->Parent() ? parent->Parent() : (parent ? parent : transform());
    _root = root;
    if (Engine::Transform* damage = root->Find("DamagePosition")) _damagePosition = damage;
    _stat = std::make_unique<PlayerStat>(*this);
    _weaponEffectParent = Util::FindChild<Engine::Transform>(RootObject(root), "WeaponEffectPos", true);
    Manager::SetPlayer(this);

    TotalStatController& totals = TotalStatController::I();
    totals.Init();
    // The callback captures this, so the token is kept for OnDestroy to unsubscribe; a later
    // change would otherwise call into a destroyed hero.
    _attackSpeedToken =
        totals.AttackSpeed().ValueChanged.Subscribe([this](ControllerField<>&) { WhenAttackSpeedChanged(); });
    // The totals were computed before the hero existed: its clip speed starts from them too.
    WhenAttackSpeedChanged();
}

void Player::Start() {
    // The touch joystick subscribes OnJoystickStart, OnJoystick and OnJoystickEnd when it is shown.
    _maxX = MaxX;
    _minY = MinY;
}

void Player::OnDestroy() {
    TotalStatController::I().AttackSpeed().ValueChanged.Unsubscribe(_attackSpeedToken);
    if (Manager::Exists()) Manager::Updates().Remove(this);
    // Only the registered hero clears the slot, so one that has already been replaced does not
    // unregister its successor.
    if (Manager::Player() == this) Manager::SetPlayer(nullptr);
}

Engine::Vec3 Player::Position() const {
    const Engine::Transform* root = _root.Get();
    return root ? root->Position() : transform()->Position();
}

Monster* Player::Target() const { return _target.Get(); }

bool Player::TargetValid() const {
    const Monster* target = _target.Get();
    return target != nullptr && target->IsValid();
}

void Player::Spawn(float posX, float posY) {
    Idle();
    TotalStatController& totals = TotalStatController::I();
    _stat->maxHp = _stat->Hp = totals.Hp();
    _stat->SetHpBar();
    _stat->ResetAttackRange();
    Manager::Updates().Add(this);
    _root->SetPosition({posX, posY, 0.0f});
    Engine::Routines::Run(Regeneration(this), Define::KillWhenPlayerDieTag, gameObject());
    // A buff cut short by death never reaches AttackBuffEnd, because its routine was killed, so
    // the factor is reset here.
    _skillAttackBuff = 0.0f;
}

void Player::OnUpdate() {
    // Ticked before the switch, so a state chosen by a clip event is already acted on in this
    // frame.
    TickClip(Engine::Time::DeltaTime());
    switch (_state) {
    case PlayerState::Idle: UpdateIdle(); break;
    case PlayerState::Moving: UpdateMoving(); break;
    default: break;
    }
}

void Player::Idle() {
    Play("Idle");
    _state = PlayerState::Idle;
}

void Player::Move() {
    _canMove = true;
    Play("Walk");
    _state = PlayerState::Moving;
}

void Player::Attack() {
    Play("Attack");
    _state = PlayerState::Action;
}

void Player::LookAt(bool lookLeft) {
    _root->SetLocalScale(lookLeft ? Define::LookLeft : Define::LookRight);
    _stat->Flip(lookLeft);
}

void Player::UpdateIdle() {
    _target = Manager::Field().GetNearestMonster(Position(), _stat->SqrAttackRange);
    if (_target) Move();
}

void Player::UpdateMoving() {
    if (!_canMove) return;
    const float dt = Engine::Time::DeltaTime();
    const float speed = TotalStatController::I().MoveSpeed();
    Engine::Vec3 pos = Position();
    if (_autoMove) {
        if (!TargetValid()) {
            Idle();
            return;
        }
        const Engine::Vec3 target = _target->Position();
        LookAt(target.X < pos.X);
        const float dx = target.X - pos.X;
        const float dy = target.Y - pos.Y;
        const float sqr = dx * dx + dy * dy;
        if (sqr < _stat->SqrAttackRange) {
            Attack();
            return;
        }
        const float distance = std::sqrt(sqr);
        // Capped at the remaining distance so a long frame cannot overshoot: at speed 5 and dt 0.1
        // the step is 0.5, but with 0.3 left it is 0.3. A positive attack range keeps distance
        // above zero here, as the divisions below need.
        const float step = std::min(speed * dt, distance);
        pos.X += dx / distance * step;
        pos.Y += dy / distance * step;
        _root->SetPosition(pos);
        return;
    }
    LookAt(_dragPos.X < 0.0f);
    pos.X = std::clamp(pos.X + _dragPos.X * speed * dt, MinX, _maxX);
    pos.Y = std::clamp(pos.Y + _dragPos.Y * speed * dt, _minY, MaxY);
    _root->SetPosition(pos);
}

// Restarts the clip clock even when the same clip is asked again, which is how repeated attacks
// strike anew. _animation is a view, so the characters behind clip must outlive its use as the
// current animation.
void Player::Play(std::string_view clip) {
    _animation = clip;
    _clipTime = 0.0f;
    _clipHitFired = false;
    if (Engine::Animator* animator = _animator.Get(); animator && animator->HasState(clip)) {
        // The animator fires the events itself, so TickClip is switched off; both together would
        // strike twice per play.
        _clipHasEvents = false;
        animator->Play(clip);
        return;
    }
    // Without the clip the hero plays its events itself: the attack clip at attack speed, skill
    // clips at their own pace; "Idle", "Walk" and "Die" have none.
    if (clip == "Attack") {
        _clipHasEvents = true;
        _clipLength = DefaultAttackLength;
        _clipHitAt = DefaultAttackHitAt;
    } else if (clip == "Idle" || clip == "Walk" || clip == "Die") {
        _clipHasEvents = false;
    } else {
        _clipHasEvents = true;
        _clipLength = DefaultSkillLength;
        _clipHitAt = DefaultSkillHitAt;
    }
}

void Player::TickClip(float dt) {
    if (!_clipHasEvents) return;
    // Read on every tick, so a speed change applies in the middle of a swing. At attack speed 2
    // the default attack strikes after 0.25 s and ends after 0.5 s.
    const float speed = _animation == "Attack" ? TotalStatController::I().AttackSpeed().Value() : 1.0f;
    _clipTime += dt * speed;
    if (!_clipHitFired && _clipTime >= _clipHitAt) {
        _clipHitFired = true;
        OnAttackHit();
        // Play resets _clipHitFired for a new clip and may clear _clipHasEvents; either sign means
        // _clipTime now belongs to that clip, so the old end must not be tested.
        if (!_clipHasEvents || _clipHitFired == false) return; // the hit started another clip
    }
    if (_clipTime >= _clipLength) {
        // A clip that does not loop fires its end once; the end may start the next clip.
        _clipHasEvents = false;
        OnAttackDone();
    }
}

void Player::RegisterEvents() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    Engine::AnimationEvents::Register<Player>("OnAttackHit", &Player::OnAttackHit);
    Engine::AnimationEvents::Register<Player>("OnAttackDone", &Player::OnAttackDone);
    Engine::AnimationEvents::Register<Player>("RecheckMonster", &Player::RecheckMonster);
}

void Player::OnAttackHit() {
    // Plain and channelled skills ignore the strike event; striking skills run in the Action state
    // and pass, like a normal attack.
    if (_state == PlayerState::Skill || _state == PlayerState::SkillTime) return;
    Manager::Sound().PlayEffect(SoundManager::EffectSound::Attack);
    if (_hitAction) {
        // Taken out first: the hit may set the next one.
        std::function<void()> action = std::move(_hitAction);
        // Moving from a std::function leaves its content unspecified, so it is emptied explicitly;
        // otherwise the next strike might run the action again.
        _hitAction = nullptr;
        action();
        return;
    }
    if (!TargetValid()) return;
    TotalStatController& totals = TotalStatController::I();
    const bool isCritical = totals.IsCritical();
    const int64_t base = isCritical ? totals.CriticalDamage() : totals.Attack();
    // The fraction is cut off: a 50 % buff gives the factor 1.5, so a base of 101 deals 151.
    const auto damage = static_cast<int64_t>((1.0f + _skillAttackBuff) * static_cast<float>(base));
    _target->Attacked(damage, isCritical);
}

void Player::OnAttackDone() {
    if (_state == PlayerState::SkillTime) return;
    if (_state == PlayerState::Skill || !TargetValid()) {
        Idle();
        return;
    }
    // A valid target is kept from swing to swing; a fresh search happens only through Idle. The
    // target may have moved during the swing, so its distance is measured again.
    const Engine::Vec3 d = _target->Position() - Position();
    if (d.X * d.X + d.Y * d.Y < _stat->SqrAttackRange)
        Attack();
    else
        Move();
}

void Player::Attacked(int64_t attack) {
    if (_state == PlayerState::Die) return;
    const Engine::Transform* at = _damagePosition.Get();
    DamageText::Spawn(at ? at->Position() : Position(), attack, false, false);
    // Health stops at zero while the text shows the full blow: 30 hp hit for 50 shows 50 and
    // leaves 0.
    _stat->Hp = std::max<int64_t>(_stat->Hp - attack, 0);
    _stat->SetHpBar();
    if (_stat->Hp == 0) Die();
}

void Player::Die() {
    if (_state == PlayerState::Skill) Idle();
    Play("Die");
    _state = PlayerState::Die;
    // A skill's hit waiting for the next strike belongs to this attempt.
    _hitAction = nullptr;
    // Must stop the dash as well as the heals: a dash that ran on would end in Idle and take the
    // hero out of the Die state.
    Engine::Routines::KillTag(Define::KillWhenPlayerDieTag);
    Manager::Updates().Remove(this);
    Manager::Field().GameOver(false);
    QuestController::I().DoQuests(QuestType::CharacterDeath, 1);
    // Effects still carried by the hero (the game over ended those the executor lists).
    if (Engine::GameObject* root = RootObject(_root.Get()))
        for (SkillEffect* effect : root->GetComponentsInChildren<SkillEffect>()) effect->SkillEnd();
}

void Player::GameOver() {
    if (_state == PlayerState::Skill) Idle();
    // A hero that has already died keeps its death clip; a living one stands idle, yet gets the
    // Die state so that Attacked ignores hits.
    if (_state != PlayerState::Die) Play("Idle");
    _state = PlayerState::Die;
    _hitAction = nullptr;
    Manager::Updates().Remove(this);
}

void Player::DoSkill(std::string_view skillAnimation, bool useHit, bool canMove, bool isTime) {
    // useHit wins over isTime. The state decides how the clip's events are answered: Action
    // strikes and then resumes fighting, Skill goes idle at the clip's end, SkillTime waits for
    // SkillDone.
    _state = useHit ? PlayerState::Action : (isTime ? PlayerState::SkillTime : PlayerState::Skill);
    _canMove = canMove;
    Play(skillAnimation);
}

void Player::SkillDone() { Idle(); }

void Player::SetHitAction(std::function<void()> action) { _hitAction = std::move(action); }

void Player::Pushed(float distance, SkillEffect* effect) {
    FieldManager& field = Manager::Field();
    const Monster* nearest = field.GetNearestMonster(Position(), DashNearest);
    if (nearest == nullptr) return;
    const Engine::Vec3 pos = Position();
    const Engine::Vec3 away{pos.X - nearest->Position().X, pos.Y - nearest->Position().Y, 0.0f};
    const float length = std::sqrt(away.X * away.X + away.Y * away.Y);
    // Standing exactly on the monster gives no direction; the zero vector avoids dividing by zero
    // and the dash then stays in place.
    const Engine::Vec3 direction = length < 0.00001f ? Engine::Vec3{} : away / length;
    const Engine::Vec3 diff = field.GetInnerDiff(direction * distance, pos);
    if (effect) {
        effect->SetPosition(pos, pos + diff);
        effect->Skill();
    }
    Engine::Routines::Run(Dash(this, diff), Define::KillWhenPlayerDieTag, gameObject());
}

// ceil(n) steps of diff / n, one every two frames; the last step only takes what is left, so the
// dash ends exactly where the field's clamp allowed.
Engine::Routine Player::Dash(Player* self, Engine::Vec3 diff) {
    const float dt = Engine::Time::DeltaTime();
    // Two frames per step, fixed at the start; a zero dt falls back to 1/60 so that n stays
    // finite.
    const float stepTime = 2.0f * (dt > 0.0f ? dt : 1.0f / 60.0f);
    const float n = DashSeconds / stepTime;
    const Engine::Vec3 step = diff / n;
    Engine::Vec3 left = diff;
    // With dt 0.02 a step lasts 0.04 s and n is 7.5: seven full steps, then a last one that covers
    // the remaining half step.
    for (float counter = n; counter > 0.0f; counter -= 1.0f) {
        const Engine::Vec3 move = counter >= 1.0f ? step : left;
        left -= move;
        self->_root->SetPosition(self->_root->Position() + move);
        co_await Engine::WaitSeconds(stepTime);
    }
    self->Idle();
}

void Player::SetAttackBuff(float percent, float time) {
    _skillAttackBuff = percent * 0.01f;
    Engine::Routines::Run(AttackBuffEnd(this, time), Define::KillWhenPlayerDieTag, gameObject());
}

Engine::Routine Player::AttackBuffEnd(Player* self, float time) {
    co_await Engine::WaitSeconds(time);
    self->_skillAttackBuff = 0.0f;
}

void Player::HpRecoveryBuff(float percent, float interval, float time) {
    Engine::Routines::Run(RecoveryBuff(this, percent, interval, time), Define::KillWhenPlayerDieTag, gameObject());
}

Engine::Routine Player::RecoveryBuff(Player* self, float percent, float interval, float time) {
    float elapsed = 0.0f;
    // Heals fall at the start of each interval: time 10 and interval 3 heal at 0, 3, 6 and 9 s.
    // The hp total is read anew for each heal, so a change in between counts.
    while (elapsed < time) {
        elapsed += interval;
        const float total = static_cast<float>(TotalStatController::I().Hp());
        self->Heal(static_cast<int64_t>(percent * total * 0.01f));
        // A row without an interval heals once rather than every frame for ever.
        if (interval <= 0.0f) co_return;
        co_await Engine::WaitSeconds(interval);
    }
}

void Player::HpRecoveryBuffByDamage(float healPercent, int64_t damage) {
    Heal(static_cast<int64_t>(healPercent * static_cast<float>(damage) * 0.01f));
}

void Player::Heal(int64_t amount) { _stat->Recovery(amount); }

Engine::Routine Player::Regeneration(Player* self) {
    co_await Engine::WaitSeconds(1.0f);
    for (;;) {
        if (self->_state == PlayerState::Die) co_return;
        self->Heal(TotalStatController::I().HpRecovery());
        co_await Engine::WaitSeconds(1.0f);
    }
}

void Player::ApplyMaxHp(int64_t maxHp) { _stat->ApplyMaxHp(maxHp, false); }

void Player::WhenAttackSpeedChanged() {
    // Without an animator the clip timing reads the total itself.
    if (Engine::Animator* animator = _animator.Get(); animator && animator->Controller())
        animator->SetFloat("AttackSpeed", TotalStatController::I().AttackSpeed().Value());
}

void Player::OnJoystickStart() {
    _autoMove = false;
    Move();
}

// The arguments come vertical first, while X holds the horizontal part.
void Player::OnJoystick(float vertical, float horizontal) { _dragPos = {horizontal, vertical, 0.0f}; }

void Player::OnJoystickEnd() {
    _autoMove = true;
    Idle();
}

void Player::RecheckMonster() {
    // Joystick walking and other states are left alone, so the event cannot cut short an attack.
    if (_state == PlayerState::Moving && _autoMove) Idle();
}
