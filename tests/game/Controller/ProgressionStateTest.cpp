#include "ProgressionFixture.h"

#include <nlohmann/json.hpp>

#include "Automation/ControllerState.h"
#include "Controller/BadgeController.h"

namespace {

using ProgressionStateTest = ProgressionFixture;

TEST_F(ProgressionStateTest, TheStateReportShowsPowerTheNextLevelsNeedTheStageAndTheBadges) {
    StartField();
    Weapon(3).Count.SetValue(1);
    Level().Exp.SetValue(120);
    BadgeController::I();
    Weapon(4).Count.SetValue(1); // new since the badges were built

    auto state = nlohmann::json::parse(ControllerState::Json());
    ASSERT_TRUE(state.at("loaded").get<bool>()) << state.dump();
    const auto& level = state.at("LevelController");
    EXPECT_EQ(level.at("Power").get<int64_t>(), Level().Power.Value());
    // Strictly greater, because total power holds more than the stat and level-point shares; a sum
    // of just those two would fail here.
    EXPECT_GT(level.at("Power").get<int64_t>(), StatController::I().GetPower() + LevelPointController::I().GetPower());
    EXPECT_EQ(level.at("NextLevelNeedExp").get<int64_t>(), 100);
    // 120 Exp against a need of 100 gives 1.2: the ratio is not cut off at 1.
    EXPECT_FLOAT_EQ(level.at("ExpPerNeed").get<float>(), 1.2f);
    EXPECT_TRUE(level.at("CanLevelUp").get<bool>());
    EXPECT_EQ(level.at("Stage").get<int32_t>(), 1);
    EXPECT_EQ(level.at("StageType").get<std::string>(), "Normal");
    EXPECT_EQ(state.at("FieldManager").at("CurDungeon").get<std::string>(), "Field");
    const auto& badges = state.at("BadgeController");
    EXPECT_TRUE(badges.at("Built").get<bool>());
    EXPECT_TRUE(badges.at("LevelUp").get<bool>());
    EXPECT_TRUE(badges.at("Weapon").get<bool>());
    EXPECT_FALSE(badges.at("Skill").get<bool>());

    // With no next level the need becomes null instead of a number, and the ratio reads 1 although
    // Exp still stands at 120.
    Level().Level.SetValue(MaxLevel);
    ControllerRegistry::ResetForTests(); // the next level is bound at first use
    state = nlohmann::json::parse(ControllerState::Json());
    EXPECT_TRUE(state.at("LevelController").at("NextLevelNeedExp").is_null());
    EXPECT_FLOAT_EQ(state.at("LevelController").at("ExpPerNeed").get<float>(), 1.0f);
    EXPECT_FALSE(state.at("LevelController").at("CanLevelUp").get<bool>());
}

TEST_F(ProgressionStateTest, AMissingStageRowIsReportedBesideTheTotals) {
    Level().Stage.SetValue(StageCount + 5);
    auto state = nlohmann::json::parse(ControllerState::Json());
    EXPECT_TRUE(state.at("loaded").get<bool>());
    EXPECT_TRUE(state.contains("TotalStatController"));
    // The text is searched for the table's name, so its wording may change as long as it still
    // says StageLevel.
    EXPECT_NE(state.at("progressionError").get<std::string>().find("StageLevel"), std::string::npos) << state.dump();
}

} // namespace
