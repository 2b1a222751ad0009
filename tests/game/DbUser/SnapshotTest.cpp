#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserStat.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Stores/Have.h"
#include "Data/Stores/Info.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Stores/SaveTime.h"
#include "Data/Stores/SnapshotError.h"
#include "PlayerTablesFixture.h"
#include "engine/System/BadInputError.h"
#include "engine/System/JsonText.h"

using namespace std::chrono;
using nlohmann::json;

namespace {

// Noon is the default hour, for cases where just the date matters.
SaveTime At(int y, unsigned m, unsigned d, int hour = 12) {
    return SaveTime::FromUtc(sys_days{year{y} / month{m} / day{d}} + hours{hour});
}

// Gives all three fixture quests the same count and reward flag, so that any difference after
// conversion comes from their cycles. 15 is the number under which AdWatch, the daily quest's goal
// type, is saved.
std::string QuestsText(int32_t cnt, bool rewarded) {
    json list = json::array();
    for (int32_t id : {0, 1, 2}) {
        list.push_back({{"id", id}, {"cnt", cnt}, {"isRewarded", rewarded}, {"toDo", id == 0 ? 15 : id == 1 ? 1 : 2}});
    }
    return list.dump();
}

} // namespace

TEST(SaveTime, WritesIsoTextInJsonQuotes) {
    auto moment = sys_days{2024y / March / 9} + 22h + 5min + 30s + 123ms;
    SaveTime t = SaveTime::FromUtc(time_point_cast<system_clock::duration>(moment));
    EXPECT_EQ(t.ToJsonText(), "\"2024-03-09T22:05:30.123Z\"");
    EXPECT_EQ(SaveTime::FromJsonText(t.ToJsonText()), t);
    // Midnight still writes hours, minutes and seconds as zeros; the fraction alone is left out.
    EXPECT_EQ(At(2024, 1, 2, 0).ToJsonText(), "\"2024-01-02T00:00:00Z\"") << "no fraction when it is zero";
    // 1234567 ns times 100 is 0.1234567 s, which needs all seven digits of the fraction. It is a
    // whole number of 100 ns steps, so the cast loses nothing on a clock that ticks that finely.
    auto fine = sys_days{2024y / March / 9} + 1s + 1234567ns * 100;
    EXPECT_EQ(SaveTime::FromUtc(time_point_cast<system_clock::duration>(fine)).ToIso(), "2024-03-09T00:00:01.1234567Z");
}

TEST(SaveTime, ReadsTheCalendarDateAsWritten) {
    struct Case {
        const char* text;
        int y;
        unsigned m, d;
        int32_t dayOfYear, weekday;
    };
    // Weekdays run from Monday as 1 to Sunday as 7, and days of the year start at 1. 9 March 2024
    // is 31 + 29 + 9 = 69, and 31 December is 366 in leap year 2024 but 365 in 2023.
    const Case cases[] = {
        {"\"2024-12-31T23:30:00+08:00\"", 2024, 12, 31, 366, 2}, // no shift to UTC
        {"\"2024-01-01T00:10:00-05:00\"", 2024, 1, 1, 1, 1},
        {"\"2023-12-31T10:00:00.5\"", 2023, 12, 31, 365, 7}, // no zone given
        {"\"2024-03-09T22:05:30.1234567Z\"", 2024, 3, 9, 69, 6},
    };
    for (const auto& c : cases) {
        SaveTime t = SaveTime::FromJsonText(c.text);
        EXPECT_EQ(t.Date(), year_month_day(year{c.y} / month{c.m} / day{c.d})) << c.text;
        EXPECT_EQ(t.DayOfYear(), c.dayOfYear) << c.text;
        EXPECT_EQ(t.Weekday(), c.weekday) << c.text;
        // The offset, the number of fraction digits and even a missing zone must survive, so a
        // loaded time can be saved again without changing its text.
        EXPECT_EQ(t.ToJsonText(), c.text) << "written back as it was read";
    }
}

TEST(SaveTime, RefusesTextsThatAreNotAQuotedDateTime) {
    // The cases cover a day that does not exist, a space in place of the T, hour 24, a dot without
    // digits, a zone given by name, JSON that is not a string, numbers out of range, and brackets
    // nested deeply and never closed.
    const char* cases[] = {
        "2024-03-09T22:05:30Z", // the bare text: not the JSON text of a date-time
        "\"2024-02-30T00:00:00Z\"",
        "\"2024-03-09 22:05:30Z\"",
        "\"2024-03-09T24:00:00Z\"",
        "\"2024-03-09T22:05:30.Z\"",
        "\"2024-03-09T22:05:30 UTC\"",
        "\"\"",
        "12",
        "",
        "1e999", // beyond the JSON library's numbers
        "-1e999",
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
        "[[[[[[[["
        "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
        "[[[[[[[[",
    };
    for (const char* text : cases) {
        try {
            // The second argument is the key that the error must carry and put at the start of its
            // message. Any other exception type would escape the catch and fail the test, so
            // errors of the JSON library have to be turned into SnapshotError.
            SaveTime::FromJsonText(text, "Time");
            ADD_FAILURE() << "accepted " << text;
        } catch (const SnapshotError& e) {
            EXPECT_EQ(e.Key(), "Time");
            EXPECT_TRUE(std::string(e.what()).starts_with("Time: ")) << e.what();
        }
    }
}

