#pragma once

#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserAttendance.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserPlay.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserStat.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Utils/DbTableList.h"

// The player's record tables, each filled once per sign-in before the login screen offers to
// start: the settings, the saved "Info" and item lists, and the session's badges and play; the
// check-in, saved in "Info" too, comes last.
using PlayerRecordList =
    DbTableList<DbUserSetting, DbUserCurrency, DbUserEquip, DbUserLevel, DbUserLevelPoint, DbUserStat, DbUserWeapon,
                DbUserAccessory, DbUserSkill, DbUserQuest, DbUserBadge, DbUserPlay, DbUserAttendance>;
