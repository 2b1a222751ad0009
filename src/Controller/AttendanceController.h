#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Controller/Utils/Controller.h"

class DbUserAttendance;

// The daily check-in calendar: one claim per day of the backend's clock, on the daily renewal's day
// boundary (SaveTime::FromBackendClock, DayNumber). A claim pays the next day of the calendar
// (DbAttendance), however many days passed since the last; after the last day a new round starts
// at day 1. A backend day at or before the last claim's (a clock moved back) claims nothing.
class AttendanceController : public Controller<AttendanceController> {
public:
    // The player's check-in record.
    static DbUserAttendance& Data();

    // The backend's current day as last heard (at the load, at each save, when the calendar asks);
    // refreshes the badge. Nothing is known until the first call.
    void SetToday(int32_t day);
    static std::optional<int32_t> Today();

    // A claim waits: the backend's day is known and later than the last claim's.
    static bool CanClaim();
    // The calendar's length: the rows of DbAttendance.
    static int32_t CalendarDays();
    // The days the calendar marks claimed: those of the current round, or none while a finished
    // round waits for the first claim of the next.
    static int32_t ClaimedDays();
    // The calendar day the next claim pays (1..CalendarDays()).
    static int32_t NextDay();

    // Pays the next day when a claim waits and logs "Attendance<day>". Returns the day paid, or
    // nothing (and no change) when no claim waits.
    std::optional<int32_t> Claim();
    // Reads the backend's clock first, then claims; `done` gets Claim's answer (nothing as well
    // when the clock cannot be read).
    void ClaimNow(std::function<void(std::optional<int32_t>)> done);
    // Reads the backend's clock into SetToday, then calls `done` with whether it could be read.
    void RefreshToday(std::function<void(bool)> done);

private:
    friend class Singleton<AttendanceController>;
    AttendanceController() = default;
};
