#include "Controller/LevelController.h"
#include "Controller/SettingController.h"
#include "ProgressionFixture.h"

namespace {

// Switching automatic progress from the field HUD.
class AutoProgressTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        StartField();
    }
    static bool AutoProgress() { return SettingController::Data().IsAutoProgress.Value(); }
};

TEST_F(AutoProgressTest, SwitchingItOnOnAClearedFieldStageMovesOnAtOnce) {
    Level().IsStageClear.SetValue(true);
    ASSERT_FALSE(AutoProgress());
    SettingController::I().ChangeAutoProgress();
    EXPECT_TRUE(AutoProgress());
    EXPECT_EQ(Level().Stage.Value(), 2);
    EXPECT_FALSE(Level().IsStageClear.Value());

    SettingController::I().ChangeAutoProgress(); // off again: stays
    EXPECT_FALSE(AutoProgress());
    EXPECT_EQ(Level().Stage.Value(), 2);
}

TEST_F(AutoProgressTest, SwitchingItOnOnAStageNotYetClearedOnlySwitches) {
    SettingController::I().ChangeAutoProgress();
    EXPECT_TRUE(AutoProgress());
    EXPECT_EQ(Level().Stage.Value(), 1);
    EXPECT_FALSE(Level().IsStageClear.Value());
}

TEST_F(AutoProgressTest, SwitchingItOnInADungeonDoesNotMoveTheField) {
    Level().IsStageClear.SetValue(true);
    Field().CurDungeon.SetValue(Define::DungeonType::AwakeningStone);
    SettingController::I().ChangeAutoProgress();
    EXPECT_TRUE(AutoProgress());
    EXPECT_EQ(Level().Stage.Value(), 1);
    EXPECT_TRUE(Level().IsStageClear.Value());
}

} // namespace
