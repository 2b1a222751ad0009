// Cost of the total-stat recomputations a growth or an awakening triggers, and of the reads combat
// makes every hit, with a full collection owned.
#include "Controller/ControllerRegistry.h"
#include "Controller/TotalStatController.h"
#include "Data/DbCharacter/DbAttackLevel.h"
#include "Data/DbCharacter/DbCriticalDamageRateLevel.h"
#include "Data/DbCharacter/DbCriticalProbabilityLevel.h"
#include "Data/DbCharacter/DbHpLevel.h"
#include "Data/DbCharacter/DbHpRecoveryLevel.h"
#include "Data/DbCharacter/DbLevelPoint.h"
#include "Data/DbDefinition/DbPower.h"
#include "Data/DbDefinition/DbStat.h"
#include "Data/DbEquipment/DbAccessory.h"
#include "Data/DbEquipment/DbAccessoryAwakening.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbEquipment/DbWeapon.h"
#include "Data/DbEquipment/DbWeaponAwakening.h"
#include "Data/DbUser/DbUserAccessory.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Data/DbUser/DbUserStat.h"
#include "Data/DbUser/DbUserWeapon.h"
#include "Data/Enums/EnumTraits.h"

#include <benchmark/benchmark.h>

namespace {

// Fills one gold level table with levels 0 to 10, replacing its rows. The last level matches the
// GoldMaxLevel of 10 that InstallWorld gives every stat, so raising that cap means adding rows
// here. Values grow by 10 a level: level 3 has 30.
template <typename Table>
void GoldLevels() {
    std::vector<Table> rows;
    for (int32_t level = 0; level <= 10; ++level) {
        Table row;
        row.Id = level;
        row.Value = level * 10;
        row.SpendCount = 100;
        rows.push_back(row);
    }
    Table::SetRecords(rows);
}

// Builds the single awakening row used for weapons, accessories and skills alike. Its five options
// name five different stats, so an awakening adds to more than attack and hp. Fields not set here,
// such as an id, keep the row type's defaults.
template <typename Row>
Row Awakening() {
    Row row;
    row.Option1 = StatType::Attack, row.Value1 = 10;
    row.Option2 = StatType::Hp, row.Value2 = 10;
    row.Option3 = StatType::CriticalProbability, row.Value3 = 50;
    row.Option4 = StatType::CriticalDamageRate, row.Value4 = 20;
    row.Option5 = StatType::HpRecovery, row.Value5 = 5;
    return row;
}

// Builds items with ids 1 to count. All carry the same own-attack and own-hp numbers, so the work
// in a total depends on how many items there are, not on which ones.
template <typename Row>
std::vector<Row> Items(int32_t count) {
    std::vector<Row> rows;
    for (int32_t id = 1; id <= count; ++id) {
        Row row;
        row.Id = id;
        // Grades cycle through the values 0 to 6: id 6 gets 6, id 7 gets 0 and id 8 gets 1.
        row.Grade = static_cast<GradeType>(id % 7);
        row.OwnAttack = 10;
        row.OwnGrowthAttack = 2;
        row.OwnHp = 10;
        row.OwnGrowthHp = 2;
        rows.push_back(row);
    }
    return rows;
}

// Changes the stored records in place through the reference, so it must run after Init or Set has
// put them there.
template <typename Record>
void OwnAll() {
    Record::ForEach([](Record& r) {
        r.Have.SetValue(true);
        r.Growth.SetValue(50);
        r.Awakening.SetValue(5);
    });
}

// 35 weapons, 35 accessories and 60 skills, all owned at growth 50 and awakening 5.
void InstallWorld() {
    // Each benchmark installs the world anew, and starting with this reset keeps totals from an
    // earlier world out of the measurement.
    ControllerRegistry::ResetForTests();
    std::vector<DbStat> stats;
    for (StatType type : EnumValues<StatType>()) {
        DbStat row;
        row.Id = type;
        row.GoldMaxLevel = 10;
        stats.push_back(row);
    }
    DbStat::SetRecords(stats);
    GoldLevels<DbAttackLevel>();
    GoldLevels<DbHpLevel>();
    GoldLevels<DbCriticalProbabilityLevel>();
    GoldLevels<DbCriticalDamageRateLevel>();
    GoldLevels<DbHpRecoveryLevel>();
    std::vector<DbLevelPoint> points;
    // Only these seven stats get a level point row; HpRecovery has a gold level table but no row
    // here.
    for (StatType type : {StatType::Attack, StatType::Hp, StatType::CriticalProbability, StatType::CriticalDamageRate,
                          StatType::SkillDamageRate, StatType::ExpBonusRate, StatType::GoldBonusRate}) {
        DbLevelPoint row;
        row.Id = type;
        row.Value = 5;
        row.MaxLevel = 100;
        points.push_back(row);
    }
    DbLevelPoint::SetRecords(points);
    std::vector<DbPower> power;
    // Every power type gets the same value of 1, so none is left without a row.
    for (PowerType type : EnumValues<PowerType>()) {
        DbPower row;
        row.Id = type;
        row.Value = 1;
        power.push_back(row);
    }
    DbPower::SetRecords(power);
    DbWeaponAwakening::SetRecords({Awakening<DbWeaponAwakening>()});
    DbAccessoryAwakening::SetRecords({Awakening<DbAccessoryAwakening>()});
    DbSkillAwakening::SetRecords({Awakening<DbSkillAwakening>()});
    // The item tables go in before the user records that refer to them, and OwnAll comes last
    // because it marks the records already stored. Keep that order when adding a kind of item.
    DbWeapon::SetRecords(Items<DbWeapon>(35));
    DbAccessory::SetRecords(Items<DbAccessory>(35));
    DbSkill::SetRecords(Items<DbSkill>(60));
    DbUserStat::Init(DbUserStat::GetInitials());
    DbUserLevelPoint::Init(DbUserLevelPoint::GetInitials());
    DbUserEquip::Init(DbUserEquip::GetInitials());
    DbUserWeapon::Set(DbUserWeapon::GetInitials());
    DbUserAccessory::Set(DbUserAccessory::GetInitials());
    DbUserSkill::Init(DbUserSkill::GetInitials());
    OwnAll<DbUserWeapon>();
    OwnAll<DbUserAccessory>();
    OwnAll<DbUserSkill>();
}

// What one weapon growth costs the totals: attack and hp, each summed over every item.
void BM_GrowthRecompute(benchmark::State& state) {
    // Runs outside the timed loop, so building the tables is not part of the figure.
    InstallWorld();
    TotalStatController& totals = TotalStatController::I();
    for (auto _ : state) {
        // An item adds to both attack and hp, so one growth makes both totals stale and both are
        // worked out again.
        totals.CalculateAttack();
        totals.CalculateHp();
        // Keeps the result in use, so the compiler cannot drop the work as dead code.
        benchmark::DoNotOptimize(totals.Attack());
    }
    ControllerRegistry::ResetForTests();
}
BENCHMARK(BM_GrowthRecompute);

// The reads of one skill hit: the critical roll and the damage.
void BM_SkillHitReads(benchmark::State& state) {
    InstallWorld();
    TotalStatController& totals = TotalStatController::I();
    for (auto _ : state) {
        // The roll is fed into the damage, so one iteration covers both reads in the order a hit
        // makes them.
        bool critical = totals.IsCritical();
        benchmark::DoNotOptimize(totals.SkillDamage(critical, 150.0f));
    }
    ControllerRegistry::ResetForTests();
}
BENCHMARK(BM_SkillHitReads);

} // namespace
