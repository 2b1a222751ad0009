#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Controller/AccessoryController.h"
#include "Controller/LevelController.h"
#include "Controller/LevelPointController.h"
#include "Controller/PlayController.h"
#include "Controller/Ports/StageResultPort.h"
#include "Controller/QuestController.h"
#include "Controller/StatController.h"
#include "Controller/WeaponController.h"
#include "ControllerFixture.h"
#include "Data/DbCharacter/DbCharacterLevel.h"
#include "Data/DbDungeon/DbAwakeningDungeonLevel.h"
#include "Data/DbDungeon/DbAwakeningDungeonReward.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonLevel.h"
#include "Data/DbDungeon/DbSkillGrowthDungeonReward.h"
#include "Data/DbEquipment/DbAwakeningMaterial.h"
#include "Data/DbEquipment/DbGrowthMaterial.h"
#include "Data/DbStage/DbMonster.h"
#include "Data/DbStage/DbStageBase.h"
#include "Data/DbStage/DbStageLevel.h"
#include "Data/DbString/DbLanguage.h"
#include "Data/DbSummon/DbSummonGradeProbability.h"
#include "Data/DbSummon/DbSummonNumberProbability.h"
#include "Data/DbSummon/DbSummonProduct.h"
#include "Data/DbSummon/DbSummonSkillProbability.h"
#include "Data/DbUser/DbUserBadge.h"
#include "Data/DbUser/DbUserPlay.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "engine/App/Application.h"
#include "engine/Core/Random.h"

// Keeps every popup it was asked for, with the gold held at each clear.
class RecordingStageResults : public StageResultPort {
public:
    void ShowStageClear(const std::vector<UIReward>& rewards) override {
        Clears.push_back(rewards);
        // Read while the popup is being requested, so the number shows whether the rewards of the
        // last kill had been paid by then.
        GoldAtClear.push_back(DbUserCurrency::Get(0).Gold.Value());
    }
    void ShowStageFailed() override { ++Failures; }

    std::vector<std::vector<UIReward>> Clears;
    // Runs parallel to Clears: entry i is the gold held at clear i.
    std::vector<int64_t> GoldAtClear;
    int32_t Failures = 0;
};

// The world of the level, play, item, equipment, skill and badge rules on a headless engine.
//
// Field stages 1..8: 1, 2 Normal (goal 3), 3 Boss (goal 2), 4 Pass, 5..7 Normal, 8 Boss. Normal and
// Pass stages have no time limit, Boss stages 5 seconds. Stage s pays per kill 10s exp and 100s gold
// and its first clear 5s dia; it drops nothing unless a test says so.
// Character levels 1..5, each level needing 100 exp and paying one level point.
// Dungeons (both kinds): stages 1..5, goal 5, no time limit; stage d pays 100d stones every clear and
// 10d dia at its first clear.
// Weapons and accessories: Ids 1..35, one per full grade (Id = full grade + 1). Awakening row 0:
// option l is AwakeningOptions[l], worth 10 l; growth cap at awakening l is 5 (l + 1). Material row 0:
// awakening l takes l copies and 100 l stones. Growth to level g costs 10 g stones (+1 per full grade).
// Skills: Ids 1, 2 (Normal), 3 (Rare).
class ProgressionFixture : public ControllerFixture {
protected:
    static constexpr int32_t StageCount = 8;
    static constexpr int32_t BossTime = 5;
    static constexpr int32_t MaxLevel = 5;
    // Seven grades of five steps each.
    static constexpr int32_t ItemCount = 35;
    static constexpr int32_t DungeonNameId = 7;
    // Indexed by awakening level. Entry 0 is a filler, because level 0 grants no option, and
    // levels 1 to 7 use the entries of the same number.
    static inline const std::vector<StatType> AwakeningOptions = {StatType::None,
                                                                  StatType::Attack,
                                                                  StatType::Hp,
                                                                  StatType::CriticalProbability,
                                                                  StatType::CriticalDamageRate,
                                                                  StatType::HpRecovery,
                                                                  StatType::AttackSpeedRate,
                                                                  StatType::MoveSpeedRate};