// The day difference counts calendar dates and ignores the hours: 01:00 to 23:00 on one day is 0.
// Weeks begin on Monday, so Saturday 9 to Monday 11 March is 2 days and a new week, while Monday
// to Tuesday is 1 day in the same week.
TEST(SaveTime, DayDifferenceAndNewWeek) {
    struct Case {
        const char* name;
        SaveTime saved, now;
        int32_t dayDiff;
        bool newWeek;
    };
    // Several cases cross a year's end, where comparing days of the year would go wrong: from 31
    // December to 1 January the number drops from 366 to 1, yet one day has passed. The save dated
    // after now gives -1 and is expected to report a new week. 28 February to 1 March 2024 is 2
    // days because the 29th lies between.
    const Case cases[] = {
        {"same day", At(2024, 3, 9, 1), At(2024, 3, 9, 23), 0, false},
        {"Saturday to Monday", At(2024, 3, 9), At(2024, 3, 11), 2, true},
        {"Monday to Tuesday", At(2024, 3, 11), At(2024, 3, 12), 1, false},
        {"Monday to the Monday after", At(2024, 3, 11), At(2024, 3, 18), 7, true},
        {"Tuesday 31 December to Wednesday 1 January", At(2024, 12, 31), At(2025, 1, 1), 1, false},
        {"Sunday 31 December to Monday 1 January", At(2023, 12, 31), At(2024, 1, 1), 1, true},
        {"the same date a year later", At(2024, 3, 9), At(2025, 3, 9), 365, true},
        {"20 December to 5 January", At(2024, 12, 20), At(2025, 1, 5), 16, true},
        {"a save dated after now", At(2024, 3, 12), At(2024, 3, 11), -1, true},
        {"28 February to 1 March of a leap year", At(2024, 2, 28), At(2024, 3, 1), 2, false},
    };
    for (const auto& c : cases) {
        // The later moment comes first in both calls; swapping the arguments would flip the sign.
        EXPECT_EQ(SaveTime::DayDiff(c.now, c.saved), c.dayDiff) << c.name;
        EXPECT_EQ(SaveTime::IsNewWeek(c.now, c.saved), c.newWeek) << c.name;
    }
}

class SnapshotTest : public PlayerTablesFixture {};

