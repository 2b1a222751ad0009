#pragma once

#include "Controller/Ports/HeadlessSkillBar.h"
#include "Controller/Ports/SkillBarPort.h"

#include "UIBases/UI_Scene.h"

#include <array>
#include <cstdint>

class UI_MainSkill_Item;

// The skill bar of the field HUD: four items ("ActiveSkill1" to "ActiveSkill4") that show the
// equipped skills, their cool-downs and fire them on a tap. While it is shown it is the skill bar
// the field and the skill executor talk to; the counting itself stays with one bar of rules (the
// headless one's), so a window and a test without one count alike.
class UI_MainSkill : public UI_Scene, public SkillBarPort {
public:
    void Init() override { UI_Scene::Init(); }
    bool NeedRaycast() const override { return true; }
    void Open() override;
    void StopSkillTimers() override { _rules.StopSkillTimers(); }
    void RestartSkillTimers() override { _rules.RestartSkillTimers(); }
    void ResetSkillTimer(int32_t skillId) override { _rules.ResetSkillTimer(skillId); }
    void ReduceSkillTimer(int32_t skillId, int32_t reducePercent) override {
        _rules.ReduceSkillTimer(skillId, reducePercent);
    }
    int32_t SkillAt(int32_t slot) const override { return _rules.SkillAt(slot); }
    float CoolTimeLeft(int32_t slot) const override { return _rules.CoolTimeLeft(slot); }

    // A tap on the item of `slot`.
    bool Press(int32_t slot) { return _rules.Press(slot); }
    const HeadlessSkillBar& Rules() const { return _rules; }
    UI_MainSkill_Item* Item(int32_t slot) const { return _items[static_cast<size_t>(slot)]; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    HeadlessSkillBar _rules;
    std::array<UI_MainSkill_Item*, SlotCount> _items{};
};
