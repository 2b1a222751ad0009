#pragma once

#include <string>
#include <vector>

#include "Data/DbShop/ItemPackage.h"
#include "Data/Utils/DbModel.h"

// A bundle of currencies a shop item gives. Rewards ("Dia:100", ...) are read into Items by Load.
class DbShopItem : public DbModel<DbShopItem, int32_t> {
public:
    DB_TABLE(DbShopItem, "ShopItem", "DbShops");

    std::vector<std::string> Rewards;
    std::vector<ItemPackage> Items;

    // Loads the table, then reads every reward text. A text that does not read is logged and thrown.
    static void Load();
    static void BuildItems();

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Rewards)); }
};