TEST_F(SnapshotTest, RenewalOnLoad) {
    struct Case {
        const char* name;
        SaveTime saved, now;
        int64_t ticketsSaved;
        int64_t ticketsLoaded;
        std::vector<Buying> buyLoaded;
        bool dailyReset, weeklyReset;
    };
    // Saved counters: two daily items (one per shop), a one-time item, an unlimited item, and an
    // item that is in neither shop.
    const std::vector<Buying> saved = {{AppDaily, 2}, {AppOnce, 1}, {GameDaily, 3}, {GameInfinite, 4}, {999, 5}};
    const std::vector<Buying> renewed = {{AppDaily, 0}, {AppOnce, 1}, {GameDaily, 0}, {GameInfinite, 4}};
    const Case cases[] = {
        {"same day", At(2024, 3, 9, 1), At(2024, 3, 9, 20), 1, 1, saved, false, false},
        {"Saturday to Monday", At(2024, 3, 9), At(2024, 3, 11), 1, 7, renewed, true, true},
        {"Saturday to Monday, capped", At(2024, 3, 9), At(2024, 3, 11), 5, 10, renewed, true, true},
        {"one week later", At(2024, 3, 11), At(2024, 3, 18), 0, 10, renewed, true, true},
        {"Tuesday to Wednesday", At(2024, 3, 12), At(2024, 3, 13), 2, 5, renewed, true, false},
        {"31 December to 1 January", At(2024, 12, 31), At(2025, 1, 1), 1, 4, renewed, true, false},
        {"Sunday 31 December to Monday", At(2023, 12, 31), At(2024, 1, 1), 1, 4, renewed, true, true},
        {"a year later", At(2024, 3, 9), At(2025, 3, 9), 1, 10, renewed, true, true},
        {"twelve tickets, a day later", At(2024, 3, 12), At(2024, 3, 13), 12, 10, renewed, true, false},
        {"twelve tickets, same day", At(2024, 3, 12, 1), At(2024, 3, 12, 2), 12, 12, saved, false, false},
        // Counts at the edges of a 64-bit save renew without overflow.
        {"largest count, a year later", At(2024, 3, 9), At(2025, 3, 8), INT64_MAX, 10, renewed, true, true},
        {"smallest count, a day later", At(2024, 3, 12), At(2024, 3, 13), INT64_MIN, INT64_MIN + 3, renewed, true,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stores::Info info;
        info.currency.awakeningDT = c.ticketsSaved;
        info.currency.skillGDT = c.ticketsSaved;
        info.currency.buy = saved;
        info.time = c.saved.ToJsonText();
        Stores::Info read = Stores::Info::FromJson(info.ToJson());
        int32_t dayDiff = SaveTime::DayDiff(c.now, SaveTime::FromJsonText(read.time));

        auto currency = read.ConvertToCurrency(dayDiff);
        ASSERT_EQ(currency.size(), 1u);
        EXPECT_EQ(currency[0]->Id(), 0);
        EXPECT_EQ(currency[0]->AwakeningDungeonTicket.Value(), c.ticketsLoaded);
        EXPECT_EQ(currency[0]->SkillGrowthDungeonTicket.Value(), c.ticketsLoaded);
        std::vector<Buying> buy;
        for (const auto& b : currency[0]->Buy.ToList()) buy.push_back(*b);
        EXPECT_EQ(buy, c.buyLoaded);

        Stores::Have have = Stores::Have::FromJson("[]", "[]", "[]", QuestsText(5, true));
        auto quests = have.ConvertToQuest(dayDiff, SaveTime::IsNewWeek(c.now, c.saved));
        ASSERT_EQ(quests.size(), 3u);
        EXPECT_EQ(quests[DailyQuest]->Count.Value(), c.dailyReset ? 0 : 5);
        EXPECT_EQ(quests[DailyQuest]->IsRewarded.Value(), !c.dailyReset);
        EXPECT_EQ(quests[WeeklyQuest]->Count.Value(), c.weeklyReset ? 0 : 5);
        EXPECT_EQ(quests[WeeklyQuest]->IsRewarded.Value(), !c.weeklyReset);
        EXPECT_EQ(quests[RepeatQuest]->Count.Value(), 5) << "repeat quests never reset";
        EXPECT_TRUE(quests[RepeatQuest]->IsRewarded.Value());
    }
}

TEST_F(SnapshotTest, QuestKeepsTheSavedToDo) {
    json list = json::array({{{"id", DailyQuest}, {"cnt", 1}, {"isRewarded", false}, {"toDo", 14}}});
    // Day difference 1 and a new week make both the daily and the weekly quest renew, and still
    // the saved goal type 14 is kept although the table row says AdWatch.
    auto quests = Stores::Have::FromJson("[]", "[]", "[]", list.dump()).ConvertToQuest(1, true);
    EXPECT_EQ(quests[0]->ToDo.Value(), QuestType::SkillUse);
    EXPECT_EQ(quests[1]->ToDo.Value(), QuestType::MonsterKillCount) << "a quest not saved takes the row's";
}

TEST_F(SnapshotTest, JsonMemberNamesAsSaved) {
    PlayerData::LoadNewPlayer();
    DbUserCurrency::Get(0).Buy.Value().push_back(
        std::make_unique<DbField<std::shared_ptr<Buying>>>(std::make_shared<Buying>(AppDaily, 1)));
    // Parsed keeping the written member order.
    auto info = nlohmann::ordered_json::parse(Stores::Info::Get(At(2024, 3, 9).ToJsonText()).ToJson());
    auto keys = [](const nlohmann::ordered_json& o) {
        std::vector<std::string> k;
        for (auto it = o.begin(); it != o.end(); ++it) k.push_back(it.key());
        return k;
    };
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keys(info), (Keys{"currency", "equip", "level", "levelPoint", "stat", "time", "attend"}));
    EXPECT_EQ(keys(info["attend"]), (Keys{"days", "lastDay"}));
    EXPECT_EQ(keys(info["currency"]), (Keys{"gold", "dia", "weaponGS", "accGS", "skillGS", "awakeningS", "levelPoint",
                                            "awakeningDT", "skillGDT", "buy"}));
    EXPECT_EQ(keys(info["currency"]["buy"][0]), (Keys{"ItemId", "BuyCnt"}));
    EXPECT_EQ(keys(info["equip"]), (Keys{"weapon", "accessory", "skills"}));
    EXPECT_EQ(keys(info["level"]), (Keys{"level", "exp", "stage", "isStageClear", "awakeningStoneDungeonStage",
                                         "skillGrowthStoneDungeonStage"}));
    EXPECT_EQ(keys(info["levelPoint"]),
              (Keys{"attackLevel", "hpLevel", "cpLevel", "cdrLevel", "sdLevel", "ebrLevel", "gbrLevel"}));
    EXPECT_EQ(keys(info["stat"]), (Keys{"attackLevel", "hpLevel", "cpLevel", "cdrLevel", "hprLevel"}));
    // The time member holds the JSON text of the time: its content starts and ends with a quote.
    EXPECT_EQ(info["time"], "\"2024-03-09T12:00:00Z\"");
    EXPECT_EQ(info["equip"]["skills"], json::array({-1, -1, -1, -1}));

    auto weapons = nlohmann::ordered_json::parse(Stores::Have::GetWeapon());
    ASSERT_EQ(weapons.size(), 3u);
    EXPECT_EQ(keys(weapons[0]), (Keys{"id", "cnt", "aw", "gr", "have"}));
    EXPECT_EQ(keys(nlohmann::ordered_json::parse(Stores::Have::GetQuest())[0]),
              (Keys{"id", "cnt", "isRewarded", "toDo"}));
    EXPECT_EQ(json::parse(Stores::Have::GetQuest())[0]["toDo"], 15) << "the QuestType by number";
}

