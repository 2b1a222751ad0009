#include "Managers/Game/SkillManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Controller/Ports/SkillBarPort.h"
#include "Controller/QuestController.h"
#include "Controller/TotalStatController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/Enums/QuestType.h"
#include "Field/Monster.h"
#include "Field/Player.h"
#include "Field/SkillEffects/SkillEffect.h"
#include "Field/SkillEffects/SkillEffectTypes.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Base/SoundManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "Utils/Define.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/Transform.h"

namespace {
constexpr float NearestThreshold = 0.1f;
constexpr float DotNearestThreshold = 0.2f;
// Seconds between two searches while a running DotAttack has no monster to put its effect on.
constexpr float DotSearchStep = 0.1f;

// The marks in the order the first one present wins.
constexpr SkillUpgradeType MarkOrder[] = {SkillUpgradeType::Poison, SkillUpgradeType::Electric,
                                          SkillUpgradeType::Chill,  SkillUpgradeType::Airborne,
                                          SkillUpgradeType::Panic,  SkillUpgradeType::Blind};

struct StatusBonus {
    SkillUpgradeType Upgrade;
    MonsterStatus Status;
};
// The first upgrade in this order that the skill owns decides the bonus alone. The order differs
// from MarkOrder: Chill comes before Poison here.
constexpr StatusBonus StatusBonusOrder[] = {
    {SkillUpgradeType::AddAttackToChill, MonsterStatus::Chill},
    {SkillUpgradeType::AddAttackToPoison, MonsterStatus::Poison},
    {SkillUpgradeType::AddAttackToElectric, MonsterStatus::Electric},
    {SkillUpgradeType::AddAttackToBlind, MonsterStatus::Blind},
    {SkillUpgradeType::AddAttackToAirborne, MonsterStatus::Airborne},
    {SkillUpgradeType::AddAttackToPanic, MonsterStatus::Panic},
};

// A new mark needs an entry in MarkOrder, here and in StatusSeconds; without the last two it would
// be applied as Normal for 0 seconds.
MonsterStatus StatusOf(SkillUpgradeType mark) {
    switch (mark) {
    case SkillUpgradeType::Poison: return MonsterStatus::Poison;
    case SkillUpgradeType::Electric: return MonsterStatus::Electric;
    case SkillUpgradeType::Chill: return MonsterStatus::Chill;
    case SkillUpgradeType::Airborne: return MonsterStatus::Airborne;
    case SkillUpgradeType::Panic: return MonsterStatus::Panic;
    case SkillUpgradeType::Blind: return MonsterStatus::Blind;
    default: return MonsterStatus::Normal;
    }
}

// Without a hero this yields the zero vector, so callers can place effects and search without a
// null check of their own.
Engine::Vec3 PlayerPosition() {
    Player* player = Manager::Player();
    return player ? player->Position() : Engine::Vec3{};
}

// For a Range target, a nonzero Value makes DotAttack keep its effect on the hero instead of on
// the nearest monster.
bool CentredOnPlayer(const SkillTarget& target) { return target.Type == TargetType::Range && target.Value; }
} // namespace

SkillManager::SkillManager() { _effects.reserve(16); }

SkillManager::~SkillManager() = default;

// An effect object can end and serve a later use while hits of this one are still pending, so a
// non-null reference is not enough. The generation recorded by UseSkill must still match. Delayed
// callbacks call this again when they run instead of keeping the raw pointer.
SkillEffect* SkillManager::Use::LiveEffect() const {
    SkillEffect* effect = Effect.Get();
    if (effect == nullptr || effect->Generation() != EffectGeneration) return nullptr;
    return effect;
}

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

// Rounding applies to value1 alone, before AddNumber joins: 2.5 with AddNumber 1 gives 2 + 1 = 3,
// and 3.5 gives 4 + 1 = 5.
int32_t SkillManager::TargetCount(float value1, const SkillUpgrades& upgrades) {
    // Halves go to the even neighbour (the default rounding mode).
    return static_cast<int32_t>(std::nearbyint(value1)) + upgrades.Get(SkillUpgradeType::AddNumber);
}