    // The order matters: old engine state goes before the new application is made, and the tables
    // are in place before the records and controllers that work with them.
    void SetUp() override {
        Engine::ResetForTests();
        _app = std::make_unique<Engine::Application>(Engine::AppConfig{.Headless = true});
        _app->Init();
        // A fixed seed makes random draws repeat from run to run.
        Engine::Random::Seed(1234);
        ControllerFixture::SetUp();
        // The port is given the address of a fixture member, so TearDown has to take it out again
        // before the fixture is destroyed.
        StageResultPort::Set(&Results);
        InstallProgressionTables();
        // Auto-progress starts switched off; a test that needs it calls SetAutoProgress(true)
        // itself.
        InstallProgressionRecords(false);
    }

    void TearDown() override {
        ControllerFixture::TearDown();
        StageResultPort::Set(nullptr);
        Engine::ResetForTests();
        // The application goes last, after the base fixture and the engine state have been cleaned
        // up, rather than whenever the members happen to be destroyed.
        _app.reset();
    }

    static void InstallProgressionTables() {
        std::vector<DbStageLevel> stages;
        std::vector<DbStageReward> rewards;
        for (int32_t s = 1; s <= StageCount; ++s) {
            StageType type = (s == 3 || s == 8) ? StageType::Boss : s == 4 ? StageType::Pass : StageType::Normal;
            // Boss stages need 2 kills and the others 3, the Pass stage included.
            stages.push_back(Stage(s, type, type == StageType::Boss ? 2 : 3));
            rewards.push_back(FieldReward(s));
        }
        DbStageLevel::SetRecords(stages);
        DbStageReward::SetRecords(rewards);
        DbStageBase::SetRecords(
            {Base(StageType::Normal, -1), Base(StageType::Boss, BossTime), Base(StageType::Pass, -1)});
        SetLevels(MaxLevel);
        // Field stages spawn monsters 1 and 2, dungeon stages monster 3.
        DbMonster::SetRecords({Monster(1), Monster(2), Monster(3)});

        std::vector<DbAwakeningDungeonLevel> awakening;
        std::vector<DbSkillGrowthDungeonLevel> skill;
        std::vector<DbAwakeningDungeonReward> awakeningRewards;
        std::vector<DbSkillGrowthDungeonReward> skillRewards;
        // Both dungeon kinds get matching rows that differ just in the stone they pay: stage 2
        // gives 200 stones per clear and 20 dia the first time.
        for (int32_t d = 1; d <= 5; ++d) {
            awakening.push_back(DungeonStage<DbAwakeningDungeonLevel>(d));
            skill.push_back(DungeonStage<DbSkillGrowthDungeonLevel>(d));
            DbAwakeningDungeonReward a;
            a.Id = d;
            a.AwakeningStone = 100 * d;
            a.FirstClearReward = CurrencyType::Dia;
            a.FirstClearRewardCounts = 10 * d;
            awakeningRewards.push_back(a);
            DbSkillGrowthDungeonReward k;
            k.Id = d;
            k.SkillGrowthStone = 100 * d;
            k.FirstClearReward = CurrencyType::Dia;
            k.FirstClearRewardCounts = 10 * d;
            skillRewards.push_back(k);
        }
        DbAwakeningDungeonLevel::SetRecords(awakening);
        DbSkillGrowthDungeonLevel::SetRecords(skill);
        DbAwakeningDungeonReward::SetRecords(awakeningRewards);
        DbSkillGrowthDungeonReward::SetRecords(skillRewards);
        // One text row serves every dungeon stage, since they all point to it by the same NameId.
        DbLanguage name;
        name.Id = DungeonNameId;
        name.Value = "각성석 던전";
        DbLanguage::SetRecords({name});

        std::vector<DbWeapon> weapons;
        std::vector<DbAccessory> accessories;
        for (int32_t id = 1; id <= ItemCount; ++id) {
            weapons.push_back(GradedItem<DbWeapon>(id));
            accessories.push_back(GradedItem<DbAccessory>(id));
        }
        DbWeapon::SetRecords(weapons);
        DbAccessory::SetRecords(accessories);
        DbWeaponAwakening::SetRecords({EquipmentAwakening<DbWeaponAwakening>()});
        DbAccessoryAwakening::SetRecords({EquipmentAwakening<DbAccessoryAwakening>()});
        DbSkillAwakening skillAwakening;
        skillAwakening.Option1 = StatType::Attack;
        skillAwakening.Value1 = 10;
        skillAwakening.Option2 = StatType::Hp;
        skillAwakening.Value2 = 20;
        // The last three options depend on the skill, and no value is filled in for them here.
        skillAwakening.Option3 = StatType::SkillSpecific;
        skillAwakening.Option4 = StatType::SkillSpecific;
        skillAwakening.Option5 = StatType::SkillSpecific;
        // The same 5 (l + 1) steps as for equipment, but ending at level 5 with 30.
        skillAwakening.Level0 = 5;
        skillAwakening.Level1 = 10;
        skillAwakening.Level2 = 15;
        skillAwakening.Level3 = 20;
        skillAwakening.Level4 = 25;
        skillAwakening.Level5 = 30;
        DbSkillAwakening::SetRecords({skillAwakening});
        DbSkill::SetRecords({Skill(1, GradeType::Normal), Skill(2, GradeType::Normal), Skill(3, GradeType::Rare)});

        DbAwakeningMaterial material;
        // Awakening an item from 0 up to 7 therefore takes 1 + 2 + ... + 7 = 28 copies and 2800
        // stones.
        material.EquipmentCount1 = 1, material.EquipmentCount2 = 2, material.EquipmentCount3 = 3;
        material.EquipmentCount4 = 4, material.EquipmentCount5 = 5, material.EquipmentCount6 = 6;
        material.EquipmentCount7 = 7;
        material.StoneCount1 = 100, material.StoneCount2 = 200, material.StoneCount3 = 300;
        material.StoneCount4 = 400, material.StoneCount5 = 500, material.StoneCount6 = 600;
        material.StoneCount7 = 700;
        DbAwakeningMaterial::SetRecords({material});
        std::vector<DbGrowthMaterial> growth;
        // Forty rows because the highest growth cap is 5 x (7 + 1) = 40, so each level an item can
        // reach has its cost.
        for (int32_t g = 1; g <= 40; ++g) {
            DbGrowthMaterial row;
            row.Id = g;
            // Three grade columns get a cost; for g = 3 they are 30, 31 and 43. The other columns
            // keep the row's default, so a test that grows an item of another grade has to fill in
            // its column first.
            row.Normal1 = 10 * g;
            row.Normal2 = 10 * g + 1;
            row.Rare4 = 10 * g + 13;
            growth.push_back(row);
        }
        DbGrowthMaterial::SetRecords(growth);

        // All the weight sits on one grade, one step and one skill grade, which makes the default
        // summon result predictable. Tests that need a spread call these setters again.
        SetGradeOdds({{FullGradeType::Normal1, 10000}});
        SetStepOdds({10000, 0, 0, 0, 0});
        SetSkillOdds({{GradeType::Normal, 10000}});
        DbSummonProduct product;
        product.Id = SummonFullType{};
        product.Counts = 10;
        product.Cost = 500;
        DbSummonProduct::SetRecords({product});
    }