// The stored format, byte for byte: saves written before the member tables still read, and new
// saves read in older games.
TEST_F(SnapshotTest, SavedTextsKeepTheirExactForm) {
    Stores::Info info;
    info.currency = {};
    info.currency.gold = INT64_MAX;
    info.currency.dia = 2;
    info.currency.weaponGS = 3;
    info.currency.accGS = 4;
    info.currency.skillGS = 5;
    info.currency.awakeningS = 6;
    info.currency.levelPoint = 7;
    info.currency.awakeningDT = 8;
    info.currency.skillGDT = INT64_MIN;
    info.currency.buy = {{11, 12}, {13, 0}};
    info.equip.weapon = 21;
    info.equip.accessory = 22;
    info.equip.skills = {31001, -1, -1, INT32_MAX};
    info.level = {};
    info.level.level = 41;
    info.level.exp = 42;
    info.level.stage = 43;
    info.level.isStageClear = true;
    info.level.awakeningStoneDungeonStage = 44;
    info.level.skillGrowthStoneDungeonStage = 45;
    info.levelPoint.attackLevel = 51;
    info.levelPoint.hpLevel = 52;
    info.levelPoint.cpLevel = 53;
    info.levelPoint.cdrLevel = 54;
    info.levelPoint.sdLevel = 55;
    info.levelPoint.ebrLevel = 56;
    info.levelPoint.gbrLevel = 57;
    info.stat.attackLevel = 61;
    info.stat.hpLevel = 62;
    info.stat.cpLevel = 63;
    info.stat.cdrLevel = 64;
    info.stat.hprLevel = 65;
    info.time = At(2024, 3, 9).ToJsonText();
    info.attend.days = 7;
    info.attend.lastDay = 19791;
    const std::string text =
        R"({"currency":{"gold":9223372036854775807,"dia":2,"weaponGS":3,"accGS":4,"skillGS":5,"awakeningS":6,)"
        R"("levelPoint":7,"awakeningDT":8,"skillGDT":-9223372036854775808,"buy":[{"ItemId":11,"BuyCnt":12},)"
        R"({"ItemId":13,"BuyCnt":0}]},"equip":{"weapon":21,"accessory":22,"skills":[31001,-1,-1,2147483647]},)"
        R"("level":{"level":41,"exp":42,"stage":43,"isStageClear":true,"awakeningStoneDungeonStage":44,)"
        R"("skillGrowthStoneDungeonStage":45},"levelPoint":{"attackLevel":51,"hpLevel":52,"cpLevel":53,)"
        R"("cdrLevel":54,"sdLevel":55,"ebrLevel":56,"gbrLevel":57},"stat":{"attackLevel":61,"hpLevel":62,)"
        R"("cpLevel":63,"cdrLevel":64,"hprLevel":65},"time":"\"2024-03-09T12:00:00Z\"",)"
        R"("attend":{"days":7,"lastDay":19791}})";
    EXPECT_EQ(info.ToJson(), text);
    EXPECT_EQ(Stores::Info::FromJson(text), info);

    PlayerData::LoadNewPlayer();
    EXPECT_EQ(Stores::Have::GetWeapon(), R"([{"id":1,"cnt":0,"aw":0,"gr":0,"have":false},)"
                                         R"({"id":2,"cnt":0,"aw":0,"gr":0,"have":false},)"
                                         R"({"id":3,"cnt":0,"aw":0,"gr":0,"have":false}])");
    const std::string quests = R"([{"id":0,"cnt":2147483647,"isRewarded":true,"toDo":15}])";
    EXPECT_EQ(Stores::Have::FromJson("[]", "[]", "[]", quests).quest,
              (std::vector<Stores::Quest>{{0, INT32_MAX, true, 15}}));
}