bool SkillManager::UseSkill(int32_t skillId) {
    const int32_t gate = _nextSkillId;
    const DbSkill& skill = DbSkill::Get(skillId);
    if (skill.Target.Type != TargetType::Self && !Manager::Field().HaveMonster()) return false;

    Manager::Sound().PlayEffect(skill.Sound);
    QuestController::I().DoQuests(QuestType::SkillUse, 1);

    auto use = std::make_shared<Use>();
    use->SkillId = skillId;
    use->Skill = DbRow<DbSkill>(skill);
    const DbUserSkill* owned = DbUserSkill::Find(skillId);
    use->Upgrades = SkillUpgrades::Of(DbSkillAwakening::Get(skill.Awakening), owned ? owned->Awakening.Value() : 0);
    use->UseBuff = skillId == gate || gate == 0;
    if (SkillEffect* effect = MakeSkillEffect(skill.EffectTemplate)) {
        use->Effect = effect;
        use->EffectGeneration = effect->Generation();
    }

    const bool isTime = std::any_of(skill.ToDos.begin(), skill.ToDos.end(),
                                    [](const SkillToDo& toDo) { return toDo.Type == SkillType::DotAttack; });
    if (Player* player = Manager::Player()) player->DoSkill(skill.Animation, skill.UseHit, skill.CanMove, isTime);

    const bool self = skill.Target.Type == TargetType::Self;
    for (int32_t round = 0; round < skill.ToDoCount; ++round) {
        for (size_t idx = 0; idx < skill.ToDos.size(); ++idx) {
            if (self)
                HandleSelf(use, skill.ToDos[idx]);
            else
                HandleMonster(use, skill.ToDos[idx], static_cast<int32_t>(idx));
        }
    }
    HandleUpgrades(skillId, use->Upgrades);
    return true;
}

SkillEffect* SkillManager::MakeSkillEffect(std::string_view name) {
    if (name.empty()) return nullptr;
    Engine::GameObject* obj = Manager::Resource().Instantiate("Particles/" + std::string(name), 1, nullptr);
    if (obj == nullptr) return nullptr;
    SkillEffect* effect = SkillEffectTypes::Attach(obj, name);
    // Without its component the object could neither run nor end itself, so it is given back here
    // instead of being left in the scene.
    if (effect == nullptr) {
        Engine::Log::Error("skill effect \"" + std::string(name) + "\" has no effect component");
        Manager::Resource().Destroy(obj);
        return nullptr;
    }
    // Comes before the return because UseSkill reads Generation from the returned effect and
    // stores it as the mark of this use.
    effect->BeginUse();
    _effects.emplace_back(effect);
    return effect;
}

// Matches by the object the reference resolves to and erases with the order of the rest kept.
// Entries whose object is already gone do not match a live effect and stay until ClearAll.
void SkillManager::RemoveMe(SkillEffect* effect) {
    auto it = std::find_if(_effects.begin(), _effects.end(),
                           [effect](const Engine::Ref<SkillEffect>& e) { return e.Get() == effect; });
    if (it != _effects.end()) _effects.erase(it);
}

void SkillManager::ClearAll() {
    // Ending an effect may reach back into the list; walk a moved-out copy, then keep its storage.
    std::vector<Engine::Ref<SkillEffect>> effects;
    // With _effects empty during the walk, a RemoveMe call from an ending effect finds nothing and
    // cannot invalidate the iterator.
    effects.swap(_effects);
    for (auto& effect : effects)
        if (SkillEffect* e = effect.Get()) e->WhenSkillEnd(false);
    effects.clear();
    // The emptied vector goes back only if nothing was added during the walk; otherwise the new
    // entries stay and the old storage is dropped.
    if (_effects.empty()) _effects.swap(effects);
}

void SkillManager::HandleSelf(const std::shared_ptr<Use>& use, const SkillToDo& toDo) {
    Player* player = Manager::Player();
    if (player == nullptr) return;
    switch (toDo.Type) {
    case SkillType::Heal: player->HpRecoveryBuff(toDo.Value1, toDo.Value2, toDo.Value3); break;
    case SkillType::AttackBuff: player->SetAttackBuff(toDo.Value1, toDo.Value2); break;
    // Action types meant for monsters leave here, before the effect is started for them.
    default: return;
    }
    if (SkillEffect* effect = use->LiveEffect()) {
        effect->SetPosition(player->Position());
        effect->Skill();
    }
}

// Targets are searched anew on each call, so a delayed hit or a later tick strikes whoever stands
// in the area then, not those present when the skill was fired.
void SkillManager::AttackTargets(const Use& use, float percent) {
    DoToMonster(use, [this, &use, percent](Monster& monster) { AttackMonster(use, percent, monster); });
}

