#pragma once

#include <functional>
#include <string>

class DbInAppShop;

// What the in-app shop needs of the platform store, and no more: a product's price text and a
// purchase that reports when it is over. The purchase itself grants the row's items exactly once
// (InAppPurchases); `done(granted)` only tells the screen to refresh.
class ShopStore {
public:
    virtual ~ShopStore() = default;
    virtual std::string PriceText(const DbInAppShop& row) = 0;
    virtual void Purchase(const DbInAppShop& row, std::function<void(bool granted)> done) = 0;

    // The platform's store unless another one was set.
    static ShopStore& Current();
    // Replaces the store (null: the platform's again).
    static void Set(ShopStore* store);
};
