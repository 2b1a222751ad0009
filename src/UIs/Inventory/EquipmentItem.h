#pragma once

#include "UIs/Inventory/EquipmentScreenRules.h"
#include "UIs/Inventory/ItemPreviewText.h"
#include "UIs/Inventory/UI_Inventory.h"
#include "UIs/Utils/CardPress.h"

#include "Data/DbDefinition/DbGrade.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIBases/UI_Base.h"
#include "UIs/Utils/GradeColors.h"
#include "UIs/Utils/RepeatingScale.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <memory>
#include <string>

// One card of the inventory grid (Self is UI_Weapon_Item or UI_Accessory_Item): grade frame and
// name, picture, growth level, copies toward the next merge with their bar, the equipped mark, the
// new-item badge and the not-owned veil. The grid recycles cards, so SetInfo re-points a card (and
// its subscriptions) at another row.
template <class Self, class Kind>
class EquipmentItem : public UI_Base {
public:
    using Record = typename Kind::Record;
    using Row = typename Kind::Row;
    using Rules = EquipmentScreenRules<Kind>;

    UI_BINDING(Texts, LevelText, CountText);
    UI_BINDING(Objects, Badge, Equip, DontHave);

    void Init() override {
        _isInitiated = true;
        this->template Bind<Engine::Text, Texts>();
        this->template Bind<Engine::GameObject, Objects>();
        if (auto* badge = this->template Get<Engine::GameObject>(Objects::Badge))
            badge->template GetOrAddComponent<RepeatingScale>();
        _countFill = Util::FindChild<Engine::Image>(Owner(), "CountFill", true);
        if (auto* button = Util::FindChild<Engine::Button>(Owner(), Kind::ButtonName, true)) {
            // Made once: the one listener follows whatever record the card shows.
            button->OnClick.Subscribe([this] { OnInfoButtonClicked(); });
            _press = button->Owner()->template GetOrAddComponent<CardPress>();
            _press->Held = [this] { ShowPreview(); };
            _press->Released = [] {
                if (auto* inventory = Manager::UI().GetPopupUI<UI_Inventory>()) inventory->HidePreview();
            };
        }
        WhenItemChanged();
        WhenEquipChanged();
    }

    // The fixed parts are found by name instead of through the bindings, so this works on a card
    // whose Init has not run.
    void SetInfo(const Row& row) {
        _item = &Record::Get(row.Id);
        auto& resources = Manager::Resource();
        if (auto* text = Util::FindChild<Engine::Text>(Owner(), "GradeText")) {
            text->SetText(ItemPreviewText::Lang(DbGrade::Get(row.Grade).NameId));
            text->SetColor(GradeColors::Of(row.Grade));
        }
        if (auto* image = Util::FindChild<Engine::Image>(Owner(), Kind::ImageName, true))
            image->SetSprite(resources.LoadSprite(row.Resource));
        if (auto* image = Util::FindChild<Engine::Image>(Owner(), "GradeImage", true))
            image->SetSprite(resources.LoadSprite(EnumName(row.Grade)));
        if (_itemEvents) {
            // A recycled card must let go of its former record first, or that record's changes
            // would still redraw it.
            _itemEvents->Dispose();
            _itemEvents->Set([this] { WhenItemChanged(); }, std::vector<DbUserModel<>*>{_item});
        } else {
            _itemEvents = std::make_unique<EventsManager>(
                this, EventsManager::Config{[this] { WhenItemChanged(); }, {}, {_item}});
        }
        // The equipment slot is one field shared by every card of the kind, so this subscription
        // never needs re-pointing.
        if (!_equipEvents)
            _equipEvents = std::make_unique<EventsManager>(
                this, EventsManager::Config{[this] { WhenEquipChanged(); }, {&Kind::EquipSlot()}, {}});
        // Before Init the level, count and marks are not bound yet; Init draws them itself.
        if (_isInitiated) {
            WhenItemChanged();
            WhenEquipChanged();
        }
    }

    void WhenItemChanged() {
        if (!_item) return;
        if (auto* t = this->template Get<Engine::Text>(Texts::LevelText)) t->SetText(Rules::LevelText(*_item));
        if (auto* t = this->template Get<Engine::Text>(Texts::CountText)) t->SetText(Rules::CountText(*_item));
        if (_countFill) _countFill->SetFillAmount(Rules::MergeFill(*_item));
        Show(Objects::Badge, Rules::IsBadgeOn(*_item));
        Show(Objects::DontHave, !_item->Have.Value());
    }
    // When another item is equipped, the card that loses the mark and the one that gains it both
    // learn of it here, as all cards watch the same slot.
    void WhenEquipChanged() {
        if (_item) Show(Objects::Equip, Rules::IsEquipped(*_item));
    }

    void OnInfoButtonClicked() {
        // A click that ends a long press is dropped, since the hold has already shown the preview
        // and should not open the detail popup as well.
        if (!_item || (_press && _press->TakeLongPress())) return;
        if (auto* inventory = Manager::UI().GetPopupUI<UI_Inventory>()) Self::Open(*inventory, *_item);
    }
    void ShowPreview() {
        if (!_item) return;
        auto* inventory = Manager::UI().GetPopupUI<UI_Inventory>();
        if (!inventory) return;
        const Record& item = *_item;
        inventory->ShowPreview(ItemPreviewText::Lang(item.Meta().NameId) + "  " + Rules::LevelText(item),
                               ItemPreviewText::NextLevel<Kind>(item), ItemPreviewText::NextAwakening<Kind>(item));
    }

    Record* Item() const { return _item; }
    // Tells the part's own active flag, so it can be true while the card itself is hidden.
    bool Shows(Objects part) const {
        auto* obj = this->template Get<Engine::GameObject>(part);
        return obj && obj->ActiveSelf();
    }
    // Gives an empty string when the part is not bound.
    std::string TextOf(Texts part) const {
        auto* t = this->template Get<Engine::Text>(part);
        return t ? t->GetText() : std::string();
    }

protected:
    void OnEnable() override {
        if (_itemEvents) _itemEvents->Reconnect();
        if (_equipEvents) _equipEvents->Reconnect();
    }
    void OnDisable() override {
        if (_itemEvents) _itemEvents->Dispose();
        if (_equipEvents) _equipEvents->Dispose();
    }

private:
    void Show(Objects part, bool shown) {
        if (auto* obj = this->template Get<Engine::GameObject>(part)) obj->SetActive(shown);
    }

    Record* _item = nullptr;
    bool _isInitiated = false;
    Engine::Image* _countFill = nullptr;
    CardPress* _press = nullptr;
    std::unique_ptr<EventsManager> _itemEvents;
    std::unique_ptr<EventsManager> _equipEvents;
};
