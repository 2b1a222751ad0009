#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Data/Utils/DbField.h"
#include "Data/Utils/DbUserModel.h"

// The daily check-in: how many days of the current calendar round are claimed and the day of the
// last claim, counted as SaveTime::DayNumber counts days (the daily renewal's day boundary).
// Saved in "Info". One record, Id 0.
class DbUserAttendance : public DbUserModel<DbUserAttendance, int32_t> {
public:
    // LastDay of a player who never checked in: before every day the backend clock can give.
    static constexpr int32_t NeverClaimed = -1;

    DbUserAttendance(int32_t id, int32_t days, int32_t lastDay);

    static std::string_view ClassName() { return "DbUserAttendance"; }
    static List GetInitials();

    DbField<int32_t> Days;
    DbField<int32_t> LastDay;

    template <typename Visitor>
    void VisitMembers(Visitor&& visit) const {
        visit("Days", Days);
        visit("LastDay", LastDay);
    }
};
