#include "game/Services/BackendFixture.h"

#include "Controller/CurrencyController.h"

#include "engine/App/Application.h"

// A write that fails (here: the database locked by another connection for longer than the backend
// waits) is reported, does not quit the game, and does not stop periodic saving: the periodic
// routine comes back after a short, growing delay, and one good write puts it back to 300 s.
TEST_F(BackendTest, AFailedWriteKeepsThePeriodicSaveGoingWithABoundedBackOff) {
    StartSession();
    ASSERT_TRUE(Store().LoadCompleted());
    {
        Platform::SqliteDatabase other(DatabasePath());
        other.Exec("BEGIN IMMEDIATE");
        Store().SaveAndExit();
        Pumped(6);
        EXPECT_EQ(Store().GetStatus().WritesFailed, 1);
        EXPECT_FALSE(Store().GetStatus().LastWriteError.empty());
        EXPECT_FALSE(Engine::Application::QuitRequested()) << "the game quit without its save";
        EXPECT_EQ(Store().GetStatus().NextPeriodicSeconds, BackendStore::FirstRetrySeconds);
        // The periodic retry fails too: the next delay doubles.
        Pumped(static_cast<int>(BackendStore::FirstRetrySeconds * 60) + 8);
        EXPECT_EQ(Store().GetStatus().WritesFailed, 2);
        EXPECT_EQ(Store().GetStatus().NextPeriodicSeconds, 2 * BackendStore::FirstRetrySeconds);
        other.Exec("ROLLBACK");
    }
    Pumped(static_cast<int>(2 * BackendStore::FirstRetrySeconds * 60) + 8);
    EXPECT_EQ(Store().GetStatus().WritesAcknowledged, 1);
    EXPECT_EQ(Store().GetStatus().NextPeriodicSeconds, BackendStore::PeriodicSaveSeconds);
    EXPECT_EQ(StoredTexts().at("sequence"), std::to_string(Store().GetStatus().AcknowledgedSequence));
}

// Several writes in flight land in the order they were taken; each carries a newer sequence.
TEST_F(BackendTest, WritesInFlightLandInOrderWithRisingSequences) {
    StartSession();
    ASSERT_TRUE(Store().LoadCompleted());
    CurrencyController::I().GetReward(CurrencyType::Dia, 1);
    CurrencyController::I().GetReward(CurrencyType::Dia, 1);
    Store().Save();
    Pumped(8);
    EXPECT_EQ(Store().GetStatus().WritesSent, 3);
    EXPECT_EQ(Store().GetStatus().WritesAcknowledged, 3);
    EXPECT_EQ(Store().GetStatus().WritesFailed, 0);
    EXPECT_EQ(StoredTexts().at("sequence"), "3");
}
