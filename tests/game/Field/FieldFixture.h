#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "Field/Monster.h"
#include "GameRegistration.h"
#include "Managers/Base/ResourceManager.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "game/Controller/ProgressionFixture.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/Resources/Resources.h"

// The progression world plus monster templates "Characters/Monster1..3": a pooled root with a
// body (where the monster component goes), "DamagePosition" and a health bar "Hp" in its frame.
// No hero stands on the field, so the searches measure from the field's centre.
class FieldFixture : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        _dir =
            std::filesystem::temp_directory_path() / ("idle_rpg_field_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_dir / "Prefabs" / "Characters");
        for (int id = 1; id <= 3; ++id) {
            std::ofstream(_dir / "Prefabs" / "Characters" / ("Monster" + std::to_string(id) + ".json"))
                << R"({"name": "Monster)" << id << R"(", "components": [{"type": "Poolable"}],
                  "children": [{"name": "Body"},
                               {"name": "DamagePosition", "transform": {"position": [0, 1]}},
                               {"name": "HpFrame", "transform": {"position": [0, 1.2], "scale": [2, 1]},
                                "children": [{"name": "Hp"}]}]})";
        }
        Engine::Resources::PushOverrideRoot(_dir);
        GameRegistration::Components();
        StartField();
    }

    void TearDown() override {
        Engine::Resources::ClearOverrideRoots();
        ProgressionFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    // Fresh rules (after a table change) on that stage.
    static void Restart(int32_t stage = 1) {
        ControllerRegistry::ResetForTests();
        InstallProgressionRecords(false);
        DbUserLevel::Get(0).Stage.SetValue(stage);
        StartField();
    }

    // A monster of kind 1 standing at pos, entered in the field's table like a wave's.
    static ::Monster* Place(Engine::Vec3 pos, int32_t kind = 1, bool isBoss = false) {
        FieldManager& field = Manager::Field();
        Engine::GameObject* root = Manager::Resource().Instantiate("Characters/Monster" + std::to_string(kind), 5,
                                                                   field.MonsterParent()->GetTransform());
        EXPECT_NE(root, nullptr);
        auto* monster = root->GetTransform()->GetChild(0)->Owner()->GetOrAddComponent<::Monster>();
        monster->Spawn(pos.X, pos.Y);
        const int32_t id = field.AddMonster(monster);
        monster->Init(id, DbMonster::Get(kind), isBoss);
        return monster;
    }

    static constexpr Engine::Vec3 Center{FieldManager::CenterX(), FieldManager::CenterY(), 0.0f};

private:
    std::filesystem::path _dir;
};
