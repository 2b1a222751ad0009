#pragma once

#include <cstdint>
#include <string>

#include "Data/Enums/CurrencyType.h"
#include "Data/Enums/RenewalType.h"
#include "Data/Utils/DbModel.h"

// An item of the in-game shop. PriceType Ad means a rewarded ad instead of a price. Keys are disjoint from DbInAppShop.
class DbInGameShop : public DbModel<DbInGameShop, int32_t> {
public:
    DB_TABLE(DbInGameShop, "InGameShop", "DbShops");

    int32_t NameId = 0;
    std::string Resource;
    int32_t ItemId = 0;
    RenewalType RenewalInterval{};
    int32_t BuyLimit = 0;
    CurrencyType PriceType{};
    int32_t Price = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId), DB_COLUMN(Resource), DB_COLUMN(ItemId),
                               DB_COLUMN(RenewalInterval), DB_COLUMN(BuyLimit), DB_COLUMN(PriceType), DB_COLUMN(Price));
    }
};
