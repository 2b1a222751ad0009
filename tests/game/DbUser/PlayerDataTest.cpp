#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Data/DbUser/DbUserAttendance.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Stores/Have.h"
#include "Data/Stores/Info.h"
#include "Data/Utils/DbLoadChecker.h"
#include "PlayerTablesFixture.h"

using nlohmann::json;

namespace {

SaveTime Day(unsigned d) {
    using namespace std::chrono;
    return SaveTime::FromUtc(sys_days{2024y / March / day{d}} + 12h);
}

} // namespace

class PlayerDataTest : public PlayerTablesFixture {};

TEST_F(PlayerDataTest, NewPlayerSetsEveryRecordAndReportsEachLoad) {
    Engine::Prefs::Close();
    DbUserSetting::Set();
    int32_t before = DbLoadChecker::I().Remaining();
    PlayerData::LoadNewPlayer();
    // Twelve record tables and the language table.
    EXPECT_EQ(DbLoadChecker::I().Remaining(), before - 13);
    EXPECT_TRUE(PlayerData::IsLoadComplete());
    EXPECT_EQ(DbLanguage::FileName(), std::string(EnumName(DbUserSetting::Get(0).Language.Value())));
    EXPECT_EQ(DbLanguage::Get(1).Value, DbLanguage::FileName());

    json records = json::parse(PlayerData::RecordsJson());
    for (const char* name : {"DbUserSetting", "DbUserCurrency", "DbUserEquip", "DbUserLevel", "DbUserLevelPoint",
                             "DbUserStat", "DbUserBadge", "DbUserPlay", "DbUserWeapon", "DbUserAccessory",
                             "DbUserSkill", "DbUserQuest", "DbUserAttendance"})
        EXPECT_TRUE(records.contains(name)) << name;
    EXPECT_EQ(records["DbUserCurrency"][0]["AwakeningDungeonTicket"], 3);
    EXPECT_EQ(records["DbUserEquip"][0]["Skills"], json::array({-1, -1, -1, -1}));
    EXPECT_EQ(records["DbUserWeapon"].size(), 3u);
    EXPECT_EQ(records["DbUserWeapon"][1]["Id"], 2);
    EXPECT_EQ(records["DbUserQuest"][0]["ToDo"], "AdWatch");
    EXPECT_EQ(records["DbUserPlay"][0]["CheckKillCount"], true);
    EXPECT_EQ(records["DbUserSetting"][0]["IsAutoProgress"], true);
    EXPECT_EQ(records["DbUserAttendance"][0]["Days"], 0);
    EXPECT_EQ(records["DbUserAttendance"][0]["LastDay"], DbUserAttendance::NeverClaimed);
}

TEST_F(PlayerDataTest, RecordsJsonShowsPurchaseCounters) {
    PlayerData::LoadNewPlayer();
    DbUserCurrency::Get(0).Buy.Value().push_back(
        std::make_unique<DbField<std::shared_ptr<Buying>>>(std::make_shared<Buying>(AppDaily, 2)));
    json records = json::parse(PlayerData::RecordsJson());
    EXPECT_EQ(records["DbUserCurrency"][0]["Buy"], json::array({{{"ItemId", AppDaily}, {"BuyCnt", 2}}}));
}

// A half that does not read sets none of its records, says which key failed, and keeps the load
// incomplete so that no save replaces what is stored.
TEST_F(PlayerDataTest, FailedHalfChangesNoRecordAndBlocksSaving) {
    PlayerData::LoadNewPlayer();
    PlayerData::ResetLoadState();
    // Addresses are kept rather than values: the same address afterwards shows that the failed
    // load did not replace the record object.
    DbUserCurrency* currencyBefore = &DbUserCurrency::Get(0);
    DbUserWeapon* weaponBefore = &DbUserWeapon::Get(1);
    int32_t remaining = DbLoadChecker::I().Remaining();

    json info = json::parse(Stores::Info().ToJson());
    info["time"] = Day(9).ToJsonText();
    info["stat"]["hpLevel"] = "x"; // the last member read: everything before it was fine
    EXPECT_FALSE(PlayerData::LoadInfo(info.dump(), Day(10)));

    // The weapon list itself is valid. The two failures come first from the unquoted time, then
    // from the missing Skills key once the time is mended.
    json weapons = json::array({{{"id", 1}, {"cnt", 1}, {"aw", 0}, {"gr", 0}, {"have", true}}});
    std::map<std::string, std::string> data = {{"Weapons", weapons.dump()},
                                               {"Accessories", "[]"},
                                               {"Skills", "[]"},
                                               {"Quests", "[]"},
                                               {"Time", "2024-03-09T12:00:00Z"}}; // not quoted
    EXPECT_FALSE(PlayerData::LoadHave(data, Day(10)));
    data.erase("Skills");
    data["Time"] = Day(9).ToJsonText();
    EXPECT_FALSE(PlayerData::LoadHave(data, Day(10)));

    EXPECT_EQ(&DbUserCurrency::Get(0), currencyBefore);
    EXPECT_EQ(&DbUserWeapon::Get(1), weaponBefore);
    EXPECT_EQ(DbLoadChecker::I().Remaining(), remaining);
    EXPECT_FALSE(PlayerData::IsLoadComplete());
    std::string log = LogText();
    EXPECT_NE(log.find("Info.stat.hpLevel: expected a 32-bit integer"), std::string::npos) << log;
    EXPECT_NE(log.find("Time: expected a date-time in JSON quotes"), std::string::npos) << log;
    EXPECT_NE(log.find("Skills: missing from the saved data"), std::string::npos) << log;

    // With the list half mended, that half loads; the other still blocks saving.
    data["Skills"] = "[]";
    EXPECT_TRUE(PlayerData::LoadHave(data, Day(10)));
    // The count was 0 in the new player's record, so 1 can only come from the saved list.
    EXPECT_EQ(DbUserWeapon::Get(1).Count.Value(), 1);
    EXPECT_FALSE(PlayerData::IsLoadComplete());
}

