#pragma once

#include "Data/Enums/FullGradeType.h"
#include "Data/Enums/GradeType.h"
#include "Data/Enums/SummonType.h"
#include "UIBases/UI_Popup.h"
#include "UIs/Utils/PriceButtonLook.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DbSkill;
class EventsManager;
class UI_SummonResult_Item;

// What a summon drew: one slot per item under "Summoned", popping in one after another 0.05 s
// apart; a high grade shows a pulsing halo and, the first time one appears, the reveal sound. A
// tap on the panel while they come in shows them all at once. The close button and the repeat
// button (the same offer once more) come back when the last slot has started to appear. Made once
// and reused for every summon.
class UI_SummonResult : public UI_Popup {
public:
    static constexpr float SlotInterval = 0.05f;
    static constexpr float CloseAfterLastSlot = 0.5f;

    UI_BINDING(Objects, CloseButton, RepeatButton, RepeatBlock);
    UI_BINDING(Texts, RepeatCountText, RepeatCostText);

    UI_SummonResult();
    ~UI_SummonResult() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override;

    // The offer the repeat button buys again.
    void SetOffer(SummonType type, bool isFirst);
    // Weapons (isWeapon) or accessories by full grade, in draw order.
    void SetResult(bool isWeapon, const std::vector<FullGradeType>& drawn);
    void SetResult(const std::vector<const DbSkill*>& drawn);

    // Seconds after a result of n items until the close button shows: (n - 1) x 0.05 + 0.5.
    static float CloseDelay(int n);
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    // Slots whose pop-in has started (shown), in order from the first.
    int ShownSlots() const;
    bool CloseShown() const;
    // Slots are still coming in; SkipReveal shows the rest at once.
    bool Revealing() const { return !_drawn.empty(); }
    void SkipReveal();
    bool RepeatShown() const;
    // The repeat button is covered and greyed: the dia does not reach the offer.
    bool RepeatBlocked() const;
    const PriceButtonLook& RepeatLook() const { return _repeatLook; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Disabling(int n);
    void StopTimers();
    void ShowButtons(bool shown);
    void WhenDiaChanged();
    void Reveal(std::vector<std::pair<GradeType, std::string>> drawn);
    void PopIn(int index);
    void SoundHighGrade(GradeType grade);

    std::vector<Engine::Ref<UI_SummonResult_Item>> _slots;
    std::vector<Engine::RoutineHandle> _timers;
    // The result being revealed (grade and picture per slot); empty once every slot is shown.
    std::vector<std::pair<GradeType, std::string>> _drawn;
    bool _revealSounded = false;
    SummonType _type = SummonType::Weapon;
    bool _isFirst = true;
    std::unique_ptr<EventsManager> _diaEvents;
    PriceButtonLook _repeatLook;
};
