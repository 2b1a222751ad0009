#include "Controller/Ports/HeadlessSkillBar.h"

#include "Controller/EquipController.h"
#include "Controller/Ports/SkillUsePort.h"
#include "Controller/SettingController.h"
#include "Data/DbDefinition/DbPlay.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Utils/Define.h"

namespace {
bool AutoSkill() { return SettingController::Data().IsAutoSkill.Value(); }

int32_t SlotSkill(int32_t slot) {
    const auto& skills = EquipController::Data().Skills;
    if (slot >= skills.Count()) return EquipController::EmptySlot;
    return skills.Value()[static_cast<size_t>(slot)]->Value();
}
} // namespace

HeadlessSkillBar::~HeadlessSkillBar() = default;

void HeadlessSkillBar::Open() {
    // Timers are stopped before the items are replaced, because the handles needed to stop them
    // live in the items.
    for (int32_t slot = 0; slot < SlotCount; ++slot) StopTimer(slot);
    _items = {};
    // Set before the slots are read, so that with automatic skills on a ready skill can already
    // fire during WhenSkillChanged.
    _open = true;
    WhenSkillChanged(false);
    Engine::Routines::Kill(_watch);
    _watch = Engine::Routines::Run(Watch(this));
}

// Equipment and the automatic-skill switch are read once a frame instead of subscribed to: the
// bar outlives the records it would subscribe to.
Engine::Routine HeadlessSkillBar::Watch(HeadlessSkillBar* bar) {
    bool autoSkill = AutoSkill();
    for (;;) {
        co_await Engine::WaitFrame();
        if (!bar->_open) co_return;
        for (int32_t slot = 0; slot < SlotCount; ++slot) {
            if (SlotSkill(slot) != bar->_items[static_cast<size_t>(slot)].SkillId) {
                bar->WhenSkillChanged(true);
                break;
            }
        }
        if (AutoSkill() != autoSkill) {
            autoSkill = !autoSkill;
            bar->WhenAutoSkillChanged();
        }
    }
}

void HeadlessSkillBar::Close() {
    _open = false;
    Engine::Routines::Kill(_watch);
    for (int32_t slot = 0; slot < SlotCount; ++slot) StopTimer(slot);
}

void HeadlessSkillBar::WhenSkillChanged(bool startCoolTime) {
    for (int32_t slot = 0; slot < SlotCount; ++slot) {
        Item& item = _items[static_cast<size_t>(slot)];
        const int32_t skillId = SlotSkill(slot);
        // On a swap, slots whose skill is unchanged keep their running count.
        if (startCoolTime && skillId == item.SkillId) continue;
        StopTimer(slot);
        const int32_t previous = item.SkillId;
        item.SkillId = skillId;
        if (skillId != EquipController::EmptySlot) {
            item.MaxCoolTime = DbSkill::Get(skillId).CoolTime;
            if (previous != EquipController::EmptySlot && startCoolTime)
                StartCoolTime(slot, item.MaxCoolTime);
            else
                CoolTimeDone(slot);
        } else {
            item.MaxCoolTime = 0;
            CoolTimeDone(slot);
            // CoolTimeDone marks the slot usable, so an empty slot has to be locked again
            // afterwards.
            item.CanUse = false;
        }
    }
}

void HeadlessSkillBar::WhenAutoSkillChanged() {
    if (!AutoSkill()) return;
    // The first use that succeeds locks the bar, and UseSkill then refuses the remaining slots.
    for (int32_t slot = 0; slot < SlotCount; ++slot)
        if (_items[static_cast<size_t>(slot)].CanUse) UseSkill(slot);
}

bool HeadlessSkillBar::Press(int32_t slot) { return UseSkill(slot); }

