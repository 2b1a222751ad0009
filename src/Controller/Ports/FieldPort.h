#pragma once

#include <cstdint>

#include "Controller/Utils/ControllerField.h"
#include "Utils/Define.h"

// What the rules ask of the battle field: where the player fights and the end of an attempt. The
// field manager is the one (it derives from this and registers itself while it lives), so the
// rules never include it.
class FieldPort {
public:
    FieldPort(const FieldPort&) = delete;
    FieldPort& operator=(const FieldPort&) = delete;

    // Where the player fights. The stage panel listens; the level rules read it to pick the stage table.
    ControllerField<Define::DungeonType> CurDungeon{Define::DungeonType::Field};
    // The dungeon stage being played (read together with CurDungeon).
    int32_t CurStage = 1;

    // Ends the current attempt (FieldManager::GameOver says how).
    virtual void GameOver(bool isWin, bool enterDungeon = false,
                          Define::DungeonType prevType = Define::DungeonType::Field, int32_t prevStage = 1) = 0;

    // The root's field: asking builds the root when there is none, as Manager::Field() does.
    static FieldPort& Current();

protected:
    FieldPort();
    virtual ~FieldPort();
};
