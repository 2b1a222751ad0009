#pragma once

#include "UIs/Inventory/EquipmentScreenRules.h"
#include "UIs/Inventory/ItemPreviewText.h"

#include "Data/DbDefinition/DbGrade.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIBases/UI_Popup.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/GradeColors.h"
#include "Utils/Define.h"
#include "Utils/NumberFormat.h"
#include "Utils/Util.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

#include <memory>
#include <string>

// The detail popup of one weapon or accessory (Self is UI_Weapon or UI_Accessory, which declare
// the binding enumerations Texts, Objects and Images): merge five copies into the next item, grow
// with growth stones (held, the growth button repeats), awaken with copies and awakening stones,
// equip, and step to the neighbouring items. Made hidden; SetInfo shows it on a record.
template <class Self, class Kind>
class EquipmentDetail : public UI_Popup {
public:
    using Record = typename Kind::Record;
    using Rules = EquipmentScreenRules<Kind>;

    bool NeedRaycast() const override { return true; }

    void Init() override {
        UI_Popup::Init();
        this->template Bind<Engine::Text, typename Self::Texts>();
        this->template Bind<Engine::GameObject, typename Self::Objects>();
        this->template Bind<Engine::Image, typename Self::Images>();
        // These parts are found by object name, so renaming one in the template leaves its button
        // without a handler. The names that differ between weapons and accessories come from Kind.
        auto on = [this](const char* name) { return Util::FindChild(Owner(), name, true); };
        using UIEffect = Define::UIEffect;
        BindEvent(on("BackButton"), Functions::TrueCondition, [this](const UIPointerEvent&) { ClosePopupUI(); });
        BindEvent(
            on(Kind::PrevName), Functions::TrueCondition, [this](const UIPointerEvent&) { PrevItem(); },
            UIEffect::Bounce);
        BindEvent(
            on(Kind::NextName), Functions::TrueCondition, [this](const UIPointerEvent&) { NextItem(); },
            UIEffect::Bounce);
        BindEvent(
            on("MergeButton"), [this] { return ConditionMerge(); }, [this](const UIPointerEvent&) { Merge(); },
            UIEffect::Bounce);
        BindEvent(
            on("GrowthButton"), [this] { return ConditionGrowth(); }, [this](const UIPointerEvent&) { Growth(); },
            UIEffect::Bounce, Define::UIEvent::LongClick);
        BindEvent(
            on("AwakeningButton"), [this] { return ConditionAwakening(); },
            [this](const UIPointerEvent&) { Awakening(); }, UIEffect::Bounce);
        BindEvent(
            on("EquipButton"), Functions::TrueCondition, [this](const UIPointerEvent&) { TryEquip(); },
            UIEffect::Bounce);
        if (auto* tab = Util::FindChild(Owner(), "TAB_Awakening")) tab->SetActive(false);
        // Hidden until SetInfo has a record to show.
        Owner()->SetActive(false);

        auto& currency = CurrencyController::Data();
        // The currencies and the equipment slot are the same fields whichever item is shown, so
        // these two managers are made once. The item's manager has to wait for SetInfo.
        _currencyEvents = std::make_unique<EventsManager>(
            this, EventsManager::Config{
                      [this] { WhenCurrencyChanged(); }, {&currency.AwakeningStone, &Kind::GrowthStones()}, {}});
        _equipEvents = std::make_unique<EventsManager>(
            this, EventsManager::Config{[this] { WhenEquipChanged(); }, {&Kind::EquipSlot()}, {}});
    }

    // What happens after closing differs per screen, so it is left to the derived class, which
    // must provide ReturnToList.
    void WhenPopupClosed() override { static_cast<Self*>(this)->ReturnToList(); }

