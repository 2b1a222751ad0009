#pragma once

#include <cstdint>
#include <vector>

#include "Controller/Utils/Controller.h"
#include "Controller/Utils/WeightedDraw.h"
#include "Data/Enums/GradeType.h"

class DbUserSkill;
class DbSkill;
class DbEventArgs;

// The player's skill collection: summons (a grade, then one skill of it), growth with skill growth
// stones, awakening up to 5 and the first acquisition. Skills do not merge.
class SkillController : public Controller<SkillController> {
public:
    static constexpr int32_t MaxAwakening = 5;

    // Nothing calls it: the first use of the controller makes it.
    void Init() {}

    bool CanGrowth(const DbUserSkill& skill) const;
    int64_t GetGrowthStoneCount(const DbUserSkill& skill) const;
    // One growth level; pays nothing. Refused (false, no change) when CanGrowth is false.
    bool Growth(DbUserSkill& skill);
    bool CanAwakening(const DbUserSkill& skill) const;
    int32_t GetAwakeningEquipCount(const DbUserSkill& skill) const;
    int64_t GetAwakeningStoneCount(const DbUserSkill& skill) const;
    // Consumes the copies, raises the awakening and applies its option; pays no stones.
    bool Awakening(DbUserSkill& skill);

    // A summon of `count` skills, in draw order. A grade is drawn among the grades that have skills
    // (a grade without any has no chance), then one of its skills uniformly.
    std::vector<const DbSkill*> AddRandom(int32_t count);
    // What AddRandom draws a grade from (and the odds panel shows): every grade row in key order,
    // weight 0 for a grade without skills.
    static std::vector<WeightedDraw::Row<GradeType>> GradeRows();
    // The skills AddRandom picks from once `grade` is drawn, in table order.
    static std::vector<const DbSkill*> SkillsOfGrade(GradeType grade);

    // Every change of a skill's copies: the first copy makes it owned at growth 1.
    void OnCountUpdated(const DbEventArgs& e);

private:
    friend class Singleton<SkillController>;
    SkillController();

    void GrowthStep(DbUserSkill& skill);
};