bool HeadlessSkillBar::UseSkill(int32_t slot) {
    Item& item = _items[static_cast<size_t>(slot)];
    if (!item.CanUse || !item.CanTotalSkillUse || item.SkillId == EquipController::EmptySlot) return false;
    item.InUse = true;
    item.PendingReset = false;
    item.PendingReducePercent = 0;
    bool used = false;
    try {
        used = SkillUsePort::Current().UseSkill(item.SkillId);
    } catch (...) {
        item.InUse = false;
        throw;
    }
    item.InUse = false;
    if (!used) {
        Engine::Routines::Kill(item.Retry);
        item.Retry = Engine::Routines::Run(RetryUse(this, slot), Define::KillWhenPlayerDieTag);
        return false;
    }
    OnSkillUsed();
    // The use's own upgrades decide the one cool-down it leaves: ready at once, shortened, or full.
    if (item.PendingReset) {
        StopTimer(slot);
        item.CanUse = true;
        item.CurCoolTime = 0;
        item.Tenths = 0;
    } else if (item.PendingReducePercent > 0) {
        item.CanUse = false;
        ReduceTimer(slot, item.PendingReducePercent);
    } else {
        StartCoolTime(slot, item.MaxCoolTime);
    }
    item.PendingReset = false;
    item.PendingReducePercent = 0;
    return true;
}

void HeadlessSkillBar::OnSkillUsed() {
    for (int32_t slot = 0; slot < SlotCount; ++slot) SetTotalCoolTime(slot, false);
    Engine::Routines::Kill(_totalCoolTimer);
    const float seconds = DbPlay::IsLoaded() && DbPlay::Have(PlayType::TotalSkillCoolTime)
                              ? DbPlay::Get(PlayType::TotalSkillCoolTime).Value
                              : 0.0f;
    _totalCoolTimer = Engine::Routines::Run(TotalCoolTime(this, seconds), Define::KillWhenPlayerDieTag);
}

Engine::Routine HeadlessSkillBar::TotalCoolTime(HeadlessSkillBar* bar, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    // Unlocks from the first slot on and stops at the one that fires: that use has locked the
    // whole bar again, and going on would unlock the slots after it.
    for (int32_t slot = 0; slot < SlotCount; ++slot)
        if (bar->SetTotalCoolTime(slot, true)) break;
}

Engine::Routine HeadlessSkillBar::RetryUse(HeadlessSkillBar* bar, int32_t slot) {
    co_await Engine::WaitSeconds(0.1f);
    bar->UseSkill(slot);
}

void HeadlessSkillBar::StartCoolTime(int32_t slot, int32_t seconds) {
    Item& item = _items[static_cast<size_t>(slot)];
    StopTimer(slot);
    item.CanUse = false;
    item.CurCoolTime = seconds;
    item.Tenths = 0;
    item.CoolTimer = Engine::Routines::Run(CoolDown(this, slot));
}

// Every 0.1 s a tenth goes; past 0 a whole second goes and the tenths start again at 9.
Engine::Routine HeadlessSkillBar::CoolDown(HeadlessSkillBar* bar, int32_t slot) {
    // The first pass takes a whole second at once: 2 s becomes 1 second and 9 tenths, and 20 waits
    // of 0.1 s pass before the slot is ready. A count of 0 ends without waiting.
    bool first = true;
    for (;;) {
        Item& item = bar->_items[static_cast<size_t>(slot)];
        if (first || item.Tenths - 1 < 0) {
            first = false;
            if (item.CurCoolTime <= 0) {
                item.CurCoolTime = -1;
                item.Tenths = 0;
                // The handle is dropped first because CoolTimeDone may use the skill and store a
                // new timer in this slot.
                item.CoolTimer = {};
                bar->CoolTimeDone(slot);
                co_return;
            }
            --item.CurCoolTime;
            item.Tenths = 9;
        } else {
            --item.Tenths;
        }
        co_await Engine::WaitSeconds(0.1f);
    }
}

void HeadlessSkillBar::StopTimer(int32_t slot) {
    Item& item = _items[static_cast<size_t>(slot)];
    Engine::Routines::Kill(item.CoolTimer);
    item.CoolTimer = {};
}

bool HeadlessSkillBar::CoolTimeDone(int32_t slot) {
    _items[static_cast<size_t>(slot)].CanUse = true;
    if (_open && AutoSkill()) return UseSkill(slot);
    return false;
}

