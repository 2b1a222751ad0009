#include <nlohmann/json.hpp>

#include "Automation/ControllerState.h"
#include "Automation/GameStateReport.h"
#include "Controller/LevelPointController.h"
#include "Controller/StatController.h"
#include "Controller/TotalStatController.h"
#include "ControllerFixture.h"

namespace {

class ControllerStateTest : public ControllerFixture {
protected:
    void TearDown() override {
        // Sections are registered globally, so they are dropped before the base class resets the
        // controllers they report on.
        GameStateReport::ClearSections();
        ControllerFixture::TearDown();
    }
};

TEST_F(ControllerStateTest, TheReportShowsTheTotalsAndTheDerivedFigures) {
    Currency().Gold.SetValue(10000);
    ASSERT_TRUE(StatController::I().BuyLevels(StatType::Attack, 4)); // level 5: attack 50, next price 150
    // Three points pay for three levels, and 3 x 5 gives the bonus rate of 15 read back at the
    // end.
    Currency().LevelPoint.SetValue(3);
    ASSERT_TRUE(LevelPointController::I().BuyLevels(StatType::GoldBonusRate, 3));

    ControllerState::Register();
    auto report = nlohmann::json::parse(GameStateReport::Build());
    const auto& state = report.at("controllers");
    EXPECT_TRUE(state.at("loaded").get<bool>());
    const auto& totals = state.at("TotalStatController");
    EXPECT_EQ(totals.at("Attack").get<int64_t>(), 50);
    EXPECT_EQ(totals.at("Hp").get<int64_t>(), TotalStatController::I().Hp());
    EXPECT_FLOAT_EQ(totals.at("AttackSpeed").get<float>(), 1.0f);
    const auto& stats = state.at("StatController");
    EXPECT_EQ(stats.at("Attack").at("Level").get<int32_t>(), 5);
    EXPECT_EQ(stats.at("Attack").at("Cost").get<int64_t>(), 150);
    EXPECT_EQ(stats.at("HpRecovery").at("Power").get<int64_t>(), 0);
    EXPECT_EQ(stats.at("Power").get<int64_t>(), StatController::I().GetPower());
    EXPECT_EQ(state.at("LevelPointController").at("GoldBonusRate").at("Value").get<int64_t>(), 15);
}

} // namespace

namespace {

TEST_F(ControllerStateTest, AMissingTableRowIsReportedInsteadOfFailingTheWholeReport) {
    // The table is cut before the test builds the JSON; the failed lookup then surfaces as loaded
    // being false, with the table named in the error text.
    DbLevelPoint::SetRecords({LevelPoint(StatType::Hp, 50)}); // no Attack row
    auto state = nlohmann::json::parse(ControllerState::Json());
    EXPECT_FALSE(state.at("loaded").get<bool>());
    EXPECT_NE(state.at("error").get<std::string>().find("LevelPoint"), std::string::npos) << state.dump();
}

} // namespace
