#include <nlohmann/json.hpp>

#include "Automation/GameStateReport.h"
#include "ControllerFixture.h"
#include "Controller/ControllerState.h"
#include "Controller/LevelPointController.h"
#include "Controller/StatController.h"
#include "Controller/TotalStatController.h"

namespace {

class ControllerStateTest : public ControllerFixture {
protected:
    void TearDown() override {
        GameStateReport::ClearSections();
        ControllerFixture::TearDown();
    }
};

TEST_F(ControllerStateTest, TheReportShowsTheTotalsAndTheDerivedFigures) {
    Currency().Gold.SetValue(10000);
    ASSERT_TRUE(StatController::I().BuyLevels(StatType::Attack, 4)); // level 5: attack 50, next price 150
    Currency().LevelPoint.SetValue(3);
    ASSERT_TRUE(LevelPointController::I().BuyLevels(StatType::GoldBonusRate, 3));

    ControllerState::Register();
    auto report = nlohmann::json::parse(GameStateReport::Build());
    const auto& state = report.at("controllers");
    EXPECT_TRUE(state.at("loaded").get<bool>());
    EXPECT_EQ(state.at("totals").at("attack").get<int64_t>(), 50);
    EXPECT_EQ(state.at("totals").at("hp").get<int64_t>(), TotalStatController::I().Hp());
    EXPECT_FLOAT_EQ(state.at("totals").at("attackSpeed").get<float>(), 1.0f);
    EXPECT_EQ(state.at("stats").at("Attack").at("level").get<int32_t>(), 5);
    EXPECT_EQ(state.at("stats").at("Attack").at("cost").get<int64_t>(), 150);
    EXPECT_EQ(state.at("stats").at("HpRecovery").at("power").get<int64_t>(), 0);
    EXPECT_EQ(state.at("levelPoints").at("GoldBonusRate").at("value").get<int64_t>(), 15);
    EXPECT_EQ(state.at("statPower").get<int64_t>(), StatController::I().GetPower());
}

} // namespace

namespace {

TEST_F(ControllerStateTest, AMissingTableRowIsReportedInsteadOfFailingTheWholeReport) {
    DbLevelPoint::SetRecords({LevelPoint(StatType::Hp, 50)}); // no Attack row
    auto state = nlohmann::json::parse(ControllerState::Json());
    EXPECT_FALSE(state.at("loaded").get<bool>());
    EXPECT_NE(state.at("error").get<std::string>().find("LevelPoint"), std::string::npos) << state.dump();
}

} // namespace
