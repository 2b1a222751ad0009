#include "Data/DbUser/DbUserAttendance.h"

DbUserAttendance::DbUserAttendance(int32_t id, int32_t days, int32_t lastDay)
    : DbUserModel(id), Days(days, 0, this), LastDay(lastDay, 0, this) {}

DbUserAttendance::List DbUserAttendance::GetInitials() {
    List list;
    list.push_back(std::make_unique<DbUserAttendance>(0, 0, NeverClaimed));
    return list;
}
