/*
 * Moves amounts in and out of the player's currency record and keeps the purchase counters of both
 * shops. Income goes through Add, which stops at the integer limits, and spending through
 * TrySpend, which refuses what the balance cannot cover. Balance turns a currency type into its
 * field, while TryUse picks the spending method of that type. A shop purchase runs in a fixed
 * order: the price where a balance pays it, then the items, then the counter that CanBuyCount
 * compares with the row's limit.
 */
#include "Controller/CurrencyController.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Controller/LevelPointController.h"
#include "Controller/Utils/ClassState.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/DbShop/DbShopItem.h"
#include "Data/DbStage/DbStageReward.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Services/GameServices.h"

namespace {

struct Bound {
    DbUserCurrency& data = DbUserCurrency::Get(0);
};

// A balance pinned at the limit is kept rather than wrapping to a negative amount.
int64_t SaturatingAdd(int64_t balance, int64_t count) {
    // The sum itself would overflow, so count is subtracted from the limit instead. With balance
    // max - 5 and count 10, max - 10 is below the balance and the result is max.
    if (count > 0 && balance > std::numeric_limits<int64_t>::max() - count) return std::numeric_limits<int64_t>::max();
    if (count < 0 && balance < std::numeric_limits<int64_t>::min() - count) return std::numeric_limits<int64_t>::min();
    return balance + count;
}

void Add(DbField<int64_t>& balance, int64_t count) { balance.SetValue(SaturatingAdd(balance.Value(), count)); }

// The result can be zero or negative: a limit of 3 with 5 already counted gives -2, so callers
// test for more than 0.
template <typename Row>
int32_t CountLeft(const CurrencyController& controller, const Row& item) {
    // An Infinite row reports 1 whatever its counter holds, so it never runs out.
    if (item.RenewalInterval == RenewalType::Infinite) return 1;
    auto buying = controller.GetBuying(item.Id);
    if (!buying) return item.BuyLimit;
    // A saved count may be anything: the difference is taken where it cannot overflow.
    const int64_t left = int64_t{item.BuyLimit} - buying->BuyCnt;
    // A limit of 2147483647 with a saved count of -1 leaves 2147483648, which the clamp brings
    // back to 2147483647 before the cast.
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

DbUserCurrency& CurrencyController::Data() { return ClassState<Bound>().data; }

// The pointer leads into the live record, so a write through it changes the player's balance.
DbField<int64_t>* CurrencyController::Balance(CurrencyType currency) {
    DbUserCurrency& data = Data();
    switch (currency) {
    case CurrencyType::Dia: return &data.Dia;
    case CurrencyType::Gold: return &data.Gold;
    case CurrencyType::WeaponGrowthStone: return &data.WeaponGrowthStone;
    case CurrencyType::AwakeningStone: return &data.AwakeningStone;
    case CurrencyType::AccessoryGrowthStone: return &data.AccessoryGrowthStone;
    case CurrencyType::SkillGrowthStone: return &data.SkillGrowthStone;
    case CurrencyType::LevelPoint: return &data.LevelPoint;
    case CurrencyType::SkillGrowthDungeonTicket: return &data.SkillGrowthDungeonTicket;
    case CurrencyType::AwakeningDungeonTicket: return &data.AwakeningDungeonTicket;
    default: return nullptr;
    }
}

void CurrencyController::GetReward(CurrencyType currency, int64_t count) {
    if (DbField<int64_t>* balance = Balance(currency)) Add(*balance, count);
}

bool CurrencyController::HaveIt(CurrencyType currency, int64_t count) const {
    // Ad has no balance field, so it must be answered before the lookup, which would give null and
    // so false.
    if (currency == CurrencyType::Ad) return true;
    DbField<int64_t>* balance = Balance(currency);
    return balance && balance->Value() >= count;
}

// Goes through the separate methods instead of Balance and TrySpend, so that ticket spends keep
// their logging.
bool CurrencyController::TryUse(CurrencyType currency, int64_t count) {
    switch (currency) {
    case CurrencyType::Dia: return TryUseDia(count);
    case CurrencyType::Gold: return TryUseGold(count);
    case CurrencyType::WeaponGrowthStone: return TryUseWeaponGrowthStone(count);
    case CurrencyType::AwakeningStone: return TryUseAwakeningStone(count);
    case CurrencyType::AccessoryGrowthStone: return TryUseAccessoryGrowthStone(count);
    case CurrencyType::SkillGrowthStone: return TryUseSkillGrowthStone(count);
    // A count above 1 is refused outright, however many points there are.
    case CurrencyType::LevelPoint: return count > 1 ? false : TryUseLevelPoint(1);
    case CurrencyType::SkillGrowthDungeonTicket: return TryUseSkillGrowthDungeonTicket(count);
    case CurrencyType::AwakeningDungeonTicket: return TryUseAwakeningDungeonTicket(count);
    case CurrencyType::Ad: return true;
    default: return false;
    }
}

// A negative price would pay the player instead of charging; it is refused like an unpaid one.
bool CurrencyController::TrySpend(DbField<int64_t>& balance, int64_t count) {
    // Having exactly the price is enough: 30 out of 30 leaves 0. Past this line count lies between
    // 0 and the balance, so the subtraction cannot overflow or go negative.
    if (count < 0 || balance.Value() < count) return false;
    balance.SetValue(balance.Value() - count);
    return true;
}

bool CurrencyController::TryUseGold(int64_t count) { return TrySpend(Data().Gold, count); }
bool CurrencyController::TryUseDia(int64_t count) { return TrySpend(Data().Dia, count); }
bool CurrencyController::TryUseWeaponGrowthStone(int64_t count) { return TrySpend(Data().WeaponGrowthStone, count); }
bool CurrencyController::TryUseAwakeningStone(int64_t count) { return TrySpend(Data().AwakeningStone, count); }
bool CurrencyController::TryUseAccessoryGrowthStone(int64_t count) {
    return TrySpend(Data().AccessoryGrowthStone, count);
}
bool CurrencyController::TryUseSkillGrowthStone(int64_t count) { return TrySpend(Data().SkillGrowthStone, count); }

bool CurrencyController::TryUseAwakeningDungeonTicket(int64_t count) {
    if (!TrySpend(Data().AwakeningDungeonTicket, count)) return false;
    GameServices::LogEvent("DungeonAwakening");
    return true;
}

bool CurrencyController::TryUseSkillGrowthDungeonTicket(int64_t count) {
    if (!TrySpend(Data().SkillGrowthDungeonTicket, count)) return false;
    GameServices::LogEvent("DungeonSkillBooster");
    return true;
}

bool CurrencyController::TryUseLevelPoint(int32_t point) { return TrySpend(Data().LevelPoint, point); }

void CurrencyController::ReturnLevelPoint(int32_t point) { Add(Data().LevelPoint, point); }

void CurrencyController::GetMonsterKillReward() {
    const DbStageReward& row = DbStageReward::Get(DbUserLevel::Get(0).Stage.Value());
    DbUserCurrency& data = Data();
    // Only the gold passes through the level-point bonus; the stones are paid as the row lists
    // them.
    Add(data.Gold, LevelPointController::I().GoldBonus(row.Gold));
    Add(data.WeaponGrowthStone, row.WeaponGrowthStone);
    Add(data.AccessoryGrowthStone, row.AccessoryGrowthStone);
}

// Returns the shared counter itself, which lets CountPurchase raise it in place. Null entries are
// skipped, and among duplicates the first match is used.
std::shared_ptr<Buying> CurrencyController::GetBuying(int32_t id) const {
    for (const auto& entry : Data().Buy.Value())
        if (entry->Value() && entry->Value()->ItemId == id) return entry->Value();
    return nullptr;
}

int32_t CurrencyController::CanBuyCount(const DbInAppShop& item) const { return CountLeft(*this, item); }
int32_t CurrencyController::CanBuyCount(const DbInGameShop& item) const { return CountLeft(*this, item); }

bool CurrencyController::CanBuy(const DbInAppShop& item) const { return CanBuyCount(item) > 0; }

bool CurrencyController::CanBuy(const DbInGameShop& item) const {
    if (CanBuyCount(item) <= 0) return false;
    return item.PriceType == CurrencyType::Ad || HaveIt(item.PriceType, item.Price);
}

void CurrencyController::Buy(const DbInAppShop& item) {
    // ItemId picks the package list to pay out, while Id is the key of the purchase counter.
    PayItems(item.ItemId, false);
    CountPurchase(item.Id);
}

void CurrencyController::Buy(const DbInGameShop& item) {
    // Tests the price alone; the purchase limit is CanBuy's part.
    if (!TryUse(item.PriceType, item.Price)) return;
    PayItems(item.ItemId, item.PriceType == CurrencyType::Ad);
    CountPurchase(item.Id);
}

// With logAdViews set, each package logs its own event, named from its currency and count.
void CurrencyController::PayItems(int32_t shopItemId, bool logAdViews) {
    for (const ItemPackage& package : DbShopItem::Get(shopItemId).Items) {
        GetReward(package.Currency, package.Count);
        if (logAdViews)
            GameServices::LogEvent("AdsView" + std::string(EnumName(package.Currency)) + std::to_string(package.Count));
    }
}

// Counted in place: the counter raises no notification of its own.
void CurrencyController::CountPurchase(int32_t rowId) {
    if (auto buying = GetBuying(rowId)) {
        // At the int32 maximum the counter stays put, as one more would overflow.
        if (buying->BuyCnt < std::numeric_limits<int32_t>::max()) buying->BuyCnt += 1;
        return;
    }
    // First purchase of this row: a new entry starting at 1 is appended straight to the list,
    // without a SetValue.
    DbUserCurrency& data = Data();
    data.Buy.Value().push_back(
        std::make_unique<DbField<std::shared_ptr<Buying>>>(std::make_shared<Buying>(rowId, 1), data.Buy.Id(), &data));
}

bool CurrencyController::HaveAdSkip() const {
    // An entry alone is not enough, since a saved counter may stand at 0.
    auto buying = GetBuying(AdSkipItemId);
    return buying && buying->BuyCnt > 0;
}
