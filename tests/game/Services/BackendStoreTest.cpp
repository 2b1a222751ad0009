#include "game/Services/BackendFixture.h"

#include "Controller/CurrencyController.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/Utils/DbLoadChecker.h"

#include "Services/BackendFunctions.h"
#include "Services/BackendTitleData.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Routines.h"

#include <fstream>

#include <nlohmann/json.hpp>

class BackendStoreTest : public BackendTest {
public:
    // Runs one complete session that leaves the given gold stored under sequence 1. Gold does not
    // trigger a save, so the one acknowledged write comes from the explicit Save. The clock is
    // fixed, so the callers' later sessions start at a known distance from this one.
    void SaveNewPlayer(int64_t gold) {
        StartSession("2026-03-02T10:00:00Z");
        ASSERT_TRUE(Store().LoadCompleted());
        CurrencyController::I().GetReward(CurrencyType::Gold, gold);
        Store().Save();
        Pumped(10);
        ASSERT_EQ(Store().GetStatus().WritesAcknowledged, 1);
        EndSession();
    }
};

TEST_F(BackendStoreTest, ANewPlayerStartsFromInitialRecordsAndNothingIsWrittenBeforeATrigger) {
    StartSession();
    ASSERT_EQ(UI_Login::I()->CurrentState(), UI_Login::State::Ready);
    EXPECT_TRUE(Store().LoadCompleted());
    // Every table and record the start-up loads was counted, none twice.
    EXPECT_EQ(DbLoadChecker::I().Remaining(), 0);
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), 0);
    EXPECT_EQ(Store().GetStatus().WritesSent, 0);
    EXPECT_TRUE(StoredTexts().count("object Info") == 0);
    // A dia change is a save trigger.
    CurrencyController::I().GetReward(CurrencyType::Dia, 5);
    Pumped(10);
    EXPECT_EQ(Store().GetStatus().WritesAcknowledged, 1);
    auto stored = StoredTexts();
    EXPECT_EQ(nlohmann::json::parse(stored.at("object Info"))["currency"]["dia"], 5);
    EXPECT_EQ(stored.at("sequence"), "1");
}

// The first session saved sequence 1, so the save made here must be acknowledged as 2. Starting
// again at 1 would mean the stored sequence was not picked up.
TEST_F(BackendStoreTest, TheNextSessionFindsWhatWasSavedAndCarriesTheSequenceOn) {
    SaveNewPlayer(4321);
    StartSession("2026-03-02T11:00:00Z");
    ASSERT_TRUE(Store().LoadCompleted());
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), 4321);
    Store().Save();
    Pumped(10);
    EXPECT_EQ(Store().GetStatus().AcknowledgedSequence, 2);
    EXPECT_EQ(Store().GetStatus().WritesFailed, 0);
}