void SkillManager::HandleMonster(const std::shared_ptr<Use>& use, const SkillToDo& toDo, int32_t idx) {
    const DbSkill& skill = use->Skill.Get();
    SkillEffect* effect = use->LiveEffect();
    Player* player = Manager::Player();
    const float percent = toDo.Value1;
    switch (toDo.Type) {
    case SkillType::Attack: {
        auto attack = [this, use, percent] { AttackTargets(*use, percent); };
        if (skill.UseHit) {
            if (player)
                player->SetHitAction([use, attack] {
                    if (SkillEffect* e = use->LiveEffect()) {
                        e->SetPosition(PlayerPosition());
                        e->Skill();
                    }
                    attack();
                });
        } else if (skill.Target.Type == TargetType::Range && skill.Target.Value) {
            if (effect) {
                effect->SetPosition(PlayerPosition());
                effect->SetHitAction(attack);
            }
        } else if (skill.Target.Type == TargetType::Range) {
            if (use->SkillId == NearestRangeSkillId) {
                attack();
            } else if (use->SkillId == NearestRangeEffectSkillId) {
                Monster* nearest = Manager::Field().GetNearestMonster(PlayerPosition(), NearestThreshold);
                if (nearest && effect) {
                    effect->SetPosition(nearest->Position());
                    effect->SetHitAction(attack);
                }
            }
        } else if (skill.Target.Type == TargetType::Number) {
            if (effect) effect->SetHitAction(attack);
        }
        if (idx == 0 && effect) {
            effect->SetPosition(PlayerPosition());
            effect->Skill();
        }
        break;
    }
    case SkillType::Move:
        if (player) player->Pushed(toDo.Value1, effect);
        break;
    case SkillType::DotAttack:
        if (skill.UseHit) {
            if (player) player->SetHitAction([this, use, toDo] { StartDotAttack(use, toDo); });
        } else {
            StartDotAttack(use, toDo);
        }
        break;
    case SkillType::Stun: {
        const float seconds = toDo.Value1;
        if (effect)
            effect->SetHitAction(
                [this, use, seconds] { DoToMonster(*use, [seconds](Monster& monster) { monster.Stun(seconds); }); });
        break;
    }
    case SkillType::Push: Engine::Routines::Run(PushRoutine(this, use, toDo), Define::KillWhenPlayerDieTag); break;
    case SkillType::Gather: {
        const Engine::Vec3 p = PlayerPosition();
        Monster* nearest = Manager::Field().GetNearestMonster(p, NearestThreshold);
        if (nearest == nullptr) break;
        const Engine::Vec3 m = nearest->Position();
        const Engine::Vec3 away{p.X - m.X, p.Y - m.Y, 0.0f};
        const float length = std::sqrt(away.X * away.X + away.Y * away.Y);
        const Engine::Vec3 direction = length < 0.00001f ? Engine::Vec3{} : away / length;
        const Engine::Vec3 point = p + Manager::Field().GetInnerDiff(direction * toDo.Value2, p);
        const float seconds = toDo.Value1;
        DoToMonster(*use, [point, seconds](Monster& monster) {
            monster.Gather(point);
            monster.Stun(seconds);
        });
        break;
    }
    case SkillType::TargetAttack:
        DoToMonster(*use, [this, &use, percent](Monster& monster) { LaunchTargetCopy(use, percent, monster); });
        if (effect) effect->WhenSkillEnd(true);
        break;
    case SkillType::Heal:
    case SkillType::AttackBuff: break;
    }
}

void SkillManager::LaunchTargetCopy(const std::shared_ptr<Use>& use, float percent, Monster& monster) {
    const std::string& name = use->Skill->EffectTemplate;
    if (name.empty()) return;
    Engine::GameObject* obj = Manager::Resource().Instantiate("Particles/" + name, 1, nullptr);
    if (obj == nullptr) return;
    SkillEffect* copy = SkillEffectTypes::Attach(obj, name);
    if (copy == nullptr) {
        Manager::Resource().Destroy(obj);
        return;
    }
    copy->BeginUse();
    // The copy hits the monster it was sent to; a monster that died, or whose pooled object
    // already serves a later spawn, is left alone.
    Engine::Ref<Monster> target = &monster;
    const int32_t id = monster.Id();
    // Installed before Skill() starts the copy, so the hit is already in place however soon it
    // comes. It holds the shared Use, whose upgrades and buff permission the damage needs.
    copy->SetHitAction([this, use, percent, target, id] {
        Monster* m = target.Get();
        if (m != nullptr && m->Id() == id && !m->IsDead()) AttackMonster(*use, percent, *m);
    });
    copy->SetPosition(monster.transform(), PlayerPosition());
    copy->Skill();
}