// Saved texts are written as the JSON library always wrote them: quotes, backslashes and control
// characters escaped (lower-case \u00xx), everything else, UTF-8 included, as it is.
TEST_F(SnapshotTest, SavedTextsAreEscapedAsTheyAlwaysWere) {
    const std::string cases[] = {
        "",
        "\"2024-03-09T12:00:00Z\"",
        "quote \" backslash \\ slash /",
        "\b\f\n\r\t",
        std::string("\x01\x1f\x7f nul:") + '\0' + ":",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
    };
    for (const std::string& time : cases) {
        SCOPED_TRACE(json(time).dump());
        Stores::Info info;
        info.equip.skills = {1, 2};
        info.time = time;
        const std::string text = info.ToJson();
        // The members after it come after a comma.
        const std::string member = ",\"time\":" + json(time).dump() + ",";
        EXPECT_NE(text.find(member), std::string::npos) << text;
        EXPECT_EQ(json::parse(text)["time"], time);
        std::optional<Stores::Info> back = Stores::Info::FromJson(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->time, time);
    }
}

// The snapshot reader takes exactly the texts Engine::JsonText takes, and refuses the others with
// its message, whichever parser met the text first: lone surrogates, bytes that are not UTF-8, a
// byte-order mark, a NUL after the value, nesting at and past the limit, numbers at the edges.
TEST_F(SnapshotTest, ReadsWhatTheJsonReaderReadsAndRefusesTheRest) {
    const std::string valid = [] {
        Stores::Info info;
        info.equip.skills = {-1, -1, -1, -1};
        info.time = "\"2024-03-09T12:00:00Z\"";
        return info.ToJson();
    }();
    // The text with one more member, "x", holding `value`.
    auto with = [&](const std::string& value) { return valid.substr(0, valid.size() - 1) + ",\"x\":" + value + "}"; };
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"an escaped pair", with(R"("\ud83d\ude00")")},
        {"a lone high surrogate", with(R"("\ud800")")},
        {"a lone low surrogate", with(R"("\udc00")")},
        {"a lone low surrogate in a name", "{\"\\udc00\":1," + valid.substr(1)},
        {"the UTF-8 bytes of a surrogate", with("\"\xed\xa0\x80\"")},
        {"a byte that is never UTF-8", with("\"\xff\"")},
        {"an overlong slash", with("\"\xc0\xaf\"")},
        {"past U+10FFFF", with("\"\xf4\x90\x80\x80\"")},
        {"a character cut short", with("\"\xe2\x82\"")},
        {"the last character there is", with("\"\xf4\x8f\xbf\xbf\"")},
        {"a byte that is not UTF-8 outside a text", with("\xc3\xa9")},
        {"a byte-order mark", "\xef\xbb\xbf" + valid},
        {"a NUL after the value", valid + std::string(1, '\0')},
        {"a NUL inside a text", with(std::string("\"a") + '\0' + "b\"")},
        {"nested to the limit", with(std::string(199, '[') + std::string(199, ']'))},
        {"nested past the limit", with(std::string(200, '[') + std::string(200, ']'))},
        {"a number too small to matter", with("1e-400")},
        {"a number too large", with("-1E400")},
        {"an integer past 64 bits", with("123456789012345678901234567890")},
        {"minus zero", with("-0")},
        {"a trailing comma", with("[1,]")},
        {"a second value", valid + " {}"},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string expected;
        try {
            Engine::JsonText::Parse(c.text, "Info");
        } catch (const Engine::BadInputError& e) {
            const std::string at = e.Position().empty() ? "" : e.Position().substr(1) + ": ";
            expected = "Info: not valid JSON (" + at + e.Problem() + ")";
        }
        try {
            std::optional<Stores::Info> info = Stores::Info::FromJson(c.text);
            EXPECT_EQ(expected, "") << "read a text the JSON reader refuses";
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->time, "\"2024-03-09T12:00:00Z\"");
        } catch (const SnapshotError& e) {
            EXPECT_EQ(e.what(), expected);
        }
    }

    // A member named twice: the last one counts, as it always did.
    std::string twice = valid;
    twice.replace(twice.find("\"gold\":0"), 8, "\"gold\":1,\"dia\":5,\"gold\":-0,\"gold\":7");
    std::optional<Stores::Info> info = Stores::Info::FromJson(twice);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->currency.gold, 7);
    EXPECT_EQ(info->currency.dia, 0) << "the later \"dia\" of the text";
    EXPECT_EQ(Stores::Info::FromJson(with("null")).currency.gold, 0);
}

