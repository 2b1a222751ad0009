#include "UIs/Skill/UI_EquipSkill.h"

#include "Controller/EquipController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Skill/UI_Skill.h"
#include "UIs/Utils/Functions.h"

#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"

UI_EquipSkill::UI_EquipSkill() = default;
UI_EquipSkill::~UI_EquipSkill() = default;

void UI_EquipSkill::Init() {
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Image, Images>();
    BindEvent(Get<Engine::GameObject>(Objects::CloseButton), Functions::TrueCondition,
              [this](const UIPointerEvent&) { CloseEquipChange(); });
    // The slot buttons come first in Objects and in slot order, so i is both the enum value and
    // the slot number. It is captured by value, which leaves each button with its own number.
    for (int32_t i = 0; i < DbUserEquip::SkillSlotCount; ++i)
        BindEvent(Get<Engine::GameObject>(static_cast<Objects>(i)), Functions::TrueCondition,
                  [this, i](const UIPointerEvent&) { ChangeEquipWith(i); });
    _equipEventsManager = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenEquipChanged(); }, {&EquipController::Data().Skills}, {}});
    // The images are filled once by hand, so they are right before the first change arrives.
    WhenEquipChanged();
    CloseEquipChange();
}

void UI_EquipSkill::OnEnable() {
    // The manager is made in Init, so an enable that comes earlier has nothing to reconnect.
    if (_equipEventsManager) _equipEventsManager->Reconnect();
}

void UI_EquipSkill::OnDisable() {
    if (_equipEventsManager) _equipEventsManager->Dispose();
}

void UI_EquipSkill::WhenEquipChanged() {
    const auto& slots = EquipController::Data().Skills;
    for (int32_t i = 0; i < DbUserEquip::SkillSlotCount; ++i) {
        auto* image = Get<Engine::Image>(static_cast<Images>(i));
        if (!image) continue;
        // A slot beyond the end of the stored list counts as empty and gets the "none" sprite,
        // just like one that holds EmptySlot.
        const int32_t id =
            i < slots.Count() ? slots.Value()[static_cast<size_t>(i)]->Value() : EquipController::EmptySlot;
        const std::string sprite = id == EquipController::EmptySlot ? std::string("none") : DbSkill::Get(id).Resource;
        image->SetSprite(Manager::Resource().LoadSprite(sprite));
    }
}

// The panel itself stays up (its subscription with it); only the slot buttons come and go.
void UI_EquipSkill::ShowSlots(bool shown) {
    _open = shown;
    // CloseButton has to stay last in Objects, since the loop uses it as its upper end.
    for (int32_t i = 0; i <= static_cast<int32_t>(Objects::CloseButton); ++i)
        if (auto* obj = Get<Engine::GameObject>(static_cast<Objects>(i))) obj->SetActive(shown);
    if (auto* dim = Owner()->GetTransform()->Find("Dim")) dim->Owner()->SetActive(shown);
    for (const char* part : {"Hint", "Slots"})
        if (auto* t = Owner()->GetTransform()->Find(part)) t->Owner()->SetActive(shown);
}

void UI_EquipSkill::OpenEquipChange() {
    EnsureInit();
    // The panel belongs to the grid, which lies under the detail popup: it draws over every popup.
    if (auto* canvas = Owner()->GetComponent<Engine::Canvas>()) {
        // The order is asked for at each opening, as popups may have been stacked since the last
        // one.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(Manager::UI().NextOrder());
    }
    ShowSlots(true);
}

void UI_EquipSkill::CloseEquipChange() { ShowSlots(false); }

void UI_EquipSkill::ChangeEquipWith(int32_t idx) {
    // The popup is looked up at the tap, so after paging the skill now shown is the one equipped.
    // With no detail popup open the panel just closes.
    if (UI_Skill* detail = Manager::UI().GetPopupUI<UI_Skill>()) detail->EquipSkillIn(idx);
    CloseEquipChange();
}
