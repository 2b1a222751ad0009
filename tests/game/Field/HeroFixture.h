#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "Controller/EquipController.h"
#include "Controller/LevelPointController.h"
#include "Controller/TotalStatController.h"
#include "Data/DbEquipment/DbSkill.h"
#include "Data/DbEquipment/DbSkillAwakening.h"
#include "Data/DbUser/DbUserEquip.h"
#include "Data/DbUser/DbUserLevelPoint.h"
#include "Data/DbUser/DbUserSetting.h"
#include "Data/DbUser/DbUserSkill.h"
#include "Field/Features/PlayerStat.h"
#include "Field/Monster.h"
#include "Field/Player.h"
#include "GameRegistration.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Game/SkillManager.h"
#include "Managers/Manager.h"
#include "game/Controller/ProgressionFixture.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Resources/Resources.h"

// The progression world with a hero and monsters on the field, and skills of the test's own.
// Templates: "Characters/Player" (root / Body / Rig, where the hero goes; "DamagePosition",
// "WeaponEffectPos" and the "Hp" bar), "Characters/Monster1" and one pooled effect per effect
// class under "Particles/". The field is not started: waves come only when a test places them.
class HeroFixture : public ProgressionFixture {
protected:
    // A skill row of the test: target and step scripts as the table writes them.
    struct SkillRow {
        // Also the key under which InstallSkills looks up the player's copy to set its awakening.
        int32_t Id;
        std::string Target;
        std::vector<std::string> ToDo;
        std::string Effect;
        bool UseHit = false;
        // In seconds.
        int32_t CoolTime = 10;
        int32_t ToDoCount = 1;
    };
    // An awakening row's three upgrades (levels 3, 4, 5).
    struct Upgrades {
        // Levels left out stay at Heal with value 0, so {{type, value}} describes an awakening
        // whose level 3 alone is of interest.
        SkillUpgradeType Type3 = SkillUpgradeType::Heal;
        int32_t Value3 = 0;
        SkillUpgradeType Type4 = SkillUpgradeType::Heal;
        int32_t Value4 = 0;
        SkillUpgradeType Type5 = SkillUpgradeType::Heal;
        int32_t Value5 = 0;
    };

