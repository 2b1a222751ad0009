#include "Automation/ControllerState.h"

#include <exception>
#include <optional>

#include <nlohmann/json.hpp>

#include "Automation/GameStateReport.h"
#include "Automation/ProgressionState.h"
#include "Controller/AttendanceController.h"
#include "Controller/LevelPointController.h"
#include "Controller/StatController.h"
#include "Controller/TotalStatController.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbRecord/DbAttendance.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserAttendance.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserStat.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Enums/EnumTraits.h"

using Json = nlohmann::ordered_json;

namespace {

// Every record and table the controllers bind at their first use.
bool Loaded() {
    return DbUserCurrency::IsSet() && DbUserStat::IsSet() && DbUserLevelPoint::IsSet() && DbUserWeapon::IsSet() &&
           DbUserAccessory::IsSet() && DbUserSkill::IsSet() && DbUserEquip::IsSet() && DbStat::IsLoaded() &&
           DbLevelPoint::IsLoaded();
}

Json Totals() {
    TotalStatController& t = TotalStatController::I();
    return Json{{"Attack", t.Attack()},
                {"Hp", t.Hp()},
                {"CriticalProbability", t.CriticalProbability()},
                {"CriticalDamageRate", t.CriticalDamageRate()},
                {"HpRecovery", t.HpRecovery()},
                {"HpRecoveryBase", t.HpRecoveryBase()},
                {"HpRecoveryRate", t.HpRecoveryRate()},
                {"MoveSpeed", t.MoveSpeed()},
                {"AttackSpeed", t.AttackSpeed().Value()}};
}

Json GoldStats() {
    Json stats{{"Power", StatController::I().GetPower()}};
    for (StatType type : {StatType::Attack, StatType::Hp, StatType::CriticalProbability, StatType::CriticalDamageRate,
                          StatType::HpRecovery}) {
        StatLevel& s = StatController::I().Get(type);
        stats[std::string(EnumName(type))] = Json{{"Level", s.Level.Value()},
                                                  {"Value", s.Value()},
                                                  {"Cost", s.Cost()},
                                                  {"MaxLevel", s.StatMeta().GoldMaxLevel},
                                                  {"Power", s.Power() ? s.Power()->Value() : 0}};
    }
    return stats;
}

Json LevelPoints() {
    Json stats{{"Power", LevelPointController::I().GetPower()}};
    for (StatType type : {StatType::Attack, StatType::Hp, StatType::CriticalProbability, StatType::CriticalDamageRate,
                          StatType::SkillDamageRate, StatType::ExpBonusRate, StatType::GoldBonusRate}) {
        LevelPointLevel& s = LevelPointController::I().Get(type);
        stats[std::string(EnumName(type))] = Json{{"Level", s.Level.Value()},
                                                  {"Value", s.Value()},
                                                  {"MaxLevel", s.LevelPointMeta().MaxLevel},
                                                  {"Power", s.Power() ? s.Power()->Value() : 0}};
    }
    return stats;
}

// The check-in as the calendar reads it; the backend's day is null until the game has heard it.
::Json Attendance() {
    if (!DbUserAttendance::IsSet() || !DbAttendance::IsLoaded()) return nullptr;
    std::optional<int32_t> today = AttendanceController::Today();
    return ::Json{{"Today", today ? ::Json(*today) : ::Json(nullptr)},
                  {"CanClaim", AttendanceController::CanClaim()},
                  {"ClaimedDays", AttendanceController::ClaimedDays()},
                  {"NextDay", AttendanceController::NextDay()}};
}

} // namespace

std::string ControllerState::Json() {
    if (!Loaded()) return ::Json{{"loaded", false}}.dump();
    try {
        // Keyed by controller class, each with its derived values by name.
        ::Json state{{"loaded", true},
                     {"TotalStatController", Totals()},
                     {"StatController", GoldStats()},
                     {"LevelPointController", LevelPoints()},
                     {"AttendanceController", Attendance()}};
        state.update(::Json::parse(ProgressionState::Json()));
        return state.dump();
    } catch (const std::exception& e) {
        // A record or row the rules need is missing: the report says so instead of failing whole.
        return ::Json{{"loaded", false}, {"error", e.what()}}.dump();
    }
}

void ControllerState::Register() {
    GameStateReport::AddSection("controllers", [] { return ControllerState::Json(); });
}
