#pragma once

#include "Data/Utils/DbRow.h"
#include "UIs/Shop/UI_ShopItemBase.h"

class DbInAppShop;

// An item of the in-app shop: the store's price text; a press asks the store, which grants the
// items once the payment is complete, and the entry then shows what is left to buy.
class UI_ShopInApp_Item : public UI_ShopItemBase {
public:
    void SetInfo(const DbInAppShop& row);
    void SetCount();
    bool BuyCondition() const;
    // The store's purchase of this row; false while one is already under way.
    void Buy();
    const DbInAppShop* Row() const;

private:
    DbRow<DbInAppShop> _item;
    bool _pending = false;
};