void SkillManager::StartDotAttack(const std::shared_ptr<Use>& use, const SkillToDo& toDo) {
    Engine::Routines::Run(DotAttack(this, use, toDo), Define::KillWhenPlayerDieTag);
    if (SkillEffect* effect = use->LiveEffect()) effect->Skill();
}

// A coroutine's reference parameters may dangle after its first suspension, so the Use and the row
// are taken by value and live in its frame. Only self is a plain pointer, and the manager must
// outlive the routine.
Engine::Routine SkillManager::DotAttack(SkillManager* self, std::shared_ptr<Use> use, SkillToDo toDo) {
    float duration = toDo.Value3;
    // AddTime is a percentage: 3 seconds with a value of 50 become 4.5. At an interval of 1
    // second, with a monster found each time, ticks fall at elapsed 0, 1, 2, 3 and 4, five in all.
    if (use->Upgrades.Has(SkillUpgradeType::AddTime))
        duration *= 1.0f + static_cast<float>(use->Upgrades.Get(SkillUpgradeType::AddTime)) / 100.0f;
    const float interval = toDo.Value2;
    const bool followPlayer = CentredOnPlayer(use->Skill->Target);
    float elapsed = 0.0f;
    for (;;) {
        // Tested before the tick, so a duration of zero or less ends without damage. The hero is
        // released and the effect ended here, on the routine's only way out.
        if (elapsed >= duration) {
            if (Player* player = Manager::Player()) player->SkillDone();
            if (SkillEffect* effect = use->LiveEffect()) effect->WhenSkillEnd(true);
            co_return;
        }
        // A row without an interval ticks once instead of every frame.
        elapsed += interval > 0.0f ? interval : duration;
        self->AttackTargets(*use, toDo.Value1);
        if (followPlayer) {
            if (SkillEffect* effect = use->LiveEffect()) effect->SetPosition(PlayerPosition());
        } else {
            Monster* nearest = Manager::Field().GetNearestMonster(PlayerPosition(), DotNearestThreshold);
            // Time spent searching counts against the duration. With duration 2 and interval 1,
            // the first tick sets elapsed to 1; a half-second search makes it about 1.5, the
            // second tick takes it to about 2.5, and the routine ends.
            while (nearest == nullptr && elapsed < duration) {
                co_await Engine::WaitSeconds(DotSearchStep);
                elapsed += DotSearchStep;
                nearest = Manager::Field().GetNearestMonster(PlayerPosition(), DotNearestThreshold);
            }
            if (nearest != nullptr)
                if (SkillEffect* effect = use->LiveEffect()) effect->SetPosition(nearest->Position());
        }
        // The full interval follows even after a search, so ticks are never closer together than
        // the interval.
        co_await Engine::WaitSeconds(interval);
    }
}

// Pushes at the start of each interval: with Value2 = 0.5 and Value3 = 1 that is two pushes, at 0
// and 0.5. Without an interval elapsed jumps to Value3, giving a single push. AddTime does not
// lengthen it.
Engine::Routine SkillManager::PushRoutine(SkillManager* self, std::shared_ptr<Use> use, SkillToDo toDo) {
    const float distance = toDo.Value1;
    const float interval = toDo.Value2;
    float elapsed = 0.0f;
    while (elapsed < toDo.Value3) {
        elapsed += interval > 0.0f ? interval : toDo.Value3;
        self->DoToMonster(*use, [distance](Monster& monster) { monster.Pushed(distance); });
        co_await Engine::WaitSeconds(interval);
    }
}

template <typename Action>
void SkillManager::DoToMonster(const Use& use, const Action& action) {
    const SkillUpgrades& upgrades = use.Upgrades;
    // Two references: small enough to stay inside the callback, so a walk allocates nothing.
    const FieldManager::MonsterAction each = [&action, &upgrades](Monster* monster) {
        // The action runs before the mark, so a hit's status bonus is worked out from the status
        // the monster had before this hit's own mark.
        action(*monster);
        AdjustMonsterStatus(upgrades, *monster);
    };
    const SkillTarget& target = use.Skill->Target;
    FieldManager& field = Manager::Field();
    // Only Number targets are widened by an upgrade, through TargetCount; Straight and Range use
    // the row's values as they are.
    switch (target.Type) {
    case TargetType::Straight: field.ForEachMonstersInStraight(target.Value1, target.Value2, each); break;
    case TargetType::Number: field.ForEachNearestMonsters(TargetCount(target.Value1, upgrades), each); break;
    case TargetType::Range: field.ForEachMonstersInRange(target.Value2, target.Value, each); break;
    case TargetType::Self: break;
    }
}

