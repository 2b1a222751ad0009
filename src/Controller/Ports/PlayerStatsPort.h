#pragma once

#include <cstdint>

// What the totals tell the player character on the field. Until the field sets its own, a
// headless stand-in keeps the last figures so that the rules run (and are checked) without it.
class PlayerStatsPort {
public:
    virtual ~PlayerStatsPort() = default;

    // The character's maximum hp follows every recomputed hp total.
    virtual void SetMaxHp(int64_t hp) = 0;

    // The port in use: the one set last, or the headless stand-in.
    static PlayerStatsPort& Current();
    // Not owned; nullptr goes back to the headless stand-in.
    static void Set(PlayerStatsPort* port);
};

// Keeps what it was told.
class HeadlessPlayerStats : public PlayerStatsPort {
public:
    void SetMaxHp(int64_t hp) override {
        MaxHp = hp;
        ++MaxHpUpdates;
    }

    int64_t MaxHp = 0;
    int32_t MaxHpUpdates = 0;
};