    // Shows the popup on that record; the arrows re-point it at the neighbours.
    void SetInfo(Record& item) {
        EnsureInit();
        _item = &item;
        const auto& row = item.Meta();
        auto& resources = Manager::Resource();
        if (auto* image = this->template Get<Engine::Image>(Self::ItemImage))
            image->SetSprite(resources.LoadSprite(row.Resource));
        if (auto* image = this->template Get<Engine::Image>(Self::Images::GradeImage))
            image->SetSprite(resources.LoadSprite(EnumName(row.Grade)));
        SetText(Self::Texts::GradeText, ItemPreviewText::Lang(DbGrade::Get(row.Grade).NameId));
        if (auto* grade = this->template Get<Engine::Text>(Self::Texts::GradeText))
            grade->SetColor(GradeColors::Of(row.Grade));
        SetText(Self::Texts::NameText, ItemPreviewText::Lang(row.NameId));
        Show(Self::PrevButton, Rules::HasPrev(item));
        Show(Self::NextButton, Rules::HasNext(item));
        const auto& awakening = row.AwakeningMeta();
        for (int32_t l = 1; l <= Rules::MaxAwakening; ++l)
            SetText(AwakeningText(l),
                    NumberFormat::Count(l) + ItemPreviewText::Lang(ItemPreviewText::StarId) + "    " +
                        StringMaker::GetAwakeningString(awakening.GetOption(l), awakening.GetValue(l)) + " (" +
                        StringMaker::Fill(ItemPreviewText::Lang(ItemPreviewText::GrowthCapId),
                                          NumberFormat::Count(awakening.GetLevel(l))) +
                        ")");
        if (_itemEvents) {
            _itemEvents->Dispose();
            _itemEvents->Set([this] { WhenItemChanged(); }, std::vector<DbUserModel<>*>{&item});
        } else {
            _itemEvents = std::make_unique<EventsManager>(
                this, EventsManager::Config{[this] { WhenItemChanged(); }, {}, {&item}});
        }
        WhenItemChanged();
        WhenCurrencyChanged();
        Owner()->SetActive(true);
        if (Rules::IsBadgeOn(item)) Kind::CheckBadge(item.Id());
    }

    Record* Item() const { return _item; }

    // Without a record all three are false, so the buttons do nothing and the blocks are shown.
    bool ConditionMerge() const { return _item && Rules::ConditionMerge(*_item); }
    bool ConditionGrowth() const { return _item && Rules::ConditionGrowth(*_item); }
    bool ConditionAwakening() const { return _item && Rules::ConditionAwakening(*_item); }

    // None of these actions redraws anything here: the record, currency and slot they change bring
    // the refresh through the subscriptions.
    void Merge() {
        if (_item) Rules::Merge(*_item);
    }
    void Growth() {
        if (_item) Rules::Growth(*_item);
    }
    void Awakening() {
        if (_item) Rules::Awakening(*_item);
    }
    void TryEquip() {
        if (_item) Rules::TryEquip(*_item);
    }
    // Neighbours are the records with adjacent ids: from id 7 this goes to 6. When there is none,
    // or it is not found, the popup stays on the present item.
    void PrevItem() {
        if (!_item || !Rules::HasPrev(*_item)) return;
        if (Record* prev = Rules::Find(_item->Id() - 1)) SetInfo(*prev);
    }
    void NextItem() {
        if (!_item || !Rules::HasNext(*_item)) return;
        if (Record* next = Rules::Find(_item->Id() + 1)) SetInfo(*next);
    }

