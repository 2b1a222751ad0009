/*
 * Ties a CurrencyType key to a name id and an icon resource, so one currency value finds both for
 * display.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbModel.h"

// Name and icon of a currency.
class DbCurrency : public DbModel<DbCurrency, CurrencyType> {
public:
    DB_TABLE(DbCurrency, "Currency", "DbDefinitions");

    int32_t NameId = 0;
    std::string Resource;

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(NameId), DB_COLUMN(Resource)); }
};
