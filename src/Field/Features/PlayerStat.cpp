/*
 * Gives the hero's stat its two attack ranges and registers it as the port for maximum health,
 * which it hands on to the Player.
 */
#include "Field/Features/PlayerStat.h"

#include "Controller/LevelController.h"
#include "Data/Enums/StageType.h"
#include "Field/Player.h"

#include "engine/Core/Transform.h"

PlayerStat::PlayerStat(Player& owner) : Stat(owner.Root() ? owner.Root()->Owner() : nullptr), _owner(owner) {
    SetAttackRange(NormalAttackRange);
    PlayerStatsPort::Set(this);
}

PlayerStat::~PlayerStat() {
    // Another PlayerStat may hold the port by now, and its registration must stay.
    if (&PlayerStatsPort::Current() == this) PlayerStatsPort::Set(nullptr);
}

void PlayerStat::ResetAttackRange() {
    SetAttackRange(LevelController::I().GetStageType() == StageType::Boss ? BossAttackRange : NormalAttackRange);
}

void PlayerStat::SetMaxHp(int64_t hp) { _owner.ApplyMaxHp(hp); }
