/*
 * Builds and tears down the shared world that the controller tests run in. SetUp clears the
 * controller registry, points the analytics and player ports at the recorders held by the fixture,
 * then fills the tables and the records. Static builders make single rows, so a derived test can
 * swap in its own tables by the same means. Controllers are created on first use, so what a test
 * installs before that call is what they start from.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Controller/ControllerRegistry.h"
#include "Controller/Ports/PlayerStatsPort.h"
#include "Data/DbCharacter/DbAttackLevel.h"
#include "Data/DbCharacter/DbCriticalDamageRateLevel.h"
#include "Data/DbCharacter/DbCriticalProbabilityLevel.h"
#include "Data/DbCharacter/DbHpLevel.h"
#include "Data/DbCharacter/DbHpRecoveryLevel.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbCost.h"
#include "Data/DbDefinition/DbPower.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbAccessoryAwakening.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbEquipment/DbWeaponAwakening.h"
#include "Data/DbRecord/DbQuest.h"
#include "Data/DbShop/DbInAppShop.h"
#include "Data/DbShop/DbInGameShop.h"
#include "Data/DbShop/DbShopItem.h"
#include "Data/DbStage/DbStageReward.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserQuest.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserStat.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Enums/EnumTraits.h"
#include "RecordingAnalytics.h"
#include "Services/GameServices.h"

// A small world for the progression rules: every table the controllers of this folder read, with
// round numbers, and the player's records at their initial values. Each test gets fresh controllers;
// a test that wants other table rows installs them (SetRecords) before its first controller call,
// and records are changed through their fields.
//
// Gold stats: level L is worth L*10 (critical probability L*100), one level at L costs 100 + L*10,
// the table runs from level 0 to 20 and every gold maximum is 15.
// Level points: Attack 5 a level, Hp 50, CriticalProbability 100, CriticalDamageRate 10,
// SkillDamageRate 5, ExpBonusRate 5, GoldBonusRate 5; every maximum is 20.
// Power: every PowerType row is worth its numeric value + 1.
class ControllerFixture : public ::testing::Test {
protected:
    // Gold levels stop at 15 although the level tables go on to 20, so a limit test meets the
    // maximum before it runs out of rows.
    static constexpr int32_t GoldMaxLevel = 15;
    static constexpr int32_t LevelPointMax = 20;
    static constexpr int32_t ResetDia = 50;

    // The registry is emptied first so that no controller from an earlier test survives with old
    // state. The ports are set before the test body can create a controller, and the tables go in
    // before the records.
    void SetUp() override {
        ControllerRegistry::ResetForTests();
        GameServices::SetAnalytics(&Events);
        PlayerStatsPort::Set(&Player);
        InstallTables();
        InstallRecords();
    }

    // Controllers go first, while the objects behind the ports still exist. The ports are then
    // cleared because Events and Player are members of this fixture and die with it, which would
    // leave the globals dangling.
    void TearDown() override {
        ControllerRegistry::ResetForTests();
        GameServices::SetAnalytics(nullptr);
        PlayerStatsPort::Set(nullptr);
    }

    static void InstallTables() {
        std::vector<DbStat> stats;
        for (StatType type : EnumValues<StatType>()) {
            DbStat row;
            row.Id = type;
            // Stat types numbered 0 to 4 can be raised with gold; the others get a maximum of 0.
            row.GoldMaxLevel = static_cast<int32_t>(type) <= 4 ? GoldMaxLevel : 0;
            stats.push_back(row);
        }
        DbStat::SetRecords(stats);
        DbAttackLevel::SetRecords(GoldLevels<DbAttackLevel>(10));
        DbHpLevel::SetRecords(GoldLevels<DbHpLevel>(10));
        DbCriticalProbabilityLevel::SetRecords(GoldLevels<DbCriticalProbabilityLevel>(100));
        DbCriticalDamageRateLevel::SetRecords(GoldLevels<DbCriticalDamageRateLevel>(10));
        DbHpRecoveryLevel::SetRecords(GoldLevels<DbHpRecoveryLevel>(10));

        // Seven stat types get a row; another type has no entry in this table.
        DbLevelPoint::SetRecords({LevelPoint(StatType::Attack, 5), LevelPoint(StatType::Hp, 50),
                                  LevelPoint(StatType::CriticalProbability, 100),
                                  LevelPoint(StatType::CriticalDamageRate, 10),
                                  LevelPoint(StatType::SkillDamageRate, 5), LevelPoint(StatType::ExpBonusRate, 5),
                                  LevelPoint(StatType::GoldBonusRate, 5)});
        std::vector<DbPower> power;
        for (PowerType type : EnumValues<PowerType>()) {
            DbPower row;
            row.Id = type;
            row.Value = static_cast<int32_t>(type) + 1;
            power.push_back(row);
        }
        DbPower::SetRecords(power);
        DbCost cost;
        cost.Id = CostType::LevelPointResetDia;
        cost.Cost = ResetDia;
        DbCost::SetRecords({cost});

        // The arguments are stage, exp, gold, weapon stones and accessory stones. Stage 2 pays
        // twice what stage 1 pays, so a reward read from the wrong row shows in the numbers.
        DbStageReward::SetRecords({StageReward(1, 10, 100, 2, 3), StageReward(2, 20, 200, 4, 6)});

        // The awakening tables hold one row of default values, while quests and shops start empty;
        // a test of those installs its own rows.
        DbWeaponAwakening::SetRecords({DbWeaponAwakening{}});
        DbAccessoryAwakening::SetRecords({DbAccessoryAwakening{}});
        DbSkillAwakening::SetRecords({DbSkillAwakening{}});
        DbWeapon::SetRecords({Weapon(1, GradeType::Normal), Weapon(2, GradeType::Magic)});
        DbAccessory::SetRecords({Accessory(1, GradeType::Normal), Accessory(2, GradeType::Magic)});
        DbSkill::SetRecords({Skill(1, GradeType::Normal)});

        DbQuest::SetRecords({});
        DbShopItem::SetRecords({});
        DbInAppShop::SetRecords({});
        DbInGameShop::SetRecords({});
    }

    // Every record at its initial value; the weapon and accessory records keep their Power.
    static void InstallRecords() {
        DbUserCurrency::Init(DbUserCurrency::GetInitials());
        DbUserStat::Init(DbUserStat::GetInitials());
        DbUserLevelPoint::Init(DbUserLevelPoint::GetInitials());
        DbUserLevel::Init(DbUserLevel::GetInitials());
        DbUserEquip::Init(DbUserEquip::GetInitials());
        DbUserWeapon::Set(DbUserWeapon::GetInitials());
        DbUserAccessory::Set(DbUserAccessory::GetInitials());
        DbUserSkill::Init(DbUserSkill::GetInitials());
        DbUserQuest::Init(DbUserQuest::GetInitials());
    }

    // Builds 21 rows, levels 0 to 20 inclusive, for a table with Id, Value, Spend and SpendCount.
    // With valuePerLevel 10, level 5 is worth 50 and costs 100 + 5 x 10 = 150 gold. The 64-bit
    // parameter makes the value product 64-bit as well.
    template <typename Table>
    static std::vector<Table> GoldLevels(int64_t valuePerLevel) {
        std::vector<Table> rows;
        for (int32_t level = 0; level <= 20; ++level) {
            Table row;
            row.Id = level;
            row.Value = level * valuePerLevel;
            row.Spend = CurrencyType::Gold;
            row.SpendCount = 100 + level * 10;
            rows.push_back(row);
        }
        return rows;
    }

    static DbLevelPoint LevelPoint(StatType type, int32_t value) {
        DbLevelPoint row;
        row.Id = type;
        row.Stat = type;
        row.Value = value;
        row.MaxLevel = LevelPointMax;
        return row;
    }

    // Fields not set here, such as the drop chances and item lists, keep their default values
    // until a test fills them in.
    static DbStageReward StageReward(int32_t stage, int64_t exp, int64_t gold, int32_t weaponStone,
                                     int32_t accessoryStone) {
        DbStageReward row;
        row.Id = stage;
        row.Exp = exp;
        row.Gold = gold;
        row.WeaponGrowthStone = weaponStone;
        row.AccessoryGrowthStone = accessoryStone;
        return row;
    }

    // Bonuses such as EquipAttack stay at their defaults, so a test that needs one edits the row
    // and installs the table again.
    static DbWeapon Weapon(int32_t id, GradeType grade) {
        DbWeapon row;
        row.Id = id;
        row.Grade = grade;
        return row;
    }
    static DbAccessory Accessory(int32_t id, GradeType grade) {
        DbAccessory row;
        row.Id = id;
        row.Grade = grade;
        return row;
    }
    static DbSkill Skill(int32_t id, GradeType grade) {
        DbSkill row;
        row.Id = id;
        row.Grade = grade;
        return row;
    }

    static DbQuest Quest(int32_t id, QuestCycleType cycle, QuestType toDo, int32_t goal, CurrencyType reward,
                         int32_t rewardCount) {
        DbQuest row;
        row.Id = id;
        row.Cycle = cycle;
        row.ToDo = toDo;
        row.Goal = goal;
        row.Reward = reward;
        row.RewardCount = rewardCount;
        return row;
    }

    static DbShopItem ShopItem(int32_t id, std::vector<ItemPackage> items) {
        DbShopItem row;
        row.Id = id;
        row.Items = std::move(items);
        return row;
    }
    static ItemPackage Package(CurrencyType currency, int32_t count) {
        ItemPackage package;
        package.Currency = currency;
        package.Count = count;
        return package;
    }

    // Returns the live record with id 0, not a copy, so a balance set through it is what the
    // controller sees next.
    static DbUserCurrency& Currency() { return DbUserCurrency::Get(0); }

    // Collects the names of logged events in the order they arrive; tests clear Names when earlier
    // steps may have logged.
    RecordingAnalytics Events;
    // Its MaxHpUpdates count lets tests see whether hp was recomputed.
    HeadlessPlayerStats Player;
};
