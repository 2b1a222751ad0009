#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "Controller/Ports/SkillUsePort.h"
#include "Data/Enums/SkillUpgradeType.h"
#include "Data/Utils/DbRow.h"
#include "Managers/Game/SkillUpgrades.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"

class DbSkill;
class Monster;
class SkillEffect;
struct SkillToDo;

// Carries out a skill when the skill bar fires it: picks the monsters through the field's
// searches when each hit lands, deals damage, stuns, pushes, pulls and marks them, buffs and
// heals the hero, applies the awakening upgrades, and keeps the live effects so a game over can
// end them all. A bonus saved by one use ("next skill") stays in force for every later use that
// passes its gate until another is saved.
class SkillManager : public SkillUsePort {
public:
    // Seconds each status mark lasts.
    static float StatusSeconds(SkillUpgradeType mark);
    // The skills the hard-coded rules name.
    static constexpr int32_t NearestRangeSkillId = 1;
    static constexpr int32_t NearestRangeEffectSkillId = 14;
    static constexpr int32_t NextBonusSkillId = 17;

    SkillManager();
    ~SkillManager() override;
    SkillManager(const SkillManager&) = delete;
    SkillManager& operator=(const SkillManager&) = delete;

    // False when nothing happened: no live monster for a skill that needs one (the bar retries).
    bool UseSkill(int32_t skillId) override;
    // A copy of "Particles/<name>" with its effect component, entered in the live list; null for
    // an empty name or a missing template.
    SkillEffect* MakeSkillEffect(std::string_view name);
    // An effect that ended itself leaves the list.
    void RemoveMe(SkillEffect* effect);
    // Game over: every live effect ends, in list order, and the list empties.
    void ClearAll();

    int32_t NextSkillId() const { return _nextSkillId; }
    int32_t NextSkillBuff() const { return _nextSkillBuff; }
    SkillUpgradeType NextSkillBuffType() const { return _nextSkillBuffType; }
    // Live effects (entries whose object went away read as null).
    const std::vector<Engine::Ref<SkillEffect>>& Effects() const { return _effects; }
    // Number of monsters a Number target picks: value1 rounded half to even, plus AddNumber.
    static int32_t TargetCount(float value1, const SkillUpgrades& upgrades);

    // One use in flight: what its hits, ticks and routines read when they land.
    struct Use {
        int32_t SkillId = 0;
        DbRow<DbSkill> Skill;
        SkillUpgrades Upgrades;
        bool UseBuff = false;
        Engine::Ref<SkillEffect> Effect;
        uint32_t EffectGeneration = 0;
        // The use's effect while it still serves this use (not ended, not handed to another).
        SkillEffect* LiveEffect() const;
    };

private:
    friend struct SkillManagerAccess;

    void HandleSelf(const std::shared_ptr<Use>& use, const SkillToDo& toDo);
    void HandleMonster(const std::shared_ptr<Use>& use, const SkillToDo& toDo, int32_t idx);
    // Runs action, then the mark of the use's first status upgrade, on each target.
    template <typename Action>
    void DoToMonster(const Use& use, const Action& action);
    void HandleUpgrades(int32_t skillId, const SkillUpgrades& upgrades);
    static int32_t GetAttackBonusByStatus(const SkillUpgrades& upgrades, const Monster& monster);
    static void AdjustMonsterStatus(const SkillUpgrades& upgrades, Monster& monster);
    // One hit of `percent` % on one monster, with every bonus in force when it lands.
    void AttackMonster(const Use& use, float percent, Monster& monster);
    void StartDotAttack(const std::shared_ptr<Use>& use, const SkillToDo& toDo);
    void AttackTargets(const Use& use, float percent);
    // A copy of the use's effect flies to one monster and hits it there.
    void LaunchTargetCopy(const std::shared_ptr<Use>& use, float percent, Monster& monster);

    static Engine::Routine DotAttack(SkillManager* self, std::shared_ptr<Use> use, SkillToDo toDo);
    static Engine::Routine PushRoutine(SkillManager* self, std::shared_ptr<Use> use, SkillToDo toDo);

    int32_t _nextSkillId = 0;
    int32_t _nextSkillBuff = 0;
    SkillUpgradeType _nextSkillBuffType = SkillUpgradeType::Heal;
    std::vector<Engine::Ref<SkillEffect>> _effects;
};
