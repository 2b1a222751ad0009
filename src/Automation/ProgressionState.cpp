#include "Automation/ProgressionState.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "Controller/BadgeController.h"
#include "Controller/LevelController.h"
#include "Data/DbCharacter/DbCharacterLevel.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Enums/EnumTraits.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"

using Json = nlohmann::ordered_json;

namespace {

bool Loaded() {
    return DbUserLevel::IsSet() && DbUserBadge::IsSet() && DbUserWeapon::IsSet() && DbUserAccessory::IsSet() &&
           DbCharacterLevel::IsLoaded() && DbStageLevel::IsLoaded();
}

Json Level() {
    const DbUserLevel& data = LevelController::Data();
    const DbStageLevel& row = LevelController::StageMeta();
    return Json{
        {"Power", LevelController::ComputePower()},
        {"Level", data.Level.Value()},
        {"Exp", data.Exp.Value()},
        // null at the last level: there is no next level
        {"NextLevelNeedExp", LevelController::IsMaxLevel() ? Json(nullptr) : Json(LevelController::NextLevelNeedExp())},
        {"ExpPerNeed", LevelController::ExpPerNeed()},
        {"CanLevelUp", LevelController::CanLevelUp()},
        {"Stage", data.Stage.Value()},
        {"StageType", std::string(EnumName(row.StageType))},
        {"GoalCount", row.GoalCount},
        {"IsStageClear", data.IsStageClear.Value()}};
}

Json Field() {
    const FieldManager& field = Manager::Field();
    return Json{{"CurDungeon", std::string(EnumName(field.CurDungeon.Value()))}, {"CurStage", field.CurStage}};
}

Json Badges() {
    const DbUserBadge& badge = BadgeController::Data();
    return Json{{"Built", badge.Stats.Count() > 0 || badge.Weapons.Count() > 0},
                {"Stat", BadgeController::IsStatBadgeOn()},
                {"LevelPoint", badge.LevelPoint.Value()},
                {"LevelUp", badge.LevelUp.Value()},
                {"Summon", badge.Summon.Value()},
                {"Dungeon", badge.Dungeon.Value()},
                {"Quest", BadgeController::IsQuestBadgeOn()},
                {"Weapon", BadgeController::IsWeaponBadgeOn()},
                {"Accessory", BadgeController::IsAccessoryBadgeOn()},
                {"Skill", BadgeController::IsSkillBadgeOn()}};
}

} // namespace

std::string ProgressionState::Json() {
    if (!Loaded()) return "{}";
    try {
        ::Json state{{"LevelController", Level()}, {"BadgeController", Badges()}};
        // The field's dungeon state, once the root is there.
        if (Manager::Exists()) state["FieldManager"] = Field();
        return state.dump();
    } catch (const std::exception& e) {
        // A missing row (a stage, a level) is reported without hiding the rest of the section.
        return ::Json{{"progressionError", e.what()}}.dump();
    }
}
