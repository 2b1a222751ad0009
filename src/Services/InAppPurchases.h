#pragma once

#include <functional>
#include <string>

class DbInAppShop;

// The game's side of an in-app purchase: asks the store, and on completion grants the row's items
// through CurrencyController exactly once (the store's record is marked before the grant).
class InAppPurchases {
public:
    // `done(granted)` runs on the main loop after the store answered.
    static void Purchase(const DbInAppShop& row, std::function<void(bool granted)> done = {});
    // Grants purchases the store completed but the game never finished (cut short by a crash).
    // Runs once the player's records are loaded.
    static void GrantUnfinished();
    // The store's price text of the row's product, in the language setting.
    static std::string PriceText(const DbInAppShop& row);
};
