#pragma once

#include <cstdint>
#include <vector>

#include "Controller/Utils/ControllerField.h"
#include "Utils/Define.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routines.h"

// The battle field: where the player fights (the field or a dungeon, and which dungeon stage) and
// the end of an attempt (game over), and the background map. Monsters, the fade and the player join
// it later; a game over carries out what the progression rules need from it, so they run headless.
class FieldManager {
public:
    // Seconds from a game over to the reset of the field, and to the next wave.
    static constexpr float ResetDelay = 1.0f;
    static constexpr float SpawnDelay = 2.0f;

    FieldManager() = default;
    ~FieldManager();
    FieldManager(const FieldManager&) = delete;
    FieldManager& operator=(const FieldManager&) = delete;

    // Where the player fights. The stage panel listens; the level rules read it to pick the stage table.
    ControllerField<Define::DungeonType> CurDungeon{Define::DungeonType::Field};
    // The dungeon stage being played (read together with CurDungeon).
    int32_t CurStage = 1;

    // Lays out the field for the current stage (its background, for now).
    void Init();
    // Replaces the background with the one of the current stage or dungeon.
    void SetMap();
    Engine::GameObject* Map() const { return _map.Get(); }

    bool IsGameOver() const { return _isGameOver; }
    // Game overs since the field was made (the state report shows it).
    int32_t GameOverCount() const { return _gameOverCount; }

    // Ends the current attempt. Leaving a dungeon (any end that is not entering one) returns to the
    // field; a loss reports the place that was left to the level rules. The next attempt starts
    // after the fade.
    void GameOver(bool isWin, bool enterDungeon = false, Define::DungeonType prevType = Define::DungeonType::Field,
                  int32_t prevStage = 1);
    // Ends the current attempt as a loss of the place the player leaves and plays the dungeon stage.
    void EnterDungeon(Define::DungeonType dungeonType, int32_t curStage);

private:
    void ResetGame();
    void SpawnGame();

    // The delayed steps of game overs not yet run; they must not outlive the field.
    std::vector<Engine::RoutineHandle> _pending;
    Engine::Ref<Engine::GameObject> _map;
    bool _isGameOver = false;
    int32_t _gameOverCount = 0;
};
