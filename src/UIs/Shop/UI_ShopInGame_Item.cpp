#include "UIs/Shop/UI_ShopInGame_Item.h"

#include "Controller/CurrencyController.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/Utils/EventsManager.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"
#include "Services/AdManager.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"
#include "engine/UI/Image.h"

// Both are defined here because the header only declares EventsManager, and the unique_ptr needs
// the complete type to destroy it.
UI_ShopInGame_Item::UI_ShopInGame_Item() = default;
UI_ShopInGame_Item::~UI_ShopInGame_Item() = default;

const DbInGameShop* UI_ShopInGame_Item::Row() const { return _item.Find(); }

void UI_ShopInGame_Item::Init() {
    UI_ShopItemBase::Init();
    _currencyEventHandler = std::make_unique<EventsManager>(
        this, EventsManager::Config{[this] { WhenCurrencyChanged(); }, {}, {&CurrencyController::Data()}});
}

void UI_ShopInGame_Item::SetInfo(const DbInGameShop& row) {
    EnsureInit();
    _item = DbRow<DbInGameShop>(row);
    SetLook(row.NameId, row.Resource, row.RenewalInterval);
    SetText("CostText", row.PriceType == CurrencyType::Ad
                            ? DbLanguage::Get(AdPriceTextId).Value
                            : DbLanguage::Get(PriceTextId).Value + " " + NumberFormat::Count(row.Price));
    if (auto* icon = Child("PriceIcon"))
        if (auto* image = icon->GetComponent<Engine::Image>())
            image->SetSprite(Manager::Resource().LoadSprite(EnumName(row.PriceType)));
    BindEvent(
        Child("BuyButton"), [this] { return BuyCondition(); }, [this](const UIPointerEvent&) { Buy(); },
        Define::UIEffect::Bounce);
    SetCount();
}

void UI_ShopInGame_Item::SetCount() {
    if (!_item.Find()) return;
    ShowCount(_item->RenewalInterval, CurrencyController::I().CanBuyCount(_item.Get()), _item->BuyLimit);
    WhenCurrencyChanged();
}

void UI_ShopInGame_Item::WhenCurrencyChanged() {
    if (_item.Find()) ShowBlock(!BuyCondition(), CurrencyController::I().HaveIt(_item->PriceType, _item->Price));
}

bool UI_ShopInGame_Item::BuyCondition() const {
    return _item.Find() && !_pending && CurrencyController::I().CanBuy(_item.Get());
}

void UI_ShopInGame_Item::Buy() {
    if (!_item.Find()) return;
    const DbInGameShop* row = _item.Find();
    Engine::Ref<UI_ShopInGame_Item> self(this);
    // Not tied to the entry: a purchase paid for (or an ad watched) is bought even when the shop
    // closes in between; the limit is checked once more at that moment.
    auto schedule = [row, self] {
        if (UI_ShopInGame_Item* entry = self.Get()) entry->_pending = true;
        Engine::Routines::CallDelayed(BuyDelay, [row, self] {
            if (CurrencyController::I().CanBuy(*row)) CurrencyController::I().Buy(*row);
            if (UI_ShopInGame_Item* entry = self.Get()) {
                entry->_pending = false;
                entry->SetCount();
            }
        });
    };
    if (row->PriceType == CurrencyType::Ad)
        Manager::Ad().ShowAd(schedule);
    else
        schedule();
}

void UI_ShopInGame_Item::OnEnable() {
    // The handler does not exist until Init has run, so enabling or disabling the entry before
    // that does nothing.
    if (_currencyEventHandler) _currencyEventHandler->Reconnect();
}

void UI_ShopInGame_Item::OnDisable() {
    if (_currencyEventHandler) _currencyEventHandler->Dispose();
}