bool HeadlessSkillBar::SetTotalCoolTime(int32_t slot, bool can) {
    Item& item = _items[static_cast<size_t>(slot)];
    item.CanTotalSkillUse = can;
    if (can && item.CanUse && AutoSkill()) return UseSkill(slot);
    return false;
}

bool HeadlessSkillBar::ResetTimer(int32_t slot, bool useSkill) {
    StopTimer(slot);
    Item& item = _items[static_cast<size_t>(slot)];
    // True means another slot has just fired, so this one stays under the shared lock; false lifts
    // that lock for this slot.
    item.CanTotalSkillUse = !useSkill;
    item.CurCoolTime = 0;
    item.Tenths = 0;
    return CoolTimeDone(slot);
}

void HeadlessSkillBar::ReduceTimer(int32_t slot, int32_t percent) {
    Item& item = _items[static_cast<size_t>(slot)];
    StopTimer(slot);
    // The cut applies to the full cool-down, not to what is left, and fractions are dropped: 25 %
    // off 10 s gives 7.5, so 7 s.
    item.CurCoolTime =
        static_cast<int32_t>((1.0f - static_cast<float>(percent) * 0.01f) * static_cast<float>(item.MaxCoolTime));
    item.Tenths = 0;
    item.CoolTimer = Engine::Routines::Run(CoolDown(this, slot));
}

int32_t HeadlessSkillBar::FindSlot(int32_t skillId) const {
    for (int32_t slot = 0; slot < SlotCount; ++slot)
        if (_items[static_cast<size_t>(slot)].SkillId == skillId) return slot;
    return -1;
}

// CanUse is left alone, so an item that was cooling down stays locked until something makes it
// ready.
void HeadlessSkillBar::StopSkillTimers() {
    for (int32_t slot = 0; slot < SlotCount; ++slot) StopTimer(slot);
}

void HeadlessSkillBar::RestartSkillTimers() {
    bool fired = false;
    for (int32_t slot = 0; slot < SlotCount; ++slot) {
        if (_items[static_cast<size_t>(slot)].SkillId == EquipController::EmptySlot) continue;
        // ResetTimer stands before the || so that a slot is reset even after an earlier one fired;
        // passing fired keeps the later slots locked.
        fired = ResetTimer(slot, fired) || fired;
    }
}

void HeadlessSkillBar::ResetSkillTimer(int32_t skillId) {
    const int32_t slot = FindSlot(skillId);
    if (slot < 0) return;
    Item& item = _items[static_cast<size_t>(slot)];
    // During the skill's own use the request is only noted; UseSkill applies it once the use has
    // succeeded.
    if (item.InUse) {
        item.PendingReset = true;
        return;
    }
    ResetTimer(slot, false);
}

void HeadlessSkillBar::ReduceSkillTimer(int32_t skillId, int32_t reducePercent) {
    const int32_t slot = FindSlot(skillId);
    if (slot < 0) return;
    Item& item = _items[static_cast<size_t>(slot)];
    if (item.InUse) {
        item.PendingReducePercent = reducePercent;
        return;
    }
    ReduceTimer(slot, reducePercent);
}

int32_t HeadlessSkillBar::SkillAt(int32_t slot) const {
    if (slot < 0 || slot >= SlotCount) return EquipController::EmptySlot;
    return _items[static_cast<size_t>(slot)].SkillId;
}

int32_t HeadlessSkillBar::RunningCoolTimers() const {
    int32_t count = 0;
    for (const Item& item : _items)
        if (Engine::Routines::IsRunning(item.CoolTimer)) ++count;
    return count;
}

float HeadlessSkillBar::RemainingCoolTime(int32_t slot) const {
    if (slot < 0 || slot >= SlotCount) return 0.0f;
    const Item& item = _items[static_cast<size_t>(slot)];
    // The -1 left by a finished count reads as 0; otherwise 3 seconds and 4 tenths give 3.4.
    if (item.CanUse || item.CurCoolTime < 0) return 0.0f;
    return static_cast<float>(item.CurCoolTime) + static_cast<float>(item.Tenths) * 0.1f;
}
