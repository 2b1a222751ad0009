#include "UIs/Shop/ShopStore.h"

#include "Utils/SessionState.h"

#include "Services/GameServices.h"
#include "Services/InAppPurchases.h"

#include "engine/Core/Log.h"

namespace {

// The platform store through InAppPurchases, which needs the game services open.
class PlatformShopStore : public ShopStore {
public:
    std::string PriceText(const DbInAppShop& row) override {
        return GameServices::IsOpen() ? InAppPurchases::PriceText(row) : "";
    }
    void Purchase(const DbInAppShop& row, std::function<void(bool)> done) override {
        if (!GameServices::IsOpen()) {
            Engine::Log::Error("shop: the store is not open, nothing was bought");
            // Called before Purchase returns, so callers must have their own state ready before
            // they ask.
            if (done) done(false);
            return;
        }
        InAppPurchases::Purchase(row, std::move(done));
    }
};

struct Stores {
    PlatformShopStore platform;
    ShopStore* replaced = nullptr;
};

Stores& Slot() { return SessionState::Current().Get<Stores>(); }

} // namespace

ShopStore& ShopStore::Current() {
    Stores& s = Slot();
    return s.replaced ? *s.replaced : s.platform;
}

void ShopStore::Set(ShopStore* store) { Slot().replaced = store; }
