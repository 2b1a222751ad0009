/*
 * Shows one row of the in-app shop and runs its purchase through the current ShopStore. _pending
 * spans the time from the press to the store's answer, and BuyCondition refuses a second press
 * meanwhile.
 */
#include "UIs/Shop/UI_ShopInApp_Item.h"

#include "Controller/CurrencyController.h"
#include "Data/DbShop/DbInAppShop.h"
#include "UIs/Shop/ShopStore.h"

#include "engine/Core/Ref.h"

void UI_ShopInApp_Item::SetInfo(const DbInAppShop& row) {
    EnsureInit();
    _item = &row;
    SetLook(row.NameId, row.Resource, row.RenewalInterval);
    SetText("CostText", ShopStore::Current().PriceText(row));
    BindEvent(
        Child("BuyButton"), [this] { return BuyCondition(); }, [this](const UIPointerEvent&) { Buy(); },
        Define::UIEffect::Bounce);
    SetCount();
}

void UI_ShopInApp_Item::SetCount() {
    if (!_item) return;
    ShowCount(_item->RenewalInterval, CurrencyController::I().CanBuyCount(*_item), _item->BuyLimit);
    ShowBlock(!BuyCondition());
}

bool UI_ShopInApp_Item::BuyCondition() const { return _item && !_pending && CurrencyController::I().CanBuy(*_item); }

void UI_ShopInApp_Item::Buy() {
    if (!_item) return;
    // Set before the store is asked, because the answer may come at once, as when the services are
    // closed. Set afterwards, it would overwrite the reset and leave the entry blocked.
    _pending = true;
    SetCount();
    // The answer may arrive after the shop has closed, so the callback holds a Ref and checks it
    // instead of using this.
    Engine::Ref<UI_ShopInApp_Item> self(this);
    ShopStore::Current().Purchase(*_item, [self](bool) {
        if (UI_ShopInApp_Item* entry = self.Get()) {
            entry->_pending = false;
            entry->SetCount();
        }
    });
}
