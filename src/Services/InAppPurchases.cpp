#include "Services/InAppPurchases.h"

#include "Controller/CurrencyController.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Services/GameServices.h"

#include "platform/Store/InAppStore.h"

#include "engine/Core/Log.h"

namespace {

bool Grant(const Platform::StorePurchase& purchase) {
    const DbInAppShop* row = nullptr;
    DbInAppShop::ForEach([&](const DbInAppShop& r) {
        if (r.ProductId == purchase.ProductId) row = &r;
    });
    // Returns before Finish, so the purchase is not marked and can still be granted once a row
    // sells its product.
    if (!row) {
        Engine::Log::Error("InAppPurchases: no shop row sells product " + purchase.ProductId);
        return false;
    }
    // Marked first: a second report of the same purchase finds it finished and grants nothing.
    if (!GameServices::Store().Finish(purchase.TransactionId)) return false;
    CurrencyController::I().Buy(*row);
    return true;
}

} // namespace

void InAppPurchases::Purchase(const DbInAppShop& row, std::function<void(bool)> done) {
    GameServices::Store().Purchase(
        row.ProductId, DbUserSetting::LanguageInUse(),
        [done](const Platform::StorePurchase& purchase) {
            bool granted = Grant(purchase);
            if (done) done(granted);
        },
        [done](const std::string& reason) {
            Engine::Log::Info("InAppPurchases: purchase not made (" + reason + ")");
            if (done) done(false);
        });
}

void InAppPurchases::GrantUnfinished() {
    if (!GameServices::IsOpen()) return;
    for (const auto& purchase : GameServices::Store().Unfinished()) {
        Engine::Log::Info("InAppPurchases: granting the unfinished purchase of product " + purchase.ProductId);
        Grant(purchase);
    }
}

std::string InAppPurchases::PriceText(const DbInAppShop& row) {
    return GameServices::Store().PriceText(row.ProductId, DbUserSetting::LanguageInUse()).value_or("");
}
