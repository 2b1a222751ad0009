#pragma once

#include <array>
#include <cstdint>

#include "Controller/Ports/SkillBarPort.h"

#include "engine/Core/Routines.h"

// The skill bar without a screen: the four equipped skill slots with their cool-downs, the bar's
// shared lock after every use and automatic skills, counted in tenths of a second like the HUD's
// bar. Pressing an item (Press) is what a tap on the HUD does.
class HeadlessSkillBar : public SkillBarPort {
public:
    struct Item {
        int32_t SkillId = -1;
        // Whole seconds and tenths left of the running cool-down.
        int32_t CurCoolTime = 0;
        int32_t Tenths = 0;
        int32_t MaxCoolTime = 0;
        bool CanUse = false;
        bool CanTotalSkillUse = true;
        Engine::RoutineHandle CoolTimer;
        Engine::RoutineHandle Retry;
        // Set while the item's own use runs, so that a reset or a reduction asked by that use
        // replaces the cool-down the use would start instead of counting beside it.
        bool InUse = false;
        bool PendingReset = false;
        int32_t PendingReducePercent = 0;
    };

    ~HeadlessSkillBar() override;

    void Open() override;
    // The field closed: nothing counts or fires any more.
    void Close();
    void StopSkillTimers() override;
    void RestartSkillTimers() override;
    void ResetSkillTimer(int32_t skillId) override;
    void ReduceSkillTimer(int32_t skillId, int32_t reducePercent) override;

    // Re-reads the equipped skill slots (a swap into an occupied slot starts the new skill's
    // cool-down; into an empty one it is ready at once).
    void WhenSkillChanged(bool startCoolTime);
    // Automatic skills were switched: a ready item fires.
    void WhenAutoSkillChanged();
    // A tap on the item of `slot`: fires its skill when it may. False when nothing fired.
    bool Press(int32_t slot);

    const Item& GetItem(int32_t slot) const { return _items[static_cast<size_t>(slot)]; }
    int32_t SkillAt(int32_t slot) const override;
    float CoolTimeLeft(int32_t slot) const override { return RemainingCoolTime(slot); }
    // Running cool-down routines of the items (one at most per item).
    int32_t RunningCoolTimers() const;
    // Seconds left on the slot's cool-down (0 when ready).
    float RemainingCoolTime(int32_t slot) const;
    bool IsOpen() const { return _open; }

private:
    friend struct HeadlessSkillBarAccess;

    bool UseSkill(int32_t slot);
    void OnSkillUsed();
    void StartCoolTime(int32_t slot, int32_t seconds);
    void StopTimer(int32_t slot);
    bool CoolTimeDone(int32_t slot);
    bool SetTotalCoolTime(int32_t slot, bool can);
    bool ResetTimer(int32_t slot, bool useSkill);
    void ReduceTimer(int32_t slot, int32_t percent);
    int32_t FindSlot(int32_t skillId) const;

    static Engine::Routine Watch(HeadlessSkillBar* bar);
    static Engine::Routine CoolDown(HeadlessSkillBar* bar, int32_t slot);
    static Engine::Routine RetryUse(HeadlessSkillBar* bar, int32_t slot);
    static Engine::Routine TotalCoolTime(HeadlessSkillBar* bar, float seconds);

    std::array<Item, SlotCount> _items{};
    Engine::RoutineHandle _totalCoolTimer;
    Engine::RoutineHandle _watch;
    bool _open = false;
};
