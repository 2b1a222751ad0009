/*
 * Builds the one stage-attempt record: GetInitials starts it with CheckKillCount true and the
 * kills, time and boss health at zero.
 */
#include "Data/DbUser/DbUserPlay.h"

DbUserPlay::DbUserPlay(int32_t id, int32_t killCount, bool checkKillCount, int32_t timeLimit, float bossHp)
    : DbUserModel(id),
      KillCount(killCount, 0, this),
      CheckKillCount(checkKillCount, 0, this),
      TimeLimit(timeLimit, 0, this),
      BossHp(bossHp, 0, this) {}

DbUserPlay::List DbUserPlay::GetInitials() {
    List list;
    list.push_back(std::make_unique<DbUserPlay>(0, 0, true, 0, 0.0f));
    return list;
}
