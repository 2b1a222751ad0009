#pragma once

#include <cstdint>

#include "Controller/Utils/Controller.h"
#include "engine/Core/Routine.h"

class DbUserPlay;

// The play in progress: kills towards the goal, whether kills can still clear it, the stage timer
// and the boss's hp for the HUD. Turns every monster death into kill rewards and, at the goal, into
// a stage clear.
class PlayController : public Controller<PlayController> {
public:
    // The player's play record (never saved), bound at the class's first use.
    static DbUserPlay& Data();

    // Forces the instance into being (it refreshes the play once).
    void Init() {}

    // A fresh play on the current stage: kills from 0, and the stage timer when kills can clear it.
    void OnStageRefreshed();
    // A monster died.
    void KillMonster();
    // The kill goal of the current play is reached.
    bool IsClear() const;
    // The boss's hp as a fraction of its maximum (HUD only).
    void SetBossHp(float hp);
    // The stage timer is counting down.
    bool IsTimerRunning() const;

private:
    friend class Singleton<PlayController>;
    PlayController();

    static Engine::Routine TimerRoutine();
};
