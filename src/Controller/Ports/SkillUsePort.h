#pragma once

#include <cstdint>

// What the skill bar asks of the skill executor: to fire a skill now. The skill manager is the
// one (it derives from this and registers itself while it lives), so the bar's rules never
// include it.
class SkillUsePort {
public:
    SkillUsePort(const SkillUsePort&) = delete;
    SkillUsePort& operator=(const SkillUsePort&) = delete;

    // False when the skill could not fire now (SkillManager::UseSkill says when).
    virtual bool UseSkill(int32_t skillId) = 0;

    // The root's skill executor: asking builds the root when there is none, as Manager::Skill()
    // does.
    static SkillUsePort& Current();

protected:
    SkillUsePort();
    virtual ~SkillUsePort();
};
