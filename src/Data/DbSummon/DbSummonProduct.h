#pragma once

#include <cstdint>

#include "Data/Enums/SummonFullType.h"
#include "Data/Enums/SummonType.h"
#include "Data/Utils/DbModel.h"

// A summon offer: Counts draws for Cost dia. Every summon kind has a first and a second offer.
class DbSummonProduct : public DbModel<DbSummonProduct, SummonFullType> {
public:
    DB_TABLE(DbSummonProduct, "SummonProduct", "DbSummons");

    int32_t Counts = 0;
    int32_t Cost = 0;

    using DbModel::Get;
    // The first or second offer of `type`; a type that is not Weapon or Accessory reads the skill offers.
    static const DbSummonProduct& Get(SummonType type, bool isFirst);
    // The largest Counts of all offers, 0 when there is none.
    static int32_t GetMaxCount();
    // The smallest Cost of all offers, the largest 32-bit integer when there is none.
    static int32_t GetMinCost();

    static constexpr auto Columns() { return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Counts), DB_COLUMN(Cost)); }
};