    void SetUp() override {
        ProgressionFixture::SetUp();
        _dir =
            std::filesystem::temp_directory_path() / ("idle_rpg_hero_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir / "Prefabs" / "Characters");
        std::filesystem::create_directories(_dir / "Prefabs" / "Particles");
        std::ofstream(_dir / "Prefabs" / "Characters" / "Player.json") << R"({"name": "Player",
            "children": [{"name": "Body", "children": [{"name": "Rig",
                             "children": [{"name": "Weapon", "children": [{"name": "WeaponEffectPos"}]}]}]},
                         {"name": "DamagePosition", "transform": {"position": [0, 1.5]}},
                         {"name": "HpFrame", "transform": {"position": [0, 1.2], "scale": [2, 1]},
                          "children": [{"name": "Hp"}]}]})";
        for (int id = 1; id <= 3; ++id)
            std::ofstream(_dir / "Prefabs" / "Characters" / ("Monster" + std::to_string(id) + ".json"))
                << R"({"name": "Monster)" << id << R"(", "components": [{"type": "Poolable"}],
                  "children": [{"name": "Body"},
                               {"name": "DamagePosition", "transform": {"position": [0, 1]}},
                               {"name": "HpFrame", "transform": {"position": [0, 1.2]},
                                "children": [{"name": "Hp"}]}]})";
        for (const char* effect : {"Skill_WarStomp", "Skill_DarkCloud", "Skill_MonsterHit", "Skill_EnchantAttack",
                                   "Skill_Meteor", "Skill_Blink"})
            std::ofstream(_dir / "Prefabs" / "Particles" / (std::string(effect) + ".json"))
                << R"({"name": ")" << effect << R"(", "components": [{"type": "Poolable"}],
                      "children": [{"name": "Part"}]})";
        Engine::Resources::PushOverrideRoot(_dir);
        GameRegistration::Components();
        StartField();
    }

    void TearDown() override {
        // The root is dropped before the directory goes, so that no lookup is directed at deleted
        // files.
        Engine::Resources::ClearOverrideRoots();
        ProgressionFixture::TearDown();
        std::error_code ec;
        // The overload with an error code reports a failed removal through ec instead of throwing
        // out of TearDown.
        std::filesystem::remove_all(_dir, ec);
    }

    // The hero as the field scene makes it, spawned at pos.
    static ::Player* SpawnHero(Engine::Vec3 pos = FieldManager::PlayerStart) {
        Engine::GameObject* root = Manager::Resource().Instantiate("Characters/Player");
        EXPECT_NE(root, nullptr);
        // The template carries no Player component, so it is added to Rig, two levels below the
        // root.
        auto* hero = root->GetTransform()->GetChild(0)->GetChild(0)->Owner()->GetOrAddComponent<::Player>();
        hero->Spawn(pos.X, pos.Y);
        return hero;
    }

    // A monster standing at pos with `hp` health, entered in the field's table like a wave's.
    static ::Monster* Place(Engine::Vec3 pos, int64_t hp = 1000000) {
        FieldManager& field = Manager::Field();
        Engine::GameObject* root =
            Manager::Resource().Instantiate("Characters/Monster1", 5, field.MonsterParent()->GetTransform());
        EXPECT_NE(root, nullptr);
        // A copy that comes back from the pool may already have its Monster component; a second
        // one must not be added.
        auto* monster = root->GetTransform()->GetChild(0)->Owner()->GetOrAddComponent<::Monster>();
        monster->Spawn(pos.X, pos.Y);
        // The table hands out the id that Init needs, so the monster is entered before it is
        // initialised.
        const int32_t id = field.AddMonster(monster);
        monster->Init(id, DbMonster::Get(1), false);
        // Written after Init so that this health replaces what Init set up. Both fields get the
        // same value, which makes Damage start at 0.
        monster->Stat().maxHp = monster->Stat().Hp = hp;
        return monster;
    }

    // Installs the skills (awakening row i + 1 for skill row i) and the player's copies of them
    // at the given awakening levels.
    static void InstallSkills(const std::vector<SkillRow>& rows, const std::vector<Upgrades>& upgrades = {},
                              const std::vector<int32_t>& awakenings = {}) {
        std::vector<DbSkill> skills;
        std::vector<DbSkillAwakening> awakeningRows;
        for (size_t i = 0; i < rows.size(); ++i) {
            DbSkill skill;
            skill.Id = rows[i].Id;
            skill.SkillTarget = rows[i].Target;
            skill.ToDo = rows[i].ToDo;
            skill.EffectTemplate = rows[i].Effect;
            skill.UseHit = rows[i].UseHit;
            skill.CoolTime = rows[i].CoolTime;
            skill.ToDoCount = rows[i].ToDoCount;
            skill.Animation = "Skill_Cast";
            skill.Sound = EffectSound::Skill1;
            skill.Awakening = static_cast<int32_t>(i) + 1;
            skills.push_back(skill);
            DbSkillAwakening row;
            row.Id = static_cast<int32_t>(i) + 1;
            if (i < upgrades.size()) {
                row.Upgrade3 = upgrades[i].Type3, row.Value3 = upgrades[i].Value3;
                row.Upgrade4 = upgrades[i].Type4, row.Value4 = upgrades[i].Value4;
                row.Upgrade5 = upgrades[i].Type5, row.Value5 = upgrades[i].Value5;
            }
            awakeningRows.push_back(row);
        }
        DbSkillAwakening::SetRecords(awakeningRows);
        DbSkill::SetRecords(skills);
        DbSkill::BuildScripts();
        DbUserSkill::Init(DbUserSkill::GetInitials());
        for (size_t i = 0; i < rows.size() && i < awakenings.size(); ++i)
            DbUserSkill::Get(rows[i].Id).Awakening.SetValue(awakenings[i]);
    }

    // Every strike and skill hit critical (or none).
    static void SetCertainCritical(bool on) {
        // The change is carried through by hand in three steps: the level, the value derived from
        // it, and then the total that combat reads.
        LevelPointController::Data().CriticalProbabilityLevel.SetValue(on ? 100 : 0);
        LevelPointController::CriticalProbability().SetValueByLevel();
        TotalStatController::I().Apply(StatType::CriticalProbability);
    }

    static Engine::Vec3 Center() { return {FieldManager::CenterX(), FieldManager::CenterY(), 0.0f}; }
    // The health missing from the maximum, which equals the damage taken as long as the monster
    // began full, as Place leaves it.
    static int64_t Damage(const ::Monster& monster) { return monster.Stat().maxHp - monster.Stat().Hp; }
    static TotalStatController& Totals() { return TotalStatController::I(); }
    static SkillManager& Skills() { return Manager::Skill(); }

private:
    std::filesystem::path _dir;
};
