#pragma once

#include "UIBases/UI_Base.h"

#include <functional>
#include <memory>

class EventsManager;

// The slot-replacement panel of the skill grid: the four skill slots as buttons; the one picked
// takes the skill the detail popup shows, replacing the skill that was there.
class UI_EquipSkill : public UI_Base {
public:
    UI_BINDING(Objects, ChangeWithSkill0, ChangeWithSkill1, ChangeWithSkill2, ChangeWithSkill3, CloseButton);
    UI_BINDING(Images, Skill0Image, Skill1Image, Skill2Image, Skill3Image);

    UI_EquipSkill();
    ~UI_EquipSkill() override;

    void Init() override;
    void OpenEquipChange();
    void CloseEquipChange();
    bool IsOpen() const { return _open; }
    void ChangeEquipWith(int32_t idx);
    void WhenEquipChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSlots(bool shown);

    std::unique_ptr<EventsManager> _equipEventsManager;
    bool _open = false;
};
