#pragma once

#include "Data/Utils/DbRow.h"
#include "UIs/Shop/UI_ShopItemBase.h"

#include <memory>

class DbInGameShop;
class EventsManager;

// An item of the in-game shop: paid in a currency or with a watched rewarded ad, bought 0.1 s
// after the press (or after the ad's reward). The cover follows the balances while shown.
class UI_ShopInGame_Item : public UI_ShopItemBase {
public:
    static constexpr float BuyDelay = 0.1f;
    static constexpr int32_t PriceTextId = 401;
    static constexpr int32_t AdPriceTextId = 1601;

    UI_ShopInGame_Item();
    ~UI_ShopInGame_Item() override;

    void Init() override;
    void SetInfo(const DbInGameShop& row);
    void SetCount();
    void WhenCurrencyChanged();
    // Purchases left and the price affordable; false while a press is being bought.
    bool BuyCondition() const;
    void Buy();
    const DbInGameShop* Row() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DbRow<DbInGameShop> _item;
    bool _pending = false;
    std::unique_ptr<EventsManager> _currencyEventHandler;
};
