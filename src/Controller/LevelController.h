#pragma once

#include <cstdint>
#include <string>

#include "Controller/Utils/Controller.h"
#include "Data/Enums/StageType.h"
#include "Utils/Define.h"

class DbUserLevel;
class DbStageLevel;
class DbCharacterLevel;
class DbMonster;

// The character's level and experience, the field's stage progression, the clear and fail rules of
// the field and of both dungeons, the rewards of a clear, the settings of the stage being played,
// and the combat power.
class LevelController : public Controller<LevelController> {
public:
    // The player's level record, bound at the class's first use.
    static DbUserLevel& Data();
    // The row of the current field stage.
    static const DbStageLevel& StageMeta();
    // The row of level Level + 1, or null at the last level of the table.
    static const DbCharacterLevel* NextLevelMeta();

    // Forces the instance into being (it computes the power and keeps it up to date).
    void Init() {}

    // The stage being played: the field's current stage, or the dungeon stage of the field manager.
    // Throws "잘못된 던전 타입" for any other kind of play.
    StageType GetStageType() const;
    int32_t GetStageGoalCount() const;
    int64_t GetMonsterAttack() const;
    int64_t GetMonsterHp() const;
    int32_t GetSpawnCoolTime() const;
    int32_t GetMaxMonsterCount() const;
    int32_t GetMinSpawnCount() const;
    int32_t GetMaxSpawnCount() const;
    // A dungeon's name is a text of the loaded language.
    std::string GetName() const;
    std::string GetBackground() const;
    // The field stage's clear mark; in a dungeon, whether the kill goal is reached.
    bool GetIsStageClear() const;
    // One of the stage's monsters, drawn uniformly.
    const DbMonster& GetRandomMonster() const;

    // The experience of one field kill, raised by the exp bonus rate.
    void GetMonsterKillReward();
    // False at the last level: there is nothing to level up to.
    static bool CanLevelUp();
    // Exp / the next level's need (may pass 1; screens clamp). A full bar (1) at the last level.
    static float ExpPerNeed();
    static bool IsMaxLevel();
    // The experience the next level needs; 0 at the last level.
    static int64_t NextLevelNeedExp();
    // One level, when the experience suffices and the table has a next level.
    void LevelUp();

    // At the start of the field: with auto-progress on, a cleared stage moves one on (Pass stages too)
    // and the play starts afresh on it.
    void SetFirstStage();
    // To the next stage (jumping a Pass stage with auto-progress on) and a fresh play. False, and no
    // change, at the last stage.
    bool GoNextStage();
    // The stage row GoNextStage would enter now, or null when it would do nothing.
    static const DbStageLevel* NextStage();
    // The field stage last lost in this run (0 for none); the stage panel offers it again.
    static int32_t LostStage();
    void OnStageClear(Define::DungeonType clearType, int32_t clearStage);
    // Any end of a play without a win; failedStage is not used.
    void OnStageFailed(Define::DungeonType failedType, int32_t failedStage);

    // Power of all weapons and accessories, the gold stats and the level-point stats, into Data().Power.
    void CalculatePower();
    // That sum, without storing it.
    static int64_t ComputePower();

    // The stage and level numbers the analytics log: below 20, tens below 100, hundreds.
    static bool IsMilestone(int32_t number);

private:
    friend class Singleton<LevelController>;
    LevelController();

    void ClearField();
    // Leaves a dungeon after a clear: a fresh play, then the next field stage.
    void LeaveDungeon();
};