    // Every record at its initial value, the settings with auto-progress as given.
    static void InstallProgressionRecords(bool autoProgress) {
        // The base records come first, then the play and badge records that this fixture adds, and
        // the settings last.
        InstallRecords();
        DbUserPlay::Init(DbUserPlay::GetInitials());
        DbUserBadge::Init(DbUserBadge::GetInitials());
        SetAutoProgress(autoProgress);
    }

    static void SetAutoProgress(bool on) {
        DbUserSetting::List settings;
        // The list owns its rows, so it is moved into Init. The whole settings row is replaced,
        // which means other settings changed earlier in a test go back to the values given here.
        settings.push_back(std::make_unique<DbUserSetting>(0, on, false, Define::Language::Korean, 1.0f, 1.0f, 1, 1));
        DbUserSetting::Init(std::move(settings));
    }

    // The controllers the root makes at start, in its order.
    static void StartField() {
        // Stage, tables and records should be prepared before this call, because starting the play
        // controller refreshes the play from them. Changes made afterwards do not go through that
        // first refresh.
        WeaponController::I().Init();
        AccessoryController::I().Init();
        PlayController::I().Init();
        QuestController::I().Init();
        LevelController::I().Init();
    }

    void Frames(int n) {
        // Each frame lasts whatever fixed step is currently set.
        for (int i = 0; i < n; ++i) _app->RunFrame();
    }
    // Game time passes in frames of a tenth of a second.
    void Seconds(double seconds) {
        _app->SetFixedStep(0.1);
        // Adding 0.5 rounds to the nearest frame, since the cast alone would drop a frame whenever
        // the product falls just short of a whole number. For 4.5 seconds this runs 45 frames.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) _app->RunFrame();
        // Later calls to Frames then run at sixty frames a second instead of the coarse step.
        _app->SetFixedStep(1.0 / 60.0);
    }