// Saved texts the game cannot read never crash it, leave the login screen in its error state with
// the reason, and are never written over, not even by a save asked for afterwards.
TEST_F(BackendStoreTest, MalformedStoredTextsShowTheLoadErrorAndAreNeverOverwritten) {
    struct Case {
        const char* name;
        const char* where; // "object Info" or "data KEY"
        std::function<std::string(const std::string&)> spoil;
    };
    auto infoWith = [](const char* pointer, nlohmann::json value) {
        return [pointer, value](const std::string& text) {
            auto j = nlohmann::json::parse(text);
            j[nlohmann::json::json_pointer(pointer)] = value;
            return j.dump();
        };
    };
    auto text = [](std::string value) { return [value](const std::string&) { return value; }; };
    const std::vector<Case> cases = {
        {"truncated Info", "object Info", [](const std::string& t) { return t.substr(0, t.size() / 2); }},
        {"Info not an object", "object Info", text("[1,2,3]")},
        {"Info null", "object Info", text("null")},
        {"Info a number", "object Info", text("7")},
        {"gold as text", "object Info", infoWith("/currency/gold", "lots")},
        {"gold too large for 64 bits", "object Info", infoWith("/currency/gold", 1e300)},
        {"time not a date", "object Info", infoWith("/time", "\"yesterday\"")},
        {"Info not UTF-8", "object Info", text("{\"currency\":{\"gold\":\"\xff\xfe\"}}")},
        {"weapons truncated", "data Weapons", [](const std::string& t) { return t.substr(0, t.size() / 3); }},
        {"weapon count as bool", "data Weapons", text(R"([{"id":1,"cnt":true,"aw":0,"gr":0,"have":true}])")},
        {"quests not a list", "data Quests", text("{\"id\":0}")},
        {"Time garbage", "data Time", text("\"not a time\"")},
        {"Time not UTF-8", "data Time", text("\"\xc3\x28\"")},
        {"skills huge counts", "data Skills",
         text(R"([{"id":0,"cnt":99999999999999999999,"aw":0,"gr":0,"have":true}])")},
        // Read as no mail granted, a damaged ledger would grant every claimed mail again.
        {"mail ledger not a list", "object MailGrants", text(R"({"granted":"all"})")},
        {"mail ledger truncated", "object MailGrants", [](const std::string& t) { return t.substr(0, t.size() - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        SaveNewPlayer(777);
        {
            Platform::SqliteDatabase db(DatabasePath());
            std::string where = c.where;
            bool object = where.rfind("object ", 0) == 0;
            std::string key = where.substr(where.find(' ') + 1);
            std::string original = StoredTexts().at(where);
            Platform::SqliteDatabase::Statement update(db, object ? "UPDATE entity_objects SET json = ? WHERE name = ?"
                                                                  : "UPDATE player_data SET value = ? WHERE key = ?");
            update.Bind(1, c.spoil(original)).Bind(2, key).Run();
        }
        const auto before = StoredTexts();
        StartSession("2026-03-04T10:00:00Z");
        ASSERT_NE(UI_Login::I(), nullptr);
        EXPECT_EQ(UI_Login::I()->CurrentState(), UI_Login::State::Error);
        EXPECT_FALSE(UI_Login::I()->ErrorReason().empty());
        ASSERT_NE(BackendLogin::Store(), nullptr);
        EXPECT_FALSE(Store().LoadCompleted());
        // Whatever the records hold now, it must not reach the save.
        Store().Save();
        Store().SaveAndExit();
        Engine::Routines::KillAll();
        Pumped(10);
        EXPECT_EQ(Store().GetStatus().WritesSent, 0);
        EXPECT_GE(Store().GetStatus().WritesRefusedBeforeLoad, 2);
        // A retry reads the same texts and fails the same way.
        Store().Retry();
        Pumped(10);
        EXPECT_EQ(UI_Login::I()->CurrentState(), UI_Login::State::Error);
        EndSession();
        EXPECT_EQ(StoredTexts(), before);
    }
}

// The argument is the number of failures in a row. None gives the normal period, then the delay
// doubles from the first retry: 1, 2 and 4 times for 1, 2 and 3 failures. At 50 the doubling is
// far past the limit, and the normal period is returned again.
TEST_F(BackendStoreTest, TheRetryDelayGrowsAndIsCapped) {
    EXPECT_EQ(BackendStore::RetryDelay(0), BackendStore::PeriodicSaveSeconds);
    EXPECT_EQ(BackendStore::RetryDelay(1), BackendStore::FirstRetrySeconds);
    EXPECT_EQ(BackendStore::RetryDelay(2), 2 * BackendStore::FirstRetrySeconds);
    EXPECT_EQ(BackendStore::RetryDelay(3), 4 * BackendStore::FirstRetrySeconds);
    EXPECT_EQ(BackendStore::RetryDelay(50), BackendStore::PeriodicSaveSeconds);
}

// Each trigger is a full write of its own: the stage, every change of the equipment record (a skill
// slot's SetValue notifies it twice), dia and both dungeon tickets.
TEST_F(BackendStoreTest, EverySaveTriggerWritesTheSnapshot) {
    StartSession();
    ASSERT_TRUE(Store().LoadCompleted());
    struct Case {
        const char* name;
        std::function<void()> change;
        // How many acknowledged writes the change must add.
        int writes;
    };
    // The cases run one after another in the same session and change its records directly, without
    // a controller, so it is the record's own change notice that has to start the save.
    const std::vector<Case> cases = {
        {"stage", [] { DbUserLevel::Get(0).Stage.SetValue(2); }, 1},
        {"weapon", [] { DbUserEquip::Get(0).Weapon.SetValue(1); }, 1},
        {"skill slot", [] { DbUserEquip::Get(0).Skills.SetValue(0, 1); }, 2},
        {"dia", [] { DbUserCurrency::Get(0).Dia.SetValue(3); }, 1},
        {"awakening ticket", [] { DbUserCurrency::Get(0).AwakeningDungeonTicket.SetValue(2); }, 1},
        {"skill ticket", [] { DbUserCurrency::Get(0).SkillGrowthDungeonTicket.SetValue(2); }, 1},
        {"gold is no trigger", [] { DbUserCurrency::Get(0).Gold.SetValue(9); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter runs on through the session, so each case is judged by the difference.
        int before = Store().GetStatus().WritesAcknowledged;
        c.change();
        Pumped(8);
        EXPECT_EQ(Store().GetStatus().WritesAcknowledged - before, c.writes);
    }
    EXPECT_EQ(Store().GetStatus().WritesFailed, 0);
}

// The quest rows the title publishes answer the title-data read and the cloud function; both only
// log. The sign-in attaches the function's component itself, beside the store.
TEST_F(BackendStoreTest, TitleDataAndTheQuestRewardFunctionLogWhatTheBackendAnswers) {
    Engine::Log::OpenFile(dir.string());
    StartSession();
    ASSERT_TRUE(Store().LoadCompleted());
    EXPECT_NE(Store().Owner()->GetComponent<BackendFunctions>(), nullptr);
    Engine::GameObject* holder = Engine::GameObject::Create("@Diagnostics");
    holder->AddComponent<BackendTitleData>()->ClientGetTitleData();
    Pumped(8);
    Engine::Log::CloseFile();
    std::ifstream in(dir / "log.txt");
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Quest: [{\"Cycle\":\"Daily\",\"Goal\":1800,\"Id\":0"), std::string::npos);
    EXPECT_NE(log.find("call example"), std::string::npos);
    EXPECT_NE(log.find("The GetQuestReward function took"), std::string::npos);
    EXPECT_NE(log.find("Result: {\"questId\":1,\"reward\":\"Dia\""), std::string::npos) << log;
}