TEST_F(SnapshotTest, FullPlayerRoundTrip) {
    PlayerData::LoadNewPlayer();
    auto& c = DbUserCurrency::Get(0);
    c.Gold.SetValue(123456789012LL);
    c.Dia.SetValue(777);
    c.WeaponGrowthStone.SetValue(11);
    c.AwakeningStone.SetValue(12);
    c.AccessoryGrowthStone.SetValue(13);
    c.SkillGrowthStone.SetValue(14);
    c.LevelPoint.SetValue(15);
    c.AwakeningDungeonTicket.SetValue(1);
    c.SkillGrowthDungeonTicket.SetValue(2);
    c.Buy.Value().push_back(std::make_unique<DbField<std::shared_ptr<Buying>>>(std::make_shared<Buying>(AppOnce, 1)));
    c.Buy.Value().push_back(std::make_unique<DbField<std::shared_ptr<Buying>>>(std::make_shared<Buying>(GameDaily, 3)));
    auto& e = DbUserEquip::Get(0);
    e.Weapon.SetValue(3);
    e.Accessory.SetValue(2);
    // Fills the second slot and leaves the others empty, so a shifted slot would show.
    e.Skills.SetValue(1, 11);
    auto& l = DbUserLevel::Get(0);
    l.Level.SetValue(42);
    l.Exp.SetValue(9876543210LL);
    l.Stage.SetValue(17);
    l.IsStageClear.SetValue(true);
    l.AwakeningStoneDungeonStage.SetValue(4);
    l.SkillGrowthStoneDungeonStage.SetValue(5);
    // Counts on through both groups: the seven level points become 21 to 27 and the five stats 28
    // to 32. No two members share a value, so a mix-up between members of the same name in the two
    // groups is caught as well.
    int32_t n = 20;
    auto& lp = DbUserLevelPoint::Get(0);
    for (auto* f : {&lp.AttackLevel, &lp.HpLevel, &lp.CriticalProbabilityLevel, &lp.CriticalDamageRateLevel,
                    &lp.SkillDamageRateLevel, &lp.ExpBonusRateLevel, &lp.GoldBonusRateLevel})
        f->SetValue(++n);
    auto& s = DbUserStat::Get(0);
    for (auto* f :
         {&s.AttackLevel, &s.HpLevel, &s.CriticalProbabilityLevel, &s.CriticalDamageRateLevel, &s.HpRecoveryLevel})
        f->SetValue(++n);
    auto& w = DbUserWeapon::Get(3);
    w.Count.SetValue(4);
    w.Awakening.SetValue(2);
    w.Growth.SetValue(9);
    w.Have.SetValue(true);
    DbUserAccessory::Get(1).Growth.SetValue(3);
    DbUserAccessory::Get(1).Have.SetValue(true);
    DbUserSkill::Get(11).Awakening.SetValue(1);
    DbUserQuest::Get(WeeklyQuest).Count.SetValue(55);
    DbUserQuest::Get(RepeatQuest).IsRewarded.SetValue(true);
    DbUserQuest::Get(DailyQuest).Count.SetValue(1);

    // The texts are taken from the live records here, so all changes to the records have to come
    // before this point.
    SaveTime now = At(2024, 3, 9, 10);
    std::string info = Stores::Info::Get(now.ToJsonText()).ToJson();
    std::map<std::string, std::string> data = {{"Weapons", Stores::Have::GetWeapon()},
                                               {"Accessories", Stores::Have::GetAccessory()},
                                               {"Skills", Stores::Have::GetSkill()},
                                               {"Quests", Stores::Have::GetQuest()},
                                               {"Time", now.ToJsonText()}};
    json before = json::parse(PlayerData::RecordsJson());
    // Weapon 3 has growth 9 at 700 a level and awakening 2 at 7000 a level: 6300 + 14000 = 20300.
    EXPECT_EQ(before["DbUserWeapon"][2]["Power"], 9 * 700 + 2 * 7000);

    // Puts the initial records back, so that a match after loading cannot come from values that
    // were simply left over.
    PlayerData::LoadNewPlayer();
    ASSERT_NE(json::parse(PlayerData::RecordsJson()), before) << "the records were reset in between";

    SaveTime later = At(2024, 3, 9, 23); // same day: nothing renewed
    // Neither half alone completes the load; both have to succeed before IsLoadComplete is true.
    ASSERT_TRUE(PlayerData::LoadInfo(info, later));
    ASSERT_TRUE(PlayerData::LoadHave(data, later));
    EXPECT_TRUE(PlayerData::IsLoadComplete());
    json after = json::parse(PlayerData::RecordsJson());
    for (const char* saved : {"DbUserCurrency", "DbUserEquip", "DbUserLevel", "DbUserLevelPoint", "DbUserStat",
                              "DbUserWeapon", "DbUserAccessory", "DbUserQuest"})
        EXPECT_EQ(after[saved], before[saved]) << saved;
    // A skill's power is not kept up while playing, only computed when its record is built: the
    // loaded skill has its true power, the one changed in play still had the old one.
    for (auto* skills : {&before["DbUserSkill"], &after["DbUserSkill"]})
        for (auto& skill : *skills) skill.erase("Power");
    EXPECT_EQ(after["DbUserSkill"], before["DbUserSkill"]);
    // Skill 11 has one awakening level at 5000 and no growth.
    EXPECT_EQ(DbUserSkill::Get(11).Power.Value(), 5000);

    // The loaded weapons keep their power up to date again.
    DbUserWeapon::Get(3).Growth.SetValue(10);
    EXPECT_EQ(DbUserWeapon::Get(3).Power.Value(), 10 * 700 + 2 * 7000);
}

