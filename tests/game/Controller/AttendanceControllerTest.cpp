#include "ProgressionFixture.h"

#include "Controller/AttendanceController.h"
#include "Controller/BadgeController.h"
#include "Data/DbRecord/DbAttendance.h"
#include "Data/DbUser/DbUserAttendance.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// A calendar of four days for the rules: day d pays 10 d gold, day 4 pays 7 dia. The rules take
// the calendar's length from the table, so four days show every turn of a round.
class AttendanceControllerTest : public ProgressionFixture {
protected:
    static constexpr int32_t Monday = 20000; // a day number as the backend's clock gives them

    void SetUp() override {
        ProgressionFixture::SetUp();
        DbAttendance::SetRecords({Day(1, CurrencyType::Gold, 10), Day(2, CurrencyType::Gold, 20),
                                  Day(3, CurrencyType::Gold, 30), Day(4, CurrencyType::Dia, 7)});
        DbUserAttendance::Init(DbUserAttendance::GetInitials());
    }

    static DbAttendance Day(int32_t day, CurrencyType reward, int64_t count) {
        DbAttendance row;
        row.Id = day;
        row.Reward = reward;
        row.RewardCount = count;
        row.Highlight = day == 4;
        return row;
    }

    static AttendanceController& C() { return AttendanceController::I(); }
    static DbUserAttendance& Data() { return DbUserAttendance::Get(0); }
    static bool Badge() { return BadgeController::Data().Attendance.Value(); }

    // Sets the backend's day, then claims: the day paid, or 0 for none.
    static int32_t ClaimOn(int32_t day) {
        C().SetToday(day);
        return C().Claim().value_or(0);
    }
};

// Each step: the backend's day, then what a claim pays and how the calendar reads afterwards.
TEST_F(AttendanceControllerTest, ClaimsFollowTheBackendsDays) {
    struct Step {
        const char* what;
        int32_t today;
        int32_t paidDay; // 0: nothing paid
        int64_t gold;    // held afterwards
        int64_t dia;
        int32_t claimedDays;
    };
    const Step steps[] = {
        {"the first day pays day 1", Monday, 1, 10, 0, 1},
        {"a second claim the same day pays nothing", Monday, 0, 10, 0, 1},
        {"the next day pays day 2", Monday + 1, 2, 30, 0, 2},
        {"three days missed: the count goes on at day 3", Monday + 5, 3, 60, 0, 3},
        {"a clock moved back two days claims nothing", Monday + 3, 0, 60, 0, 3},
        {"back on the claimed day: still nothing", Monday + 5, 0, 60, 0, 3},
        {"the last day of the round", Monday + 6, 4, 60, 7, 4},
        {"after the last day the calendar starts again", Monday + 7, 1, 70, 7, 1},
        {"and goes on into the new round", Monday + 8, 2, 90, 7, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(ClaimOn(step.today), step.paidDay);
        EXPECT_EQ(Currency().Gold.Value(), step.gold);
        EXPECT_EQ(Currency().Dia.Value(), step.dia);
        EXPECT_EQ(C().ClaimedDays(), step.claimedDays);
        EXPECT_FALSE(C().CanClaim());
        EXPECT_FALSE(Badge());
    }
    EXPECT_EQ(Data().LastDay.Value(), Monday + 8);
}

TEST_F(AttendanceControllerTest, NothingIsClaimedBeforeTheBackendsDayIsKnown) {
    EXPECT_FALSE(C().Today());
    EXPECT_FALSE(C().CanClaim());
    EXPECT_FALSE(C().Claim());
    EXPECT_EQ(Currency().Gold.Value(), 0);
    EXPECT_EQ(Data().Days.Value(), 0);
    EXPECT_EQ(Data().LastDay.Value(), DbUserAttendance::NeverClaimed);
}

TEST_F(AttendanceControllerTest, AFinishedRoundShowsWholeUntilTheNextDayThenEmpty) {
    Data().Days.SetValue(4);
    Data().LastDay.SetValue(Monday);
    C().SetToday(Monday);
    EXPECT_EQ(C().ClaimedDays(), 4);
    C().SetToday(Monday + 1);
    EXPECT_EQ(C().ClaimedDays(), 0);
    EXPECT_EQ(C().NextDay(), 1);
}

// A count the calendar cannot show (a damaged save, a calendar that shrank) starts a new round.
TEST_F(AttendanceControllerTest, ASavedCountOutsideTheCalendarStartsANewRound) {
    for (int32_t saved : {-3, 5, 99}) {
        SCOPED_TRACE(saved);
        Data().Days.SetValue(saved);
        Data().LastDay.SetValue(Monday);
        EXPECT_EQ(C().ClaimedDays(), 0);
        EXPECT_EQ(ClaimOn(Monday + 1 + saved + 3), 1); // a day later than any before
    }
}

TEST_F(AttendanceControllerTest, TheBadgeLightsWhileAClaimWaits) {
    C().SetToday(Monday);
    EXPECT_TRUE(Badge());
    EXPECT_TRUE(C().CanClaim());
    C().Claim();
    EXPECT_FALSE(Badge());
    C().SetToday(Monday + 1);
    EXPECT_TRUE(Badge());
    C().SetToday(Monday - 1); // the clock moved back: nothing waits
    EXPECT_FALSE(Badge());
}

TEST_F(AttendanceControllerTest, EachClaimLogsOneEventNamingItsDay) {
    Events.Names.clear();
    ClaimOn(Monday);
    ClaimOn(Monday);
    ClaimOn(Monday + 1);
    ClaimOn(Monday + 1);
    EXPECT_EQ(Events.Names, (std::vector<std::string>{"Attendance1", "Attendance2"}));
}

} // namespace