// Only a missing "Info" is a new player; a stored null is a save that does not read, and the
// records stay as they were instead of being reset (and saved over the player).
TEST_F(PlayerDataTest, NullInfoIsALoadErrorNotANewPlayer) {
    PlayerData::LoadNewPlayer();
    DbUserCurrency::Get(0).Gold.SetValue(500);
    EXPECT_FALSE(PlayerData::LoadInfo("null", Day(9)));
    EXPECT_NE(PlayerData::LastError().find("Info: expected an object, got null"), std::string::npos)
        << PlayerData::LastError();
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), 500);
}

TEST_F(PlayerDataTest, InfoWithoutListsGivesSavedCurrenciesAndInitialItems) {
    PlayerData::LoadNewPlayer();
    DbUserCurrency::Get(0).Gold.SetValue(500);
    DbUserWeapon::Get(1).Count.SetValue(9);
    // The snapshot is built from the live records, so it carries the 500 gold set above.
    std::string info = Stores::Info::Get(Day(9).ToJsonText()).ToJson();

    ASSERT_TRUE(PlayerData::LoadInfo(info, Day(9)));
    // An empty map means nothing was saved and gives initial lists, so the count falls from 9 to
    // 0. A map that lacks just one key is refused, as the test of the failed half shows.
    ASSERT_TRUE(PlayerData::LoadHave({}, Day(9)));
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), 500);
    EXPECT_EQ(DbUserWeapon::Get(1).Count.Value(), 0);
}

// The check-in is saved in "Info": it comes back as saved, a save from before it existed starts the
// calendar at day 1 and keeps everything else, and a member that does not read is named.
TEST_F(PlayerDataTest, TheCheckInLoadsAsSavedAndAnOlderSaveStartsTheCalendar) {
    PlayerData::LoadNewPlayer();
    DbUserCurrency::Get(0).Gold.SetValue(500);
    DbUserAttendance::Get(0).Days.SetValue(12);
    DbUserAttendance::Get(0).LastDay.SetValue(19791);
    json info = json::parse(Stores::Info::Get(Day(9).ToJsonText()).ToJson());
    EXPECT_EQ(info["attend"], (json{{"days", 12}, {"lastDay", 19791}}));

    ASSERT_TRUE(PlayerData::LoadInfo(info.dump(), Day(10)));
    EXPECT_EQ(DbUserAttendance::Get(0).Days.Value(), 12);
    EXPECT_EQ(DbUserAttendance::Get(0).LastDay.Value(), 19791);

    json older = info;
    older.erase("attend");
    ASSERT_TRUE(PlayerData::LoadInfo(older.dump(), Day(10)));
    EXPECT_EQ(DbUserAttendance::Get(0).Days.Value(), 0);
    EXPECT_EQ(DbUserAttendance::Get(0).LastDay.Value(), DbUserAttendance::NeverClaimed);
    EXPECT_EQ(DbUserCurrency::Get(0).Gold.Value(), 500);

    json bad = info;
    bad["attend"]["lastDay"] = "yesterday";
    EXPECT_FALSE(PlayerData::LoadInfo(bad.dump(), Day(10)));
    EXPECT_NE(PlayerData::LastError().find("Info.attend.lastDay: expected a 32-bit integer"), std::string::npos)
        << PlayerData::LastError();
    bad["attend"] = json{{"days", 3}}; // once there, both members are needed
    EXPECT_FALSE(PlayerData::LoadInfo(bad.dump(), Day(10)));
    EXPECT_NE(PlayerData::LastError().find("\"lastDay\" is missing"), std::string::npos) << PlayerData::LastError();
}
