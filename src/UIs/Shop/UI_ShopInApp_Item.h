#pragma once

#include "Data/Utils/DbRow.h"
#include "UIs/Shop/UI_ShopItemBase.h"

#include <string>

class DbInAppShop;
class DbShopItem;

// An item of the in-app shop: what the pack gives, the store's price text; a press asks the
// store, which grants the items once the payment is complete, and the entry then shows what is
// left to buy.
class UI_ShopInApp_Item : public UI_ShopItemBase {
public:
    void SetInfo(const DbInAppShop& row);
    void SetCount();
    bool BuyCondition() const;
    // The store's purchase of this row; false while one is already under way.
    void Buy();
    const DbInAppShop* Row() const;
    // One line a currency of the pack: its name and the amount, grouped ("Dia 3,000").
    static std::string ContentsText(const DbShopItem& item);

private:
    DbRow<DbInAppShop> _item;
    bool _pending = false;
};