// The result follows the table's rows and not the saved list: entries are matched by id, a row
// without an entry gets an initial record, and the order is the table's even though weapon 2 was
// saved before weapon 1.
TEST_F(SnapshotTest, SavedListsAreMergedWithTheTables) {
    // Saved when the tables had weapons 1 and 2; weapon 3 came later.
    json weapons = json::array({{{"id", 2}, {"cnt", 1}, {"aw", 1}, {"gr", 0}, {"have", true}},
                                {{"id", 1}, {"cnt", 5}, {"aw", 0}, {"gr", 2}, {"have", true}}});
    json quests = json::array({{{"id", WeeklyQuest}, {"cnt", 7}, {"isRewarded", false}, {"toDo", 1}}});
    Stores::Have have = Stores::Have::FromJson(weapons.dump(), "[]", "[]", quests.dump());

    auto list = have.ConvertToWeapon();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Id(), 1);
    EXPECT_EQ(list[0]->Count.Value(), 5);
    // Growth 2 at 100 a level for the lowest grade; weapon 2 below has awakening 1 at 2000 a
    // level.
    EXPECT_EQ(list[0]->Power.Value(), 200);
    EXPECT_EQ(list[1]->Id(), 2);
    EXPECT_EQ(list[1]->Power.Value(), 2000);
    EXPECT_EQ(list[2]->Id(), 3) << "a row added after the save gets an initial record";
    EXPECT_EQ(list[2]->Count.Value(), 0);
    EXPECT_FALSE(list[2]->Have.Value());
    EXPECT_EQ(have.ConvertToAccessory().size(), 2u) << "nothing saved: every row is new";

    // One day has passed but no new week has begun, so the weekly quest keeps its 7.
    auto questList = have.ConvertToQuest(1, false);
    ASSERT_EQ(questList.size(), 3u);
    EXPECT_EQ(questList[WeeklyQuest]->Count.Value(), 7);
}

