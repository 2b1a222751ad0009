#pragma once

#include <cstdint>

#include "Data/Enums/CurrencyType.h"
#include "Data/Utils/DbModel.h"

// Key = day of the check-in calendar, 1..Days without gaps. Highlight marks the larger rewards the
// calendar sets apart (the last day of each week).
class DbAttendance : public DbModel<DbAttendance, int32_t> {
public:
    DB_TABLE(DbAttendance, "Attendance", "DbRecords");

    // The calendar's length: four weeks, laid out seven to a row.
    static constexpr int32_t Days = 28;

    CurrencyType Reward{};
    int64_t RewardCount = 0;
    bool Highlight = false;

    static constexpr auto Columns() {
        return std::make_tuple(DB_COLUMN(Id), DB_COLUMN(Reward), DB_COLUMN(RewardCount), DB_COLUMN(Highlight));
    }
};
