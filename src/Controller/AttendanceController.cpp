#include "Controller/AttendanceController.h"

#include "Controller/BadgeController.h"
#include "Controller/CurrencyController.h"
#include "Controller/Utils/ClassState.h"
#include "Data/DbRecord/DbAttendance.h"
#include "Data/DbUser/DbUserAttendance.h"
#include "Data/Stores/SaveTime.h"
#include "Services/GameServices.h"

#include "platform/Backend/Backend.h"

#include "engine/Core/Log.h"

#include <string>

namespace {

// What the session last heard of the backend's day; never saved.
struct Clock {
    std::optional<int32_t> today;
};

Clock& State() { return ClassState<Clock>(); }

} // namespace

DbUserAttendance& AttendanceController::Data() { return DbUserAttendance::Get(0); }

void AttendanceController::SetToday(int32_t day) {
    State().today = day;
    BadgeController::I().OnAttendanceUpdated();
}

std::optional<int32_t> AttendanceController::Today() { return State().today; }

bool AttendanceController::CanClaim() {
    const std::optional<int32_t> today = State().today;
    return today && CalendarDays() > 0 && *today > Data().LastDay.Value();
}

int32_t AttendanceController::CalendarDays() { return DbAttendance::Count(); }

int32_t AttendanceController::ClaimedDays() {
    const int32_t days = Data().Days.Value();
    // A saved count outside the calendar (a table that shrank, a damaged save) starts a new round.
    if (days < 0 || days > CalendarDays()) return 0;
    if (days == CalendarDays() && CanClaim()) return 0;
    return days;
}

int32_t AttendanceController::NextDay() {
    const int32_t claimed = ClaimedDays();
    return claimed >= CalendarDays() ? 1 : claimed + 1;
}

std::optional<int32_t> AttendanceController::Claim() {
    if (!CanClaim()) return std::nullopt;
    const int32_t day = NextDay();
    const DbAttendance& row = DbAttendance::Get(day);
    DbUserAttendance& data = Data();
    data.Days.SetValue(day);
    data.LastDay.SetValue(*State().today);
    CurrencyController::I().GetReward(row.Reward, row.RewardCount);
    GameServices::LogEvent("Attendance" + std::to_string(day));
    BadgeController::I().OnAttendanceUpdated();
    return day;
}

void AttendanceController::RefreshToday(std::function<void(bool)> done) {
    if (!GameServices::IsOpen()) { // screens built without the services (tests of the templates)
        if (done) done(false);
        return;
    }
    GameServices::Backend().GetServerTime(
        [done](Platform::ServerTime t) {
            AttendanceController::I().SetToday(SaveTime::FromBackendClock(t).DayNumber());
            if (done) done(true);
        },
        [done](const Platform::BackendError& e) {
            Engine::Log::Warning("AttendanceController: the backend's clock could not be read: " + e.Message);
            if (done) done(false);
        });
}

void AttendanceController::ClaimNow(std::function<void(std::optional<int32_t>)> done) {
    // The day is read again at the tap: the game may have stayed open across the boundary.
    RefreshToday([done](bool clockRead) {
        std::optional<int32_t> day;
        if (clockRead) day = AttendanceController::I().Claim();
        if (done) done(day);
    });
}
