#pragma once

#include <cstdint>

// What the field and the skill executor ask of the skill bar. The field HUD implements it when it
// is shown; until then the headless bar counts the cool-downs of the equipped skills itself, so
// automatic skills fire without a screen.
//
// One cool-down per item: a reset makes the item ready at once, a reduction shortens the running
// cool-down, and a use starts it; none of them leaves a second count running for the same item.
class SkillBarPort {
public:
    virtual ~SkillBarPort() = default;

    // The field opened: show the equipped skills, every one ready.
    virtual void Open() = 0;
    // Game over: every item's cool-down stops (and the items stay locked).
    virtual void StopSkillTimers() = 0;
    // New attempt: every skill is ready again; with automatic skills on, the first one fires.
    virtual void RestartSkillTimers() = 0;
    // The skill's item becomes ready at once (when it is on the bar).
    virtual void ResetSkillTimer(int32_t skillId) = 0;
    // The skill's item counts down from (1 - reducePercent / 100) x its cool-down instead.
    virtual void ReduceSkillTimer(int32_t skillId, int32_t reducePercent) = 0;

    // What the bar shows, for the state report: the skill in a slot (-1: none) and the seconds
    // left on its cool-down (0: ready).
    virtual int32_t SkillAt(int32_t) const { return -1; }
    virtual float CoolTimeLeft(int32_t) const { return 0.0f; }
    static constexpr int32_t SlotCount = 4;

    // The port in use: the one set last, or the headless bar.
    static SkillBarPort& Current();
    // Not owned; nullptr goes back to the headless bar.
    static void Set(SkillBarPort* port);
};
