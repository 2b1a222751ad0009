#pragma once

#include "UIBases/UI_Base.h"

#include <memory>
#include <string>

class DbSkill;
class DbUserSkill;
class EventsManager;
class UI_SkillInventory;
namespace Engine {
class Image;
}

// One card of the skill grid: icon, grade frame and name, growth level, copies toward the next
// awakening, and the new, equipped and not-owned marks. The grid recycles cards, so SetInfo may
// point a card at another skill at any time. A tap opens the skill; a long press previews it.
class UI_Skill_Item : public UI_Base {
public:
    UI_BINDING(Texts, LevelText, CountText);
    UI_BINDING(Objects, Badge, Equip, DontHave);

    UI_Skill_Item();
    ~UI_Skill_Item() override;

    void Init() override;
    void SetInfo(const DbSkill& row, UI_SkillInventory* inventory);
    DbUserSkill* Skill() const { return _skill; }

    void WhenSkillChanged();
    void WhenEquipChanged();
    void OnInfoButtonClicked();

    // For the state report and the tests.
    bool Shows(Objects element) const;
    std::string TextOf(Texts element) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DbUserSkill* _skill = nullptr;
    UI_SkillInventory* _inventory = nullptr;
    Engine::Image* _countFill = nullptr; // a child: lives as long as the card
    bool _isInitiated = false;
    std::unique_ptr<EventsManager> _skillEventsManager;
    std::unique_ptr<EventsManager> _equipEventsManager;
};
