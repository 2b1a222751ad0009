#pragma once

#include <cstdint>

// Energy save: a dim screen over the HUD, presented frames capped while the game plays on, and
// the gold earned since it went on. Off again with a tap anywhere on its screen.
class EnergySaveMode {
public:
    static constexpr int PresentFpsCap = 30;

    static void TurnOn();
    static void TurnOff();
    static bool IsOn();
    // Gold that came in since it went on; spending never counts against it.
    static int64_t GoldEarned();
    // Follows the gold balance (called every frame while on).
    static void Track();
    // The "energySave" section of the state report.
    static void Register();
    static void Reset();
};