// A saved id the tables do not have (a newer build's save, a damaged one) must stop the load, naming
// the list and the element: dropped, it would be gone for good at the next save.
TEST_F(SnapshotTest, SavedIdsWithoutATableRowAreALoadError) {
    // The unknown id comes second, after a valid entry. The error therefore has to name index 1,
    // and the valid entry lets the end of the test notice a list that was applied in part.
    const json weapon99 = json::array({{{"id", 2}, {"cnt", 1}, {"aw", 0}, {"gr", 0}, {"have", true}},
                                       {{"id", 99}, {"cnt", 3}, {"aw", 0}, {"gr", 0}, {"have", true}}});
    const json quest40 = json::array({{{"id", 40}, {"cnt", 7}, {"isRewarded", false}, {"toDo", 1}}});
    struct Case {
        const char* name;
        std::function<void(const Stores::Have&)> convert;
        std::string weapons, quests, message;
    } cases[] = {
        {"weapon", [](const Stores::Have& h) { h.ConvertToWeapon(); }, weapon99.dump(), "[]",
         "Weapons[1].id: 99 has no row in DbWeapon"},
        {"quest", [](const Stores::Have& h) { h.ConvertToQuest(0, false); }, "[]", quest40.dump(),
         "Quests[0].id: 40 has no row in DbQuest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing stands outside the try block because it does not look ids up in the tables; the
        // error is due at the conversion.
        Stores::Have have = Stores::Have::FromJson(c.weapons, "[]", "[]", c.quests);
        try {
            c.convert(have);
            ADD_FAILURE() << "an unknown id was accepted";
        } catch (const SnapshotError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }

    // Through the load: the list half fails with the reason, and no record of it is set.
    PlayerData::ResetLoadState();
    // Sets initial weapon records, so that weapon 2 has a known state before the load.
    DbUserWeapon::Set(std::nullopt);
    std::map<std::string, std::string> saved = {{Stores::Have::WeaponsKey, weapon99.dump()},
                                                {Stores::Have::AccessoriesKey, "[]"},
                                                {Stores::Have::SkillsKey, "[]"},
                                                {Stores::Have::QuestsKey, "[]"},
                                                {"Time", "\"2024-03-09T12:00:00Z\""}};
    // The refused list holds weapon 2 with a count of 1, so a load that set records one at a time
    // would change this number before it reached id 99.
    const int32_t countBefore = DbUserWeapon::Get(2).Count.Value();
    // One hour after the saved time on the same date, so no renewal takes part.
    EXPECT_FALSE(PlayerData::LoadHave(saved, SaveTime::FromIso("2024-03-09T13:00:00Z")));
    EXPECT_FALSE(PlayerData::IsLoadComplete());
    EXPECT_NE(PlayerData::LastError().find("99 has no row in DbWeapon"), std::string::npos) << PlayerData::LastError();
    EXPECT_EQ(DbUserWeapon::Get(2).Count.Value(), countBefore) << "the saved list must not be half applied";
}

TEST_F(SnapshotTest, UnreadableSnapshotsNameTheKeyAndThePlace) {
    auto infoWith = [](const std::function<void(json&)>& change) {
        json info = json::parse(Stores::Info().ToJson());
        info["time"] = "\"2024-03-09T12:00:00Z\"";
        change(info);
        return info.dump();
    };
    struct Case {
        std::string text;
        std::string message;
    };
    const Case infoCases[] = {
        {"{\"currency\":", "Info: not valid JSON"},
        {"[]", "Info: expected an object"},
        // A stored null is no new player: read as one, the reset would be saved over the player.
        {"null", "Info: expected an object, got null"},
        {"5", "Info: expected an object, got 5"},
        {R"("text")", "Info: expected an object"},
        {infoWith([](json& j) { j["currency"]["gold"] = "lots"; }),
         "Info.currency.gold: expected a 64-bit integer, got \"lots\""},
        {infoWith([](json& j) { j["equip"]["weapon"] = 1.5; }), "Info.equip.weapon: expected a 32-bit integer"},
        {infoWith([](json& j) {
             j["equip"]["skills"] = json::array({-1, -1, 5000000000LL, -1});
         }),
         "Info.equip.skills[2]: expected a 32-bit integer"},
        {infoWith([](json& j) { j["level"].erase("stage"); }), "Info.level: the member \"stage\" is missing"},
        {infoWith([](json& j) { j["level"]["isStageClear"] = 1; }), "Info.level.isStageClear: expected true or false"},
        {infoWith([](json& j) {
             j["currency"]["buy"] = json::array({{{"ItemId", 1}}});
         }),
         "Info.currency.buy[0]: the member \"BuyCnt\" is missing"},
        {infoWith([](json& j) { j.erase("stat"); }), "Info: the member \"stat\" is missing"},
        // Numbers the JSON library cannot hold are a snapshot that does not read, not a crash.
        {R"({"currency": {"gold": 1e999}})", "Info: not valid JSON (at byte 27: number overflow"},
        {R"({"currency": {"gold": -1e999}})", "Info: not valid JSON (at byte 28: number overflow"},
        {R"({"currency": {"gold": )" + std::string(600, '9') + "}}", "Info: not valid JSON (at byte 622"},
        {infoWith([](json& j) { j["currency"]["gold"] = 1e300; }), "Info.currency.gold: expected a 64-bit integer"},
        {infoWith([](json& j) { j["currency"]["gold"] = 9223372036854775808ULL; }),
         "Info.currency.gold: expected a 64-bit integer, got 9223372036854775808"},
    };
    for (const auto& c : infoCases) {
        try {
            Stores::Info::FromJson(c.text);
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SnapshotError& e) {
            EXPECT_EQ(e.Key(), "Info");
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }

    struct ListCase {
        const char* key;
        std::string weapons, quests, message;
    };
    const ListCase listCases[] = {
        {"Weapons", "{}", "[]", "Weapons: expected an array"},
        {"Weapons", R"([{"id":1,"cnt":1,"aw":0,"gr":0,"have":true},{"id":1,"cnt":2,"aw":0,"gr":0,"have":true}])", "[]",
         "Weapons[1].id: 1 is saved twice"},
        {"Weapons", R"([{"id":1,"cnt":1,"aw":0,"gr":0}])", "[]", "Weapons[0]: the member \"have\" is missing"},
        {"Quests", "[]", R"([{"id":0,"cnt":1,"isRewarded":false,"toDo":99}])", "Quests[0].toDo: 99 is not a QuestType"},
        {"Quests", "[]", "[1,", "Quests: not valid JSON"},
    };
    for (const auto& c : listCases) {
        try {
            Stores::Have::FromJson(c.weapons, "[]", "[]", c.quests);
            ADD_FAILURE() << "accepted " << c.weapons << " " << c.quests;
        } catch (const SnapshotError& e) {
            EXPECT_EQ(e.Key(), c.key);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(SnapshotTest, ShortSkillSlotListIsPaddedWithEmptySlots) {
    json info = json::parse(Stores::Info().ToJson());
    info["equip"]["skills"] = json::array({10});
    auto equip = Stores::Info::FromJson(info.dump()).ConvertToEquip();
    EXPECT_EQ(equip[0]->Skills.ToList(), (std::vector<int32_t>{10, -1, -1, -1}));
}
