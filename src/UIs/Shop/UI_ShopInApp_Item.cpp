#include "UIs/Shop/UI_ShopInApp_Item.h"

#include "Controller/CurrencyController.h"
#include "Data/DbShop/DbInAppShop.h"
#include "UIs/Shop/ShopStore.h"

#include "engine/Core/Ref.h"

const DbInAppShop* UI_ShopInApp_Item::Row() const { return _item.Find(); }

void UI_ShopInApp_Item::SetInfo(const DbInAppShop& row) {
    EnsureInit();
    _item = DbRow<DbInAppShop>(row);
    SetLook(row.NameId, row.Resource, row.RenewalInterval);
    SetText("CostText", ShopStore::Current().PriceText(row));
    BindEvent(
        Child("BuyButton"), [this] { return BuyCondition(); }, [this](const UIPointerEvent&) { Buy(); },
        Define::UIEffect::Bounce);
    SetCount();
}

void UI_ShopInApp_Item::SetCount() {
    if (!_item.Find()) return;
    ShowCount(_item->RenewalInterval, CurrencyController::I().CanBuyCount(_item.Get()), _item->BuyLimit);
    ShowBlock(!BuyCondition());
}

bool UI_ShopInApp_Item::BuyCondition() const {
    return _item.Find() && !_pending && CurrencyController::I().CanBuy(_item.Get());
}

void UI_ShopInApp_Item::Buy() {
    if (!_item.Find()) return;
    _pending = true;
    SetCount();
    Engine::Ref<UI_ShopInApp_Item> self(this);
    ShopStore::Current().Purchase(_item.Get(), [self](bool) {
        if (UI_ShopInApp_Item* entry = self.Get()) {
            entry->_pending = false;
            entry->SetCount();
        }
    });
}
