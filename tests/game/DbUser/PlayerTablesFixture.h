#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Data/DbDefinition/DbPower.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/Stores/PlayerData.h"
#include "Data/Utils/DbMeta.h"
#include "Data/Utils/TableAssets.h"
#include "engine/Core/Log.h"
#include "engine/System/Prefs.h"

// Small static tables for the player records: three weapons, two accessories, two skills, one
// quest of each cycle, shop items of every renewal kind, and a language asset per language in a
// temporary folder. The power table gives grade g growth (g+1)*100 and awakening (g+1)*1000 a level.
class PlayerTablesFixture : public ::testing::Test {
protected:
    // Quest ids start at 0 and follow the row order, so tests also use them as indexes into
    // converted quest lists.
    static constexpr int32_t DailyQuest = 0, WeeklyQuest = 1, RepeatQuest = 2;
    static constexpr int32_t AppDaily = 100, AppOnce = 101, GameDaily = 200, GameInfinite = 201;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test processes that run side by side out of each
        // other's folders.
        _root = std::filesystem::temp_directory_path() /
                ("idle_rpg_player_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(_root);
        // The folders must exist before the language files are written, because an ofstream does
        // not create directories and would fail silently.
        std::filesystem::create_directories(_root / "Excels/Generated");
        TableAssets::SetOverrideRoot(_root.string());
        Engine::Log::OpenFile(_root.string());

        std::vector<DbPower> power;
        // Grade g has its growth value at key 9+g and its awakening value at key 16+g. For g = 6
        // that is 700 at key 15 and 7000 at key 22, the numbers behind the power of weapon 3.
        for (int32_t g = 0; g <= 6; ++g) {
            power.push_back(Power(static_cast<PowerType>(9 + g), (g + 1) * 100));
            power.push_back(Power(static_cast<PowerType>(16 + g), (g + 1) * 1000));
        }
        DbPower::SetRecords(power);
        DbWeapon::SetRecords({Item<DbWeapon>(1, GradeType::Normal), Item<DbWeapon>(2, GradeType::Magic),
                              Item<DbWeapon>(3, GradeType::Mythic)});
        DbAccessory::SetRecords({Item<DbAccessory>(1, GradeType::Normal), Item<DbAccessory>(2, GradeType::Rare)});
        DbSkill::SetRecords({Item<DbSkill>(10, GradeType::Normal), Item<DbSkill>(11, GradeType::Heroic)});
        DbQuest::SetRecords({Quest(DailyQuest, QuestCycleType::Daily, QuestType::AdWatch, 1),
                             Quest(WeeklyQuest, QuestCycleType::Weekly, QuestType::MonsterKillCount, 100),
                             Quest(RepeatQuest, QuestCycleType::Repeat, QuestType::PlayTime, 60)});
        DbInAppShop::SetRecords(
            {Shop<DbInAppShop>(AppDaily, RenewalType::Daily), Shop<DbInAppShop>(AppOnce, RenewalType::OnlyOnce)});
        DbInGameShop::SetRecords({Shop<DbInGameShop>(GameDaily, RenewalType::Daily),
                                  Shop<DbInGameShop>(GameInfinite, RenewalType::Infinite)});
        for (Define::Language language : EnumValues<Define::Language>()) {
            DbLanguage text;
            text.Id = 1;
            text.Value = std::string(EnumName(language));
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before a test reads it.
            std::ofstream(_root / "Excels/Generated" / std::string(EnumName(language)), std::ios::binary)
                << DbMeta<DbLanguage>({text}).Encode();
        }
        // The load state is static and would otherwise carry over from the test before.
        PlayerData::ResetLoadState();
    }

    void TearDown() override {
        Engine::Prefs::Close();
        Engine::Log::CloseFile();
        std::filesystem::remove_all(_root);
    }

    // Reads the whole log while it is still open for writing; a file that cannot be opened gives
    // an empty string.
    std::string LogText() const {
        std::ifstream in(_root / "log.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    static DbPower Power(PowerType key, int32_t value) {
        DbPower p;
        p.Id = key;
        p.Value = value;
        return p;
    }
    // Works for a row type with Id and Grade members; the other members keep their defaults.
    template <typename T>
    static T Item(int32_t id, GradeType grade) {
        T t;
        t.Id = id;
        t.Grade = grade;
        return t;
    }
    static DbQuest Quest(int32_t id, QuestCycleType cycle, QuestType toDo, int32_t goal) {
        DbQuest q;
        q.Id = id;
        q.Cycle = cycle;
        q.ToDo = toDo;
        q.Goal = goal;
        return q;
    }
    template <typename T>
    static T Shop(int32_t id, RenewalType renewal) {
        T t;
        t.Id = id;
        t.RenewalInterval = renewal;
        return t;
    }

    std::filesystem::path _root;
};
