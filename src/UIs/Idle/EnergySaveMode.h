#pragma once

#include <cstdint>
#include <string>

// Energy save: a dim screen over the HUD, presented frames capped while the game plays on, and
// the gold earned since it went on. Off again with a tap anywhere on its screen. With the
// setting IsAutoEnergySave on it turns itself on after EnergySaveIdleTimer::IdleSeconds of game
// time without a touch, click or key, on the field with no popup open.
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
    // The idle watch (a frame hook, added once).
    static void Register();
    // The "energySave" section of the state report (added from the top).
    static std::string StateJson();
    // One frame of the idle watch (the hook's work, open for tests).
    static void WatchIdle();
    // Game seconds without input counted toward turning on by itself.
    static double IdleSeconds();
    static void Reset();
};
