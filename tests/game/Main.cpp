#include "Managers/GameSession.h"

#include "engine/App/Application.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every test plays in a session of its own, torn down after it like a run's: the engine's objects
// first (their handlers still reach the session), then everything the session made. Nothing one
// test leaves behind is seen by the next, whatever the order.
class SessionPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { _session = std::make_unique<GameSession>(); }
    void OnTestEnd(const ::testing::TestInfo&) override {
        Engine::ResetForTests();
        _session.reset();
    }

    std::unique_ptr<GameSession> _session;
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SessionPerTest);
    return RUN_ALL_TESTS();
}
