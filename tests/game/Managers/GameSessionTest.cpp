#include "Managers/GameSession.h"
#include "Controller/CurrencyController.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Utils/SessionState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes its destruction in a shared journal; the second kind looks the first up while it goes.
struct Journal {
    std::vector<std::string> Lines;
};
Journal* g_journal = nullptr;

struct First {
    ~First() { g_journal->Lines.push_back("First"); }
};
struct Second {
    Second() { SessionState::Current().Get<First>(); }
    ~Second() { g_journal->Lines.push_back("Second"); }
};
struct MadeWhileClearing {
    ~MadeWhileClearing() { g_journal->Lines.push_back("MadeWhileClearing"); }
};
struct Reaching {
    ~Reaching() {
        g_journal->Lines.push_back("Reaching");
        SessionState::Current().Get<MadeWhileClearing>();
    }
};

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override { g_journal = &journal; }
    void TearDown() override { g_journal = nullptr; }
    Journal journal;
};

TEST_F(GameSessionTest, SlotsGoNewestFirstAndSlotsMadeMeanwhileGoToo) {
    {
        GameSession session;
        SessionState::Current().Get<Reaching>();
        SessionState::Current().Get<Second>(); // makes First before itself
        EXPECT_NE(SessionState::Current().Find<First>(), nullptr);
    }
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"Second", "First", "Reaching", "MadeWhileClearing"}));
}

TEST_F(GameSessionTest, ADroppedSlotIsMadeAnewAndOthersStay) {
    GameSession session;
    First& first = session.State().Get<First>();
    session.State().Get<Second>();
    session.State().Drop<Second>();
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"Second"}));
    EXPECT_EQ(session.State().Find<Second>(), nullptr);
    EXPECT_EQ(&session.State().Get<First>(), &first);
}

// A session sees nothing of another: tables, records and controllers are its own, and the one it
// replaced is current again once it ends.
TEST_F(GameSessionTest, ASessionSeesNothingOfTheOneItReplacesAndGivesItBack) {
    DbStat attack;
    attack.Id = StatType::Attack;
    DbStat::SetRecords({attack});
    DbUserCurrency::Init(std::nullopt);
    CurrencyController* outer = &CurrencyController::I();
    SessionState* outerState = &SessionState::Current();
    {
        GameSession inner;
        EXPECT_EQ(&SessionState::Current(), &inner.State());
        EXPECT_FALSE(DbStat::IsLoaded());
        EXPECT_FALSE(DbUserCurrency::IsSet());
        DbStat::SetRecords({});
        DbUserCurrency::Init(std::nullopt);
        EXPECT_NE(&CurrencyController::I(), outer);
        inner.Reset();
        EXPECT_FALSE(DbStat::IsLoaded());
        EXPECT_EQ(&SessionState::Current(), &inner.State());
    }
    EXPECT_EQ(&SessionState::Current(), outerState);
    EXPECT_TRUE(DbStat::Have(StatType::Attack));
    EXPECT_EQ(&CurrencyController::I(), outer);
}

} // namespace
