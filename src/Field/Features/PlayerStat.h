#pragma once

#include "Controller/Ports/PlayerStatsPort.h"
#include "Field/Features/Stat.h"

class Player;

// The hero's health, range and bar. Its bar is the "Hp" under the hero's root (two levels above
// the Player component). While it lives it is the port through which the totals set the hero's
// maximum health, so raising the hp stat during a fight heals by the difference.
class PlayerStat : public Stat, public PlayerStatsPort {
public:
    static constexpr float NormalAttackRange = 1.0f;
    static constexpr float BossAttackRange = 1.8f;

    explicit PlayerStat(Player& owner);
    ~PlayerStat() override;
    PlayerStat(const PlayerStat&) = delete;
    PlayerStat& operator=(const PlayerStat&) = delete;

    // 1.8 units on a boss stage, 1 elsewhere; the hero calls it at each spawn.
    void ResetAttackRange();

    // PlayerStatsPort: the recomputed hp total, without refilling.
    void SetMaxHp(int64_t hp) override;

private:
    Player& _owner;
};
