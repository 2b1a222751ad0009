#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class SaveTime;

// Pays an idle player for the time away. At start, once both halves of the save have loaded, the
// time since the save was written (by the backend's clock, at most eight hours) pays the kill
// rewards of the highest cleared field stage at the kill rate of the last minutes of play, which
// every save carries. A save dated later than the clock (the clock moved back) pays nothing.
//
// The payment goes into the records and the save is written before the "while you were away" popup
// shows, so a crash either loses the whole payment with its save (the old save's time stands and
// the next start pays again) or keeps both; never twice.
class OfflineRewards {
public:
    static constexpr double MaxAwaySeconds = 8 * 3600.0;
    // The kill rate is measured over this much game time before each save.
    static constexpr double RateWindowSeconds = 300.0;
    // Below this much play the measurement is too short: the rate loaded from the save stands.
    static constexpr double MinRateSeconds = 30.0;
    // The player data key the rate is saved under.
    static constexpr const char* Key = "Offline";

    struct Payment {
        double AwaySeconds = 0; // as counted, after the cap
        int32_t Stage = 0;
        int64_t Kills = 0;
        int64_t Gold = 0;
        int64_t Exp = 0;
        int64_t WeaponGrowthStone = 0;
        int64_t AccessoryGrowthStone = 0;
    };

    // The payment for `awaySeconds` at `killsPerSecond` on field stage `stage` (none below 1 or at no
    // time), with the level-point bonuses on gold and exp. Pure: nothing is paid.
    static Payment Compute(double awaySeconds, double killsPerSecond, int32_t stage);

    // Each frame: samples the kills for the rate while the field scene is up (onField, asked only
    // when there is something to do), and tells when the popup of a saved payment is due there:
    // true once, and the caller shows it with Last().
    static bool Update(double now, const std::function<bool()>& onField);
    // The saved form of the current rate, for a write.
    static std::string SavedRate();
    // Reads the rate a save carried; a missing or damaged one reads as no rate (logged).
    static void LoadRate(const std::optional<std::string>& saved);
    // With both halves loaded: pays for the time from `saved` (none for a new player) to `now`
    // into the records. True when something was paid; the caller saves, then calls Saved().
    static bool PayOnLoad(const std::optional<SaveTime>& saved, const SaveTime& now);
    // The save carrying the payment was written: the popup may show.
    static void Saved();

    // The last payment (zero when none was due) and whether its popup has shown, for the state report.
    static const Payment& Last();
    static bool Shown();
    static double KillsPerSecond();
    // The "offline" section of the state report (added from the top).
    static std::string StateJson();
    // Forgets everything (tests).
    static void Reset();
};