    // The refreshes, run by the subscriptions on the next frame (and by SetInfo at once).
    void WhenItemChanged() {
        if (!_item) return;
        const Record& item = *_item;
        const auto& row = item.Meta();
        using T = typename Self::Texts;
        SetText(T::GrowthLevelText, Rules::LevelText(item));
        SetText(T::AwakeningLevelText,
                NumberFormat::Count(item.Awakening.Value()) + ItemPreviewText::Lang(ItemPreviewText::StarId));
        WhenEquipChanged();
        const bool merge = Rules::ShowsMerge(item);
        Show(Self::Objects::MergeButton, merge);
        Show(Self::Objects::MergeCountBgImage, merge);
        Show(Self::Objects::MergeCountText, merge);
        SetText(T::MergeCountText, Rules::CountText(item));
        const std::string& top = ItemPreviewText::Lang(ItemPreviewText::MaxLevelId);
        auto growthCost = Rules::NextGrowthCost(item);
        SetText(T::GrowthCountText, growthCost ? NumberFormat::Format(*growthCost, "N0") : top);
        auto stones = Rules::NextAwakeningStones(item);
        auto copies = Rules::NextAwakeningCopies(item);
        SetText(T::AwakeningStoneCountText, stones ? NumberFormat::Format(*stones, "N0") : top);
        SetText(T::AwakeningEquipCountText,
                NumberFormat::Count(item.Count.Value()) + "/" + (copies ? NumberFormat::Format(*copies, "N0") : top));
        const int32_t g = item.Growth.Value();
        SetText(T::EquipAttackText,
                StringMaker::GetIncreaseString(Kind::EquipStat, Rules::EquipAt(row, g), Rules::EquipAt(row, g + 1)));
        SetText(T::OwnAttackText,
                StringMaker::GetIncreaseString(StatType::Attack, Rules::At(row.OwnAttack, row.OwnGrowthAttack, g),
                                               Rules::At(row.OwnAttack, row.OwnGrowthAttack, g + 1)));
        SetText(T::OwnHpText, StringMaker::GetIncreaseString(StatType::Hp, Rules::At(row.OwnHp, row.OwnGrowthHp, g),
                                                             Rules::At(row.OwnHp, row.OwnGrowthHp, g + 1)));
        for (int32_t l = 1; l <= Rules::MaxAwakening; ++l)
            if (auto* text = this->template Get<Engine::Text>(AwakeningText(l)))
                text->SetColor(l <= item.Awakening.Value() ? Engine::Color::White() : Define::DisableTextColor);
        RefreshBlocks();
    }

    // Only the held amounts and the blocks depend on the currencies; the costs belong to the
    // record and are left alone. It is harmless without a record, since the conditions check for
    // one.
    void WhenCurrencyChanged() {
        using T = typename Self::Texts;
        auto& currency = CurrencyController::Data();
        SetText(T::HaveGrowthStoneCountText, NumberFormat::Format(Kind::GrowthStones().Value(), "N0"));
        SetText(T::HaveAwakeningStoneCountText, NumberFormat::Format(currency.AwakeningStone.Value(), "N0"));
        RefreshBlocks();
    }

    void WhenEquipChanged() {
        if (!_item) return;
        // An equipped item shows the mark, an owned one the button, and one not owned neither of
        // them.
        const bool equipped = Rules::IsEquipped(*_item);
        Show(Self::Objects::EquipButton, !equipped && _item->Have.Value());
        Show(Self::Objects::EquippedText, equipped);
    }

protected:
    void OnEnable() override {
        // A manager may still be null here: the item's one does not exist before the first
        // SetInfo, and the others not before Init.
        for (auto* events : {_itemEvents.get(), _currencyEvents.get(), _equipEvents.get()})
            if (events) events->Reconnect();
    }
    void OnDisable() override {
        for (auto* events : {_itemEvents.get(), _currencyEvents.get(), _equipEvents.get()})
            if (events) events->Dispose();
    }

private:
    // Steps through the enumeration by number, so Self::Texts must list the awakening texts one
    // after another in level order. Levels count from 1: level 1 is Awakening1Text itself and
    // level 3 lies two places after it.
    static auto AwakeningText(int32_t level) {
        return static_cast<typename Self::Texts>(static_cast<int>(Self::Texts::Awakening1Text) + level - 1);
    }
    void RefreshBlocks() {
        Show(Self::Objects::AwakeningBlock, !ConditionAwakening());
        Show(Self::Objects::GrowthBlock, !ConditionGrowth());
        Show(Self::Objects::MergeBlock, !ConditionMerge());
    }
    template <class E>
    void SetText(E at, const std::string& value) {
        // A part missing from the template is skipped, here and in Show.
        if (auto* text = this->template Get<Engine::Text>(at)) text->SetText(value);
    }
    template <class E>
    void Show(E at, bool shown) {
        if (auto* obj = this->template Get<Engine::GameObject>(at)) obj->SetActive(shown);
    }

    // Not owned, and null until the first SetInfo; the record must outlive its time on this popup.
    Record* _item = nullptr;
    std::unique_ptr<EventsManager> _itemEvents;
    std::unique_ptr<EventsManager> _currencyEvents;
    std::unique_ptr<EventsManager> _equipEvents;
};
