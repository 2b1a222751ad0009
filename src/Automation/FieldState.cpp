#include "Automation/FieldState.h"

#include "Automation/GameStateReport.h"
#include "Automation/HeroState.h"
#include "Data/Enums/EnumTraits.h"
#include "Field/Monster.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "Scenes/FieldScene.h"

#include "engine/Core/GameObject.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json Point(Engine::Vec3 p) { return nlohmann::json::array({p.X, p.Y}); }

} // namespace

std::string FieldState::Json() {
    nlohmann::json field = nlohmann::json::object();
    auto* scene = Engine::FindObjectOfType<FieldScene>();
    if (scene == nullptr || !Manager::Exists()) return field.dump();
    field["playSeconds"] = scene->PlaySeconds();
    FieldManager& manager = Manager::Field();
    Engine::GameObject* map = manager.Map();
    field["map"] = map ? nlohmann::json(map->Name()) : nlohmann::json(nullptr);
    field["CurDungeon"] = std::string(EnumName(manager.CurDungeon.Value()));
    field["CurStage"] = manager.CurStage;
    field["IsGameOver"] = manager.IsGameOver();
    field["gameOvers"] = manager.GameOverCount();
    field["kills"] = manager.Kills();

    nlohmann::json monsters = nlohmann::json::array();
    for (const MonsterTable::Entry& e : manager.Monsters()) {
        const Monster& m = *e.Value;
        monsters.push_back({{"id", e.Id},
                            {"state", std::string(EnumName(m.State()))},
                            {"status", std::string(EnumName(m.Status()))},
                            {"hp", m.Stat().Hp},
                            {"maxHp", m.Stat().maxHp},
                            {"position", Point(m.Position())},
                            {"boss", m.Stat().IsBoss()}});
    }
    field["monsters"] = std::move(monsters);
    // The hero, the live skill effects and the skill bar's cool-downs.
    HeroState::AddTo(field);
    return field.dump();
}

void FieldState::Register() {
    GameStateReport::AddSection("field", [] { return Json(); });
}
