#pragma once

#include <cstdint>

#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbModel.h"

// Layout shared by the five gold stat level tables. Key = the stat's gold level.
// Spend names the currency for display; the purchase always charges gold.
template <typename T>
class DbGoldLevel : public DbModel<T, int32_t> {
public:
    int64_t Value = 0;
    CurrencyType Spend{};
    int64_t SpendCount = 0;

    static constexpr auto Columns() {
        return std::make_tuple(DbColumn{"Id", &T::Id}, DbColumn{"Value", &T::Value}, DbColumn{"Spend", &T::Spend},
                               DbColumn{"SpendCount", &T::SpendCount});
    }
};
