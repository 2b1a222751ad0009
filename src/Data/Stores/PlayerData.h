#pragma once

#include <map>
#include <optional>
#include <string>

#include "Data/Stores/SaveTime.h"

// Fills the game-state player records at start-up and shows them to the automation.
//
// The two halves of a load (the "Info" object; the item and quest lists) are read and converted
// completely before any record is set, so a save that does not read leaves every record of that
// half unset: the error is logged with the saved key, and IsLoadComplete() stays false so that
// nothing is written back over the saved data.
class PlayerData {
public:
    // Every game-state record from its initial records, as for a new player, and the language
    // table for the language setting. Reports each record table to the load counter.
    static void LoadNewPlayer();

    // The "Info" half: currencies, equipment, level, level points and stats from the saved object
    // (or initial records without one), then the language table, then the badge and play records.
    // False, with the error logged, when the saved object does not read.
    static bool LoadInfo(const std::optional<std::string>& infoJson, const SaveTime& now);

    // The list half, from the player's saved key/value data: weapons, accessories, skills and
    // quests (initial records when nothing is saved under "Weapons"). False, with the error
    // logged, when a list does not read or a key of the set is missing.
    static bool LoadHave(const std::map<std::string, std::string>& playerData, const SaveTime& now);

    // Why the last half that failed did not read (empty when none failed).
    static const std::string& LastError();

    // Both halves have been loaded since start-up: only then may the records be saved.
    static bool IsLoadComplete();

    // Every player record as JSON: {"DbUserCurrency": [{"Id": 0, "Gold": 0, ...}], ...}, one key
    // per record class, members by name.
    static std::string RecordsJson();

    // Forgets which halves were loaded (for tests).
    static void ResetLoadState();
};