    static FieldManager& Field() { return Manager::Field(); }
    static DbUserLevel& Level() { return DbUserLevel::Get(0); }
    static DbUserPlay& Play() { return DbUserPlay::Get(0); }
    static DbUserWeapon& Weapon(int32_t id) { return DbUserWeapon::Get(id); }

    // Installs levels 1 to maxLevel in place of the earlier table, so a test can move the level
    // cap by calling it with another number.
    static void SetLevels(int32_t maxLevel) {
        std::vector<DbCharacterLevel> levels;
        for (int32_t l = 1; l <= maxLevel; ++l) {
            DbCharacterLevel row;
            row.Id = l;
            row.NeedExp = 100;
            row.Reward = CurrencyType::LevelPoint;
            row.RewardCount = 1;
            levels.push_back(row);
        }
        DbCharacterLevel::SetRecords(levels);
    }

    static void SetGradeOdds(const std::vector<std::pair<FullGradeType, int32_t>>& odds) {
        std::vector<DbSummonGradeProbability> rows;
        // One row per grade, keyed by the first full grade of each: 0, 5, 10 and so on up to 30.
        // An entry in odds with a full grade in between matches no row and is dropped silently.
        for (int32_t g = 0; g <= 30; g += 5) {
            DbSummonGradeProbability row;
            row.Id = static_cast<FullGradeType>(g);
            for (const auto& [grade, p] : odds)
                if (grade == row.Id) row.Probability = p;
            rows.push_back(row);
        }
        DbSummonGradeProbability::SetRecords(rows);
    }
    // The position in the list becomes the row's Id, and there are as many rows as entries, so a
    // test should pass a weight for each step, zeros included.
    static void SetStepOdds(const std::vector<int32_t>& odds) {
        std::vector<DbSummonNumberProbability> rows;
        for (int32_t k = 0; k < static_cast<int32_t>(odds.size()); ++k) {
            DbSummonNumberProbability row;
            row.Id = k;
            row.Probability = odds[static_cast<size_t>(k)];
            rows.push_back(row);
        }
        DbSummonNumberProbability::SetRecords(rows);
    }
    static void SetSkillOdds(const std::vector<std::pair<GradeType, int32_t>>& odds) {
        std::vector<DbSummonSkillProbability> rows;
        // Writes a row for each of the seven grades. Those not named in odds keep the row's
        // default probability.
        for (int32_t g = 0; g <= 6; ++g) {
            DbSummonSkillProbability row;
            row.Id = static_cast<GradeType>(g);
            for (const auto& [grade, p] : odds)
                if (grade == row.Id) row.Probability = p;
            rows.push_back(row);
        }
        DbSummonSkillProbability::SetRecords(rows);
    }

