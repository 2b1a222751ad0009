#include "Controller/PlayController.h"

#include "Controller/AccessoryController.h"
#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Controller/Ports/FieldPort.h"
#include "Controller/QuestController.h"
#include "Controller/Utils/ClassState.h"
#include "Controller/WeaponController.h"
#include "Data/DbStage/DbStageBase.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/DbUser/DbUserPlay.h"
#include "engine/Core/Routines.h"

namespace {

struct Bound {
    DbUserPlay& data = DbUserPlay::Get(0);
    Engine::RoutineHandle timer;
    ~Bound() { Engine::Routines::Kill(timer); }
};

Bound& State() { return ClassState<Bound>(); }

bool InDungeon() { return FieldPort::Current().CurDungeon.Value() != Define::DungeonType::Field; }

} // namespace

DbUserPlay& PlayController::Data() { return State().data; }

PlayController::PlayController() { OnStageRefreshed(); }

void PlayController::OnStageRefreshed() {
    Bound& s = State();
    // The old countdown must stop first, or two timers would lower the same limit.
    Engine::Routines::Kill(s.timer);
    s.timer = {};

    LevelController& level = LevelController::I();
    s.data.KillCount.SetValue(0);
    s.data.CheckKillCount.SetValue(InDungeon() || !DbUserLevel::Get(0).IsStageClear.Value());
    StageType type = level.GetStageType();
    s.data.TimeLimit.SetValue(DbStageBase::Get(type).TimeLimit);
    // The limit is set before this line because the routine reads it as it starts.
    if (s.data.CheckKillCount.Value()) s.timer = Engine::Routines::Run(TimerRoutine());
    if (type == StageType::Boss) s.data.BossHp.SetValue(1.0f);
}

Engine::Routine PlayController::TimerRoutine() {
    DbUserPlay& data = State().data;
    if (data.TimeLimit.Value() < 0) co_return;
    // A limit of 0 fails on the next frame rather than inside the refresh that started the timer:
    // the failure refreshes the play again, and a stage that stays put would recurse without end.
    if (data.TimeLimit.Value() <= 0) co_await Engine::WaitFrame();
    while (true) {
        if (data.TimeLimit.Value() <= 0) {
            FieldPort::Current().GameOver(false, false, Define::DungeonType::Field, 1);
            co_return;
        }
        co_await Engine::WaitSeconds(1.0f);
        data.TimeLimit.SetValue(data.TimeLimit.Value() - 1);
    }
}

void PlayController::KillMonster() {
    Bound& s = State();
    FieldPort& field = FieldPort::Current();
    if (!InDungeon()) {
        QuestController::I().DoQuests(QuestType::MonsterKillCount, 1);
        s.data.KillCount.SetValue(s.data.KillCount.Value() + 1);
        bool clear = s.data.CheckKillCount.Value() && IsClear();
        CurrencyController::I().GetMonsterKillReward();
        LevelController::I().GetMonsterKillReward();
        WeaponController::I().GetMonsterKillReward();
        AccessoryController::I().GetMonsterKillReward();
        if (clear) {
            s.data.CheckKillCount.SetValue(false);
            LevelController::I().OnStageClear(field.CurDungeon.Value(), field.CurStage);
        }
        return;
    }

    s.data.KillCount.SetValue(s.data.KillCount.Value() + 1);
    if (IsClear()) {
        s.data.CheckKillCount.SetValue(false);
        LevelController::I().OnStageClear(field.CurDungeon.Value(), field.CurStage);
    }
}

bool PlayController::IsClear() const {
    return State().data.KillCount.Value() >= LevelController::I().GetStageGoalCount();
}

void PlayController::SetBossHp(float hp) { State().data.BossHp.SetValue(hp); }

bool PlayController::IsTimerRunning() const { return Engine::Routines::IsRunning(State().timer); }
