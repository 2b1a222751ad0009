#pragma once

#include "UIBases/UI_Popup.h"

#include "engine/Core/Ref.h"

#include <memory>

class DbUserSkill;
class EventsManager;
class UI_SkillInventory;

// One skill in detail: what owning, growing and awakening it gives; grow (held: again and again)
// and awaken with stones; equip it, through the replacement panel when every slot is taken; page
// to the previous and next skill of its chain.
class UI_Skill : public UI_Popup {
public:
    UI_BINDING(Texts, NameText, GrowthLevelText, AwakeningLevelText, GradeText, GrowthCountText,
               AwakeningEquipCountText, AwakeningStoneCountText, HaveGrowthStoneCountText, HaveAwakeningStoneCountText,
               EquipAttackText, OwnAttackText, OwnHpText, Awakening1Text, Awakening2Text, Awakening3Text,
               Awakening4Text, Awakening5Text);
    UI_BINDING(Objects, EquipButton, EquippedText, PrevSkillButton, NextSkillButton, GrowthBlock, AwakeningBlock);
    UI_BINDING(Images, SkillImage, GradeImage);

    UI_Skill();
    ~UI_Skill() override;

    void Init() override;
    bool NeedRaycast() const override { return true; }
    void WhenPopupClosed() override;

    // The inventory is remembered from the first call only (paging passes none).
    void SetInfo(DbUserSkill& skill, UI_SkillInventory* inventory);
    void EquipSkillIn(int32_t idx);

    bool ConditionGrowth() const;
    bool ConditionAwakening() const;
    void Grow();
    void Awaken();
    void Equip();
    void Page(bool next);

    DbUserSkill* Skill() const { return _skill; }
    UI_SkillInventory* Inventory() const { return _inventory.Get(); }

    void WhenSkillChanged();
    void WhenCurrencyChanged();
    void WhenEquipChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBlocks();

    DbUserSkill* _skill = nullptr;
    Engine::Ref<UI_SkillInventory> _inventory;
    bool _isInitiated = false;
    bool _inventoryKept = false;
    std::unique_ptr<EventsManager> _skillEventsManager;
    std::unique_ptr<EventsManager> _currencyEventsManager;
    std::unique_ptr<EventsManager> _equipEventsManager;
};
