#include "UIs/Summon/UI_Summon_Item.h"

#include "Controller/CurrencyController.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Summon/SummonPurchase.h"
#include "UIs/Summon/UI_SummonOdds.h"
#include "UIs/Utils/ChildByName.h"
#include "UIs/Utils/Functions.h"
#include "UIs/Utils/StringMaker.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Transform.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

constexpr int32_t CountTextId = 1001;

int32_t NameTextId(SummonType type) {
    switch (type) {
    case SummonType::Weapon: return 1002;
    case SummonType::Accessory: return 1003;
    // Any type other than weapon or accessory gets the third name, just as TypePicture falls back
    // to the skill table.
    default: return 1004;
    }
}

// The panel's picture: the top item of the type's table.
std::string TypePicture(SummonType type) {
    std::string picture;
    switch (type) {
    // Each row overwrites the picture, so the row visited last stays. The top item therefore has
    // to be last in the table's order; an empty table leaves the string empty.
    case SummonType::Weapon: DbWeapon::ForEach([&](const DbWeapon& row) { picture = row.Resource; }); break;
    case SummonType::Accessory: DbAccessory::ForEach([&](const DbAccessory& row) { picture = row.Resource; }); break;
    default: DbSkill::ForEach([&](const DbSkill& row) { picture = row.Resource; }); break;
    }
    return picture;
}

} // namespace

UI_Summon_Item::UI_Summon_Item() = default;
UI_Summon_Item::~UI_Summon_Item() = default;

void UI_Summon_Item::Init() {
    Bind<Engine::GameObject, Objects>();
    Bind<Engine::Text, Texts>();
    BindEvent(
        ChildByName(Owner(), "Summon1Button"), [this] { return SummonPurchase::CanBuy(_type, true); },
        [this](const UIPointerEvent&) { Summon(true); }, Define::UIEffect::Bounce);
    BindEvent(
        ChildByName(Owner(), "Summon2Button"), [this] { return SummonPurchase::CanBuy(_type, false); },
        [this](const UIPointerEvent&) { Summon(false); }, Define::UIEffect::Bounce);
    BindEvent(
        ChildByName(Owner(), "OddsButton"), Functions::TrueCondition,
        [this](const UIPointerEvent&) { Manager::UI().ShowPopupUI<UI_SummonOdds>()->SetType(_type); },
        Define::UIEffect::Bounce);
    // Index 0 is the first offer and 1 the second, the order OfferLook and WhenDiaChanged rely on.
    // The name passed in marks the text that turns red when the price is not met.
    _looks[0].Attach(ChildByName(Owner(), "Summon1Button"), {"CostSummon1Text"});
    _looks[1].Attach(ChildByName(Owner(), "Summon2Button"), {"CostSummon2Text"});
}

void UI_Summon_Item::SetInfo(SummonType type) {
    EnsureInit();
    _type = type;
    if (auto* text = ChildByName<Engine::Text>(Owner(), "NameText"))
        text->SetText(DbLanguage::Get(NameTextId(type)).Value);
    if (auto* image = ChildByName<Engine::Image>(Owner(), "TypeImage"))
        image->SetSprite(Manager::Resource().LoadSprite(TypePicture(type)));
    const DbSummonProduct& first = DbSummonProduct::Get(type, true);
    const DbSummonProduct& second = DbSummonProduct::Get(type, false);
    const std::string& countFormat = DbLanguage::Get(CountTextId).Value;
    auto set = [this](Texts which, const std::string& value) {
        if (auto* text = Get<Engine::Text>(which)) text->SetText(value);
    };
    set(Texts::CostSummon1Text, NumberFormat::Format(first.Cost, "N0"));
    set(Texts::CostSummon2Text, NumberFormat::Format(second.Cost, "N0"));
    set(Texts::Summon1CountText, StringMaker::Fill(countFormat, NumberFormat::Count(first.Counts)));
    set(Texts::Summon2CountText, StringMaker::Fill(countFormat, NumberFormat::Count(second.Counts)));
    if (!_diaEvents)
        _diaEvents = std::make_unique<EventsManager>(
            this, EventsManager::Config{[this] { WhenDiaChanged(); }, {&CurrencyController::Data().Dia}, {}});
    WhenDiaChanged();
}

void UI_Summon_Item::Summon(bool isFirst) { SummonPurchase::Buy(_type, isFirst); }

void UI_Summon_Item::OnEnable() {
    // Null until the first SetInfo. Listening stops in OnDisable and starts again here, so a
    // hidden panel does not follow the dia.
    if (_diaEvents) _diaEvents->Reconnect();
}

void UI_Summon_Item::OnDisable() {
    if (_diaEvents) _diaEvents->Dispose();
}

void UI_Summon_Item::WhenDiaChanged() {
    // The offers are judged separately, so one can be open while the other is blocked.
    for (bool isFirst : {true, false}) {
        const bool canBuy = SummonPurchase::CanBuy(_type, isFirst);
        if (auto* block = Get<Engine::GameObject>(isFirst ? Objects::Summon1Block : Objects::Summon2Block))
            block->SetActive(!canBuy);
        _looks[isFirst ? 0 : 1].Show(canBuy, canBuy);
    }
}
