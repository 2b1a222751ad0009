/*
 * Maps the InAppShop table to typed rows, which carry a ProductId where DbInGameShop rows have a
 * price and its type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/Enums/RenewalType.h"
#include "Data/Utils/DbModel.h"

// An item of the in-app shop. Keys are disjoint from DbInGameShop.
class DbInAppShop : public DbModel<DbInAppShop, int32_t> {
public:
    DB_TABLE(DbInAppShop, "InAppShop", "DbShops");

    int32_t NameId = 0;
    std::string Resource;
    int32_t ItemId = 0;
    RenewalType RenewalInterval{};
    int32_t BuyLimit = 0;
    std::string ProductId;

    // Id comes from the base class but is listed with the other columns.
    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId), DB_COLUMN(Resource), DB_COLUMN(ItemId),
                               DB_COLUMN(RenewalInterval), DB_COLUMN(BuyLimit), DB_COLUMN(ProductId));
    }
};
