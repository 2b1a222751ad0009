#include "Managers/Game/FieldManager.h"

#include "Managers/Base/ResourceManager.h"
#include "Managers/Manager.h"

#include <algorithm>

#include "Controller/LevelController.h"

FieldManager::~FieldManager() {
    for (Engine::RoutineHandle handle : _pending) Engine::Routines::Kill(handle);
}

void FieldManager::GameOver(bool isWin, bool enterDungeon, Define::DungeonType prevType, int32_t prevStage) {
    _isGameOver = true;
    ++_gameOverCount;

    if (!enterDungeon && CurDungeon.Value() != Define::DungeonType::Field)
        CurDungeon.SetValue(Define::DungeonType::Field);
    if (!isWin) LevelController::I().OnStageFailed(prevType, prevStage);

    // Plain delayed calls: killing tagged routines at a later game over does not cancel them.
    std::erase_if(_pending, [](Engine::RoutineHandle h) { return !Engine::Routines::IsRunning(h); });
    _pending.push_back(Engine::Routines::CallDelayed(ResetDelay, [this] { ResetGame(); }));
    _pending.push_back(Engine::Routines::CallDelayed(SpawnDelay, [this] { SpawnGame(); }));
}

void FieldManager::EnterDungeon(Define::DungeonType dungeonType, int32_t curStage) {
    Define::DungeonType prevType = CurDungeon.Value();
    int32_t prevStage = CurStage;
    CurStage = curStage;
    CurDungeon.SetValue(dungeonType);
    GameOver(false, true, prevType, prevStage);
}

void FieldManager::Init() { SetMap(); }

void FieldManager::SetMap() {
    if (Engine::GameObject* old = _map.Get()) Manager::Resource().Destroy(old);
    _map = Manager::Resource().Instantiate("Backgrounds/Chapter" + LevelController::I().GetBackground(), 1);
}

void FieldManager::ResetGame() {
    // The player's place follows the now current stage once the player is on the field.
    SetMap();
}

void FieldManager::SpawnGame() { _isGameOver = false; }