    // Monsters grow with the stage: on stage 3 they have 30 attack and 300 hp.
    static DbStageLevel Stage(int32_t id, StageType type, int32_t goal) {
        DbStageLevel row;
        row.Id = id;
        row.StageType = type;
        row.GoalCount = goal;
        row.MinSpawnCount = 1;
        row.MaxSpawnCount = 3;
        row.MaxMonsterCount = 10;
        row.SpawnCoolTime = 2;
        row.MonsterAttack = 10 * id;
        row.MonsterHp = 100 * id;
        row.Monsters = {1, 2};
        row.Name = "Stage " + std::to_string(id);
        // Whole-number division gives each pair of stages one background: 1 and 2 use Field1, 3
        // and 4 use Field2, 7 and 8 use Field4.
        row.Background = "Field" + std::to_string((id + 1) / 2);
        return row;
    }
    static DbStageReward FieldReward(int32_t s) {
        // After the Id come exp, gold, weapon stones and accessory stones per kill, so stage 1
        // pays 10, 100, 1 and 2.
        DbStageReward row = StageReward(s, 10 * s, 100 * s, s, 2 * s);
        // Item 1 is the single candidate for a drop. The chances are not set here, so a test that
        // wants drops has to raise them in the reward row.
        row.Weapons = {1};
        row.Accessories = {1};
        row.FirstClearReward = CurrencyType::Dia;
        row.FirstClearRewardCounts = 5 * s;
        return row;
    }
    static DbStageBase Base(StageType type, int32_t timeLimit) {
        DbStageBase row;
        row.Id = type;
        row.TimeLimit = timeLimit;
        // Boss stages alone spawn in the center.
        row.IsCenterSpawn = type == StageType::Boss;
        return row;
    }
    static DbMonster Monster(int32_t id) {
        DbMonster row;
        row.Id = id;
        row.Resource = "Monster" + std::to_string(id);
        return row;
    }
    // One body serves both dungeon tables because their rows have the same field names. Stage 2
    // gets monsters with 2000 attack and 20000 hp. The spawn counts and cooldown are not set and
    // stay at the row's defaults.
    template <typename Row>
    static Row DungeonStage(int32_t id) {
        Row row;
        row.Id = id;
        row.StageType = StageType::Normal;
        row.GoalCount = 5;
        row.MonsterAttack = 1000 * id;
        row.MonsterHp = 10000 * id;
        row.Monsters = {3};
        row.NameId = DungeonNameId;
        row.Background = "Dungeon";
        return row;
    }
    // Ids start at 1 and full grades at 0, hence the minus one. Id 14 becomes full grade 13 and
    // grade 13 / 5 = 2, and Id 35 ends at full grade 34 and grade 6.
    template <typename Row>
    static Row GradedItem(int32_t id) {
        Row row;
        row.Id = id;
        row.FullGrade = static_cast<FullGradeType>(id - 1);
        row.Grade = static_cast<GradeType>((id - 1) / 5);
        return row;
    }
    // Fills the numbered fields of either awakening table in a loop, through arrays of pointers
    // into the local row. For l = 3 this gives Level3 = 20, Option3 = CriticalProbability and
    // Value3 = 30.
    template <typename Row>
    static Row EquipmentAwakening() {
        Row row;
        // Slot 0 is null so that the index equals the awakening level. The caps do have a field
        // for level 0, so their array has no gap.
        StatType* options[] = {nullptr,      &row.Option1, &row.Option2, &row.Option3,
                               &row.Option4, &row.Option5, &row.Option6, &row.Option7};
        int32_t* values[] = {nullptr,     &row.Value1, &row.Value2, &row.Value3,
                             &row.Value4, &row.Value5, &row.Value6, &row.Value7};
        int32_t* levels[] = {&row.Level0, &row.Level1, &row.Level2, &row.Level3,
                             &row.Level4, &row.Level5, &row.Level6, &row.Level7};
        for (int32_t l = 0; l <= 7; ++l) {
            *levels[l] = 5 * (l + 1);
            // Must stay ahead of the two writes below, which would otherwise go through the null
            // pointers of slot 0.
            if (l == 0) continue;
            *options[l] = AwakeningOptions[static_cast<size_t>(l)];
            *values[l] = 10 * l;
        }
        return row;
    }

    // Open to the tests, which read it and may clear it in the middle of a test.
    RecordingStageResults Results;

private:
    // Made in SetUp and released in TearDown, so each test runs on its own application.
    std::unique_ptr<Engine::Application> _app;
};
