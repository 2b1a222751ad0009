#pragma once

#include "UIBases/UI_Base.h"

#include <cstdint>

class DbAttendance;

// One day of the check-in calendar: its number, reward and count, a gold frame while it is the
// day to claim, and the claimed mark. The calendar sets its state; the cell keeps no rules.
class UI_Attendance_Item : public UI_Base {
public:
    UI_BINDING(Objects, TodayFrame, Highlight, ClaimedMark);
    UI_BINDING(Texts, DayText, CountText);

    static constexpr int32_t DayTextId = 26501; // "Day {0}"

    void Init() override;
    void SetInfo(const DbAttendance& row);
    void SetState(bool claimed, bool today);

    int32_t Day() const { return _day; }
    bool Claimed() const { return _claimed; }
    bool IsToday() const { return _today; }

private:
    void Show();

    int32_t _day = 0;
    bool _claimed = false;
    bool _today = false;
};
