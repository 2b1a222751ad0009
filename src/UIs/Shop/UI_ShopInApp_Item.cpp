#include "UIs/Shop/UI_ShopInApp_Item.h"

#include "Controller/CurrencyController.h"
#include "Data/DbDefinition/DbCurrency.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbShopItem.h"
#include "UIs/Shop/ShopStore.h"
#include "UIs/Utils/LanguageText.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/Ref.h"

const DbInAppShop* UI_ShopInApp_Item::Row() const { return _item.Find(); }

std::string UI_ShopInApp_Item::ContentsText(const DbShopItem& item) {
    std::string out;
    for (const ItemPackage& package : item.Items) {
        if (!out.empty()) out += "\n";
        out += LanguageText(DbCurrency::Get(package.Currency).NameId) + " <color=#FFC845>" +
               NumberFormat::Count(package.Count) + "</color>";
    }
    return out;
}

void UI_ShopInApp_Item::SetInfo(const DbInAppShop& row) {
    EnsureInit();
    _item = DbRow<DbInAppShop>(row);
    SetLook(row.NameId, row.Resource, row.RenewalInterval);
    SetText("CostText", ShopStore::Current().PriceText(row));
    const DbShopItem* contents = DbShopItem::Find(row.ItemId);
    SetText("ContentsText", contents ? ContentsText(*contents) : "");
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
