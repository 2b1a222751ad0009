#include "Controller/ProgressionState.h"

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

// The section helpers use these records and tables without testing them again, so the sources of a
// new section belong in this check.
bool Loaded() {
    return DbUserLevel::IsSet() && DbUserBadge::IsSet() && DbUserWeapon::IsSet() && DbUserAccessory::IsSet() &&
           DbCharacterLevel::IsLoaded() && DbStageLevel::IsLoaded();
}

Json Level() {
    const DbUserLevel& data = LevelController::Data();
    return Json{{"level", data.Level.Value()},
                {"exp", data.Exp.Value()},
                // null at the last level: there is no next level
                {"nextLevelNeedExp", LevelController::IsMaxLevel() ? Json(nullptr) : Json(LevelController::NextLevelNeedExp())},
                {"expPerNeed", LevelController::ExpPerNeed()},
                {"canLevelUp", LevelController::CanLevelUp()}};
}

Json Stage() {
    const DbUserLevel& data = LevelController::Data();
    const DbStageLevel& row = LevelController::StageMeta();
    Json stage{{"stage", data.Stage.Value()},
               {"stageType", std::string(EnumName(row.StageType))},
               {"goal", row.GoalCount},
               {"isStageClear", data.IsStageClear.Value()}};
    if (Manager::Exists()) {
        const FieldManager& field = Manager::Field();
        stage["dungeon"] = std::string(EnumName(field.CurDungeon.Value()));
        stage["dungeonStage"] = field.CurStage;
    }
    return stage;
}

Json Badges() {
    const DbUserBadge& badge = BadgeController::Data();
    return Json{{"built", badge.Stats.Count() > 0 || badge.Weapons.Count() > 0},
                {"stat", BadgeController::IsStatBadgeOn()},
                {"levelPoint", badge.LevelPoint.Value()},
                {"levelUp", badge.LevelUp.Value()},
                {"summon", badge.Summon.Value()},
                {"dungeon", badge.Dungeon.Value()},
                {"quest", BadgeController::IsQuestBadgeOn()},
                {"weapon", BadgeController::IsWeaponBadgeOn()},
                {"accessory", BadgeController::IsAccessoryBadgeOn()},
                {"skill", BadgeController::IsSkillBadgeOn()}};
}

} // namespace

std::string ProgressionState::Json() {
    if (!Loaded()) return "{}";
    try {
        ::Json state{{"power", LevelController::ComputePower()},
                     {"level", Level()},
                     {"stage", Stage()},
                     {"badges", Badges()}};
        return state.dump();
    } catch (const std::exception& e) {
        // A missing row (a stage, a level) is reported without hiding the rest of the section.
        return ::Json{{"progressionError", e.what()}}.dump();
    }
}
