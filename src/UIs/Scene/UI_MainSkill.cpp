/*
 * Finds the bar's item objects, sets each one up with its slot, and makes this bar the current
 * SkillBarPort from Awake until OnDestroy. Port calls and taps then all end in _rules, which the
 * items read to draw themselves.
 */
#include "UIs/Scene/UI_MainSkill.h"

#include "UIs/Scene/UI_MainSkill_Item.h"

#include "Utils/Util.h"

#include "engine/Core/GameObject.h"

#include <string>

void UI_MainSkill::Awake() {
    UI_Scene::Awake();
    for (int32_t slot = 0; slot < SlotCount; ++slot) {
        Engine::GameObject* obj = Util::FindChild(Owner(), "ActiveSkill" + std::to_string(slot + 1), true);
        // A slot without its child object keeps a null entry, so Item(slot) can return null.
        if (obj == nullptr) continue;
        auto* item = obj->GetOrAddComponent<UI_MainSkill_Item>();
        item->SetUp(this, slot);
        _items[static_cast<size_t>(slot)] = item;
    }
    // The field asks the bar on the screen from now on; the headless one stops counting.
    if (&SkillBarPort::Current() == this) return;
    // IsOpen is read before Close, so a bar that was open at the hand-over is opened again here
    // once it is the current port.
    bool wasOpen = false;
    if (auto* headless = dynamic_cast<HeadlessSkillBar*>(&SkillBarPort::Current())) {
        wasOpen = headless->IsOpen();
        headless->Close();
    }
    SkillBarPort::Set(this);
    if (wasOpen) Open();
}

void UI_MainSkill::Open() { _rules.Open(); }

void UI_MainSkill::OnDestroy() {
    _rules.Close();
    // Clears the port only while it is still this bar; another one set since then stays.
    if (&SkillBarPort::Current() == this) SkillBarPort::Set(nullptr);
}
