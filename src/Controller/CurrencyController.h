#pragma once

#include <cstdint>
#include <memory>

#include "Controller/Utils/Controller.h"
#include "Data/DbUser/Buying.h"
#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbField.h"

class DbUserCurrency;
class DbInAppShop;
class DbInGameShop;

// The only writer of the player's currencies: rewards, spending, the per-kill currency payout of the
// field and the purchases of both shops with their purchase counts.
class CurrencyController : public Controller<CurrencyController> {
public:
    // The player's currency record, bound at the class's first use.
    static DbUserCurrency& Data();

    // Adds count to the currency's balance. Types without a balance (ShowInUI, AdSkip, Ad) do nothing.
    void GetReward(CurrencyType currency, int64_t count);
    // Ad is always affordable; types without a balance never are.
    bool HaveIt(CurrencyType currency, int64_t count) const;
    // Spends through the type's own TryUse...; Ad succeeds without any change, LevelPoint spends at
    // most one point here.
    bool TryUse(CurrencyType currency, int64_t count);

    // Each: false and no change when the balance is below count, else spends count.
    bool TryUseGold(int64_t count);
    bool TryUseDia(int64_t count);
    bool TryUseWeaponGrowthStone(int64_t count);
    bool TryUseAwakeningStone(int64_t count);
    bool TryUseAccessoryGrowthStone(int64_t count);
    bool TryUseSkillGrowthStone(int64_t count);
    // These two also log their dungeon's analytics event after a successful spend.
    bool TryUseAwakeningDungeonTicket(int64_t count);
    bool TryUseSkillGrowthDungeonTicket(int64_t count);
    bool TryUseLevelPoint(int32_t point);
    // The refund of a level-point reset.
    void ReturnLevelPoint(int32_t point);

    // Gold (raised by the gold bonus level-point stat) and both growth stones of the current field
    // stage's reward row; called for every monster killed on the field.
    void GetMonsterKillReward();

    // The purchase counter of a shop row Id, or null when it was never bought.
    std::shared_ptr<Buying> GetBuying(int32_t id) const;
    int32_t CanBuyCount(const DbInAppShop& item) const;
    int32_t CanBuyCount(const DbInGameShop& item) const;
    bool CanBuy(const DbInAppShop& item) const;
    bool CanBuy(const DbInGameShop& item) const;
    // After the store reports the completed purchase: pays the items and counts the purchase.
    void Buy(const DbInAppShop& item);
    // Pays the price first; a price that cannot be paid changes nothing.
    void Buy(const DbInGameShop& item);
    // The ad-skip product (shop row 6) has been bought.
    bool HaveAdSkip() const;

    static constexpr int32_t AdSkipItemId = 6;

private:
    friend class Singleton<CurrencyController>;
    CurrencyController() = default;

    // The balance field of a currency, or null for the types that have none.
    static DbField<int64_t>* Balance(CurrencyType currency);
    static bool TrySpend(DbField<int64_t>& balance, int64_t count);
    void PayItems(int32_t shopItemId, bool logAdViews);
    void CountPurchase(int32_t rowId);
};
