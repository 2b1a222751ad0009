#include "UIs/Scene/UI_MainSkill_Item.h"

#include "Controller/EquipController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIs/Scene/HudParts.h"
#include "UIs/Scene/UI_MainSkill.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Routines.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

void UI_MainSkill_Item::Init(UI_MainSkill* bar, int32_t slot) {
    _bar = bar;
    _slot = slot;
    if (auto* button = Owner()->GetComponent<Engine::Button>())
        button->OnClick.Subscribe([this] {
            if (_bar) _bar->Press(_slot);
        });
}

void UI_MainSkill_Item::LateUpdate() { Show(); }

// Drawn from the bar's rules every frame; the texts and the mask change only when the count does,
// so a frame of a running fight lays out nothing new.
void UI_MainSkill_Item::Show() {
    if (_bar == nullptr) return;
    const HeadlessSkillBar::Item& item = _bar->Rules().GetItem(_slot);
    if (item.SkillId != _shownSkill) {
        _shownSkill = item.SkillId;
        if (auto* icon = HudParts::Find<Engine::Image>(Owner(), "SkillImage")) {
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
        text = NumberFormat::Plain(seconds) + "." + NumberFormat::Plain(item.Tenths);
    } else if (!empty && !item.CanUse) {
        scale = 1; // stopped (game over)
    } else {
        scale = item.CanTotalSkillUse ? 0.0f : 1.0f;
    }
    if (scale != _maskScale) {
        _maskScale = scale;
        if (auto* mask = HudParts::FindObject(Owner(), "SkillCoolTimeImage"))
            mask->GetTransform()->SetLocalScale(Engine::Vec3{1, scale, 1});
    }
    if (text != _coolTimeText) {
        _coolTimeText = text;
        HudParts::SetText(Owner(), "SkillCoolTimeText", _coolTimeText);
    }
}
