#include "ProgressionFixture.h"

#include <nlohmann/json.hpp>

#include "Controller/BadgeController.h"
#include "Controller/ControllerState.h"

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
    EXPECT_EQ(state.at("power").get<int64_t>(), Level().Power.Value());
    EXPECT_GT(state.at("power").get<int64_t>(), StatController::I().GetPower() + LevelPointController::I().GetPower());
    const auto& level = state.at("level");
    EXPECT_EQ(level.at("nextLevelNeedExp").get<int64_t>(), 100);
    EXPECT_FLOAT_EQ(level.at("expPerNeed").get<float>(), 1.2f);
    EXPECT_TRUE(level.at("canLevelUp").get<bool>());
    const auto& stage = state.at("stage");
    EXPECT_EQ(stage.at("stage").get<int32_t>(), 1);
    EXPECT_EQ(stage.at("stageType").get<std::string>(), "Normal");
    EXPECT_EQ(stage.at("dungeon").get<std::string>(), "Field");
    const auto& badges = state.at("badges");
    EXPECT_TRUE(badges.at("built").get<bool>());
    EXPECT_TRUE(badges.at("levelUp").get<bool>());
    EXPECT_TRUE(badges.at("weapon").get<bool>());
    EXPECT_FALSE(badges.at("skill").get<bool>());

    Level().Level.SetValue(MaxLevel);
    ControllerRegistry::ResetForTests(); // the next level is bound at first use
    state = nlohmann::json::parse(ControllerState::Json());
    EXPECT_TRUE(state.at("level").at("nextLevelNeedExp").is_null());
    EXPECT_FLOAT_EQ(state.at("level").at("expPerNeed").get<float>(), 1.0f);
    EXPECT_FALSE(state.at("level").at("canLevelUp").get<bool>());
}

TEST_F(ProgressionStateTest, AMissingStageRowIsReportedBesideTheTotals) {
    Level().Stage.SetValue(StageCount + 5);
    auto state = nlohmann::json::parse(ControllerState::Json());
    EXPECT_TRUE(state.at("loaded").get<bool>());
    EXPECT_TRUE(state.contains("totals"));
    EXPECT_NE(state.at("progressionError").get<std::string>().find("StageLevel"), std::string::npos) << state.dump();
}

} // namespace
