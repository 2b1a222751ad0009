#include "game/NewPlayerFixture.h"
#include "game/UIs/HandlerTap.h"

#include "Controller/AttendanceController.h"
#include "Controller/ControllerRegistry.h"
#include "Data/DbRecord/DbAttendance.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbUser/DbUserAttendance.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "UIs/Attendance/UI_Attendance.h"
#include "UIs/Attendance/UI_Attendance_Item.h"
#include "UIs/PopupOpeners.h"
#include "Utils/NumberFormat.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/UI/Text.h"
#include "game/UIs/ScreenQuery.h"

#include <optional>
#include <string>

// The check-in calendar from its shipped templates over the shipped table: what each day cell and
// the claim button show for the record and the backend's day the rules see.
namespace {

class AttendanceScreenTest : public NewPlayerTest {
protected:
    static constexpr int32_t Today = 20822;

    void SetUp() override {
        NewPlayerTest::SetUp();
        popup = dynamic_cast<UI_Attendance*>(PopupOpeners::Show("UI_Attendance"));
        ASSERT_NE(popup, nullptr);
        Frames(2);
    }

    static std::string Lang(int32_t id) { return DbLanguage::Get(id).Value; }

    UI_Attendance* popup = nullptr;
};

TEST_F(AttendanceScreenTest, EveryDayShowsItsRewardAndTheLastDayOfEachWeekStandsOut) {
    ASSERT_EQ(popup->Items().size(), 28u);
    for (UI_Attendance_Item* item : popup->Items()) {
        const DbAttendance& row = DbAttendance::Get(item->Day());
        SCOPED_TRACE(item->Day());
        EXPECT_EQ(TextOf(item, "DayText"), "Day " + std::to_string(row.Id));
        EXPECT_EQ(TextOf(item, "CountText"), NumberFormat::Compact(row.RewardCount));
        EXPECT_EQ(Shown(item, "Highlight"), row.Highlight);
        EXPECT_EQ(row.Highlight, row.Id % 7 == 0) << "the shipped calendar sets apart each week's last day";
    }
    EXPECT_EQ(TextOf(popup, "HintText"), Lang(UI_Attendance::HintTextId));
}

// Each case: the saved record and the backend's day (none: not heard yet), then the calendar.
TEST_F(AttendanceScreenTest, TheCalendarMarksTheClaimedDaysAndOffersTodaysOnly) {
    struct Case {
        const char* what;
        int32_t days, lastDay;
        std::optional<int32_t> today;
        int32_t marked;  // days 1..marked show the claimed mark
        int32_t offered; // the framed day, 0 for none
    };
    const Case cases[] = {
        {"a new player", 0, DbUserAttendance::NeverClaimed, Today, 0, 1},
        {"the day after day 5", 5, Today - 1, Today, 5, 6},
        {"day 5 claimed today", 5, Today, Today, 5, 0},
        {"a whole round claimed today", 28, Today, Today, 28, 0},
        {"the day after a whole round", 28, Today - 1, Today, 0, 1},
        {"a clock moved back", 3, Today + 2, Today, 3, 0},
        {"the backend's day not heard yet", 2, Today - 1, std::nullopt, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ControllerRegistry::ResetForTests(); // forgets the day heard
        DbUserAttendance::Get(0).Days.SetValue(c.days);
        DbUserAttendance::Get(0).LastDay.SetValue(c.lastDay);
        if (c.today) AttendanceController::I().SetToday(*c.today);
        Frames(2);
        for (UI_Attendance_Item* item : popup->Items()) {
            SCOPED_TRACE(item->Day());
            EXPECT_EQ(Shown(item, "ClaimedMark"), item->Day() <= c.marked);
            EXPECT_EQ(Shown(item, "TodayFrame"), item->Day() == c.offered);
        }
        const bool offered = c.offered != 0;
        EXPECT_EQ(Shown(popup, "ClaimBlock"), !offered);
        EXPECT_EQ(TextOf(popup, "ClaimText"),
                  Lang(offered ? UI_Attendance::ClaimTextId : UI_Attendance::TomorrowTextId));
        EXPECT_EQ(TextOf(popup, "ProgressText"), "Checked in " + std::to_string(c.marked) + " of 28 days");
    }
}

// Without the backend's clock there is no day to claim for, whatever the rules heard before.
TEST_F(AttendanceScreenTest, ATapWithoutTheBackendsClockClaimsNothing) {
    AttendanceController::I().SetToday(Today);
    Frames(2);
    ASSERT_FALSE(Shown(popup, "ClaimBlock"));
    HandlerTap(Named(popup->Owner(), "ClaimButton"));
    Frames(2);
    EXPECT_EQ(DbUserAttendance::Get(0).Days.Value(), 0);
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), 0);
}

} // namespace