void SkillManager::AttackMonster(const Use& use, float percent, Monster& monster) {
    TotalStatController& totals = TotalStatController::I();
    // A saved NextIsCritical forces the critical hit and skips the roll. UseBuff was settled at
    // firing, but the saved type and value are read now, so a delayed hit sees what is stored when
    // it lands.
    const bool critical =
        (use.UseBuff && _nextSkillBuffType == SkillUpgradeType::NextIsCritical) ? true : totals.IsCritical();
    const int64_t base = totals.SkillDamage(critical, percent);
    // Percent bonuses add up before they multiply. AddAttackRate 20 plus a status bonus of 30
    // makes 50; a base of 201 then gives 1.5 * 201 = 301.5, cut to 301 by the cast.
    int32_t bonus = use.Upgrades.Get(SkillUpgradeType::AddAttackRate) + GetAttackBonusByStatus(use.Upgrades, monster);
    if (use.UseBuff && (_nextSkillBuffType == SkillUpgradeType::NextAddAttackRate ||
                        _nextSkillBuffType == SkillUpgradeType::NextAddAttackRate17))
        bonus += _nextSkillBuff;
    const auto damage = static_cast<int64_t>((1.0f + static_cast<float>(bonus) * 0.01f) * static_cast<float>(base));
    monster.Attacked(damage, critical);
    // The heal is based on the damage figure computed above, once per monster hit, so a skill with
    // several targets heals several times.
    if (use.Upgrades.Has(SkillUpgradeType::Heal))
        if (Player* player = Manager::Player())
            player->HpRecoveryBuffByDamage(static_cast<float>(use.Upgrades.Get(SkillUpgradeType::Heal)), damage);
}

int32_t SkillManager::GetAttackBonusByStatus(const SkillUpgrades& upgrades, const Monster& monster) {
    if (upgrades.Empty()) return 0;
    for (const StatusBonus& pair : StatusBonusOrder) {
        if (!upgrades.Has(pair.Upgrade)) continue;
        // Returns whether or not the status matches: a skill owning both the Chill and the Poison
        // bonus gives 0 against a poisoned monster, as Chill comes first in the table.
        return monster.Status() == pair.Status ? upgrades.Get(pair.Upgrade) : 0;
    }
    return 0;
}

// At most one mark is applied per call. A skill with both Poison and Chill applies Poison for 3
// seconds and leaves Chill out.
void SkillManager::AdjustMonsterStatus(const SkillUpgrades& upgrades, Monster& monster) {
    for (SkillUpgradeType mark : MarkOrder) {
        if (!upgrades.Has(mark)) continue;
        monster.ChangeStatus(StatusOf(mark), StatusSeconds(mark));
        return;
    }
}

void SkillManager::HandleUpgrades(int32_t skillId, const SkillUpgrades& upgrades) {
    SkillBarPort& bar = SkillBarPort::Current();
    if (upgrades.Has(SkillUpgradeType::ResetCoolTime)) {
        // The value is compared with the roll: at 30, rolls 0 to 29 reset the timer. A failed roll
        // does not fall through to ReduceCoolTime, which is considered only when ResetCoolTime is
        // absent.
        if (Engine::Random::Range(0, 100) < upgrades.Get(SkillUpgradeType::ResetCoolTime)) bar.ResetSkillTimer(skillId);
    } else if (upgrades.Has(SkillUpgradeType::ReduceCoolTime)) {
        bar.ReduceSkillTimer(skillId, upgrades.Get(SkillUpgradeType::ReduceCoolTime));
    }

    // Gate, value and type are always written together because AttackMonster combines them. A
    // skill with none of these three upgrades leaves the earlier bonus standing; nothing here uses
    // it up.
    if (upgrades.Has(SkillUpgradeType::NextAddAttackRate)) {
        _nextSkillId = NextBonusSkillId;
        _nextSkillBuff = upgrades.Get(SkillUpgradeType::NextAddAttackRate);
        _nextSkillBuffType = SkillUpgradeType::NextAddAttackRate;
    } else if (upgrades.Has(SkillUpgradeType::NextIsCritical)) {
        _nextSkillId = 0;
        _nextSkillBuff = upgrades.Get(SkillUpgradeType::NextIsCritical);
        _nextSkillBuffType = SkillUpgradeType::NextIsCritical;
    } else if (upgrades.Has(SkillUpgradeType::NextAddAttackRate17)) {
        _nextSkillId = 0;
        _nextSkillBuff = upgrades.Get(SkillUpgradeType::NextAddAttackRate17);
        _nextSkillBuffType = SkillUpgradeType::NextAddAttackRate17;
    }
}
