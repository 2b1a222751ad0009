#include "UIs/Scene/UI_MainSkill_Item.h"

#include "Controller/EquipController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIs/Scene/UI_MainSkill.h"
#include "UIs/Utils/Functions.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Routines.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

void UI_MainSkill_Item::SetUp(UI_MainSkill* bar, int32_t slot) {
    _bar = bar;
    _slot = slot;
}

void UI_MainSkill_Item::Init() {
    Bind<Engine::Image, Images>();
    Bind<Engine::Text, Texts>();
    Bind<Engine::Transform, Transforms>();
    BindEvent(
        Owner(), Functions::TrueCondition,
        [this](const UIPointerEvent&) {
            // The tap is bound in Init whether or not SetUp has run, so the bar may still be null
            // here.
            if (_bar) _bar->Press(_slot);
        },
        Define::UIEffect::Bounce);
}

void UI_MainSkill_Item::LateUpdate() {
    if (Initialized()) Show();
}

// Drawn from the bar's rules every frame; the texts and the mask change only when the count does,
// so a frame of a running fight lays out nothing new.
void UI_MainSkill_Item::Show() {
    if (_bar == nullptr) return;
    const HeadlessSkillBar::Item& item = _bar->Rules().GetItem(_slot);
    if (item.SkillId != _shownSkill) {
        _shownSkill = item.SkillId;
        if (auto* icon = Get<Engine::Image>(Images::SkillImage)) {
            const std::string name =
                item.SkillId == EquipController::EmptySlot ? std::string("none") : DbSkill::Get(item.SkillId).Resource;
            icon->SetSprite(Manager::Resource().LoadSprite(name));
        }
    }
    float scale;
    std::string text;
    const bool empty = item.SkillId == EquipController::EmptySlot;
    if (!empty && !item.CanUse && Engine::Routines::IsRunning(item.CoolTimer) && item.MaxCoolTime > 0) {
        const int32_t seconds = item.CurCoolTime < 0 ? 0 : item.CurCoolTime;
        scale = (static_cast<float>(item.Tenths) * 0.1f + static_cast<float>(seconds)) /
                static_cast<float>(item.MaxCoolTime);
        // Tenths in the language's decimal mark ("3,5" in French).
        text = NumberFormat::Format(static_cast<double>(seconds * 10 + item.Tenths) / 10.0, "N1");
    } else if (!empty && !item.CanUse) {
        scale = 1; // stopped (game over)
    } else {
        scale = item.CanTotalSkillUse ? 0.0f : 1.0f;
    }
    if (scale != _maskScale) {
        _maskScale = scale;
        if (auto* mask = Get<Engine::Transform>(Transforms::SkillCoolTimeImage))
            mask->SetLocalScale(Engine::Vec3{1, scale, 1});
    }
    if (text != _coolTimeText) {
        _coolTimeText = text;
        if (auto* text = Get<Engine::Text>(Texts::SkillCoolTimeText)) text->SetText(_coolTimeText);
    }
}
