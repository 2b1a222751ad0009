#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

#include "Data/Stores/SaveTime.h"
#include "Services/LocalBackups.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Platform {
struct BackendError;
struct EntityObjectsResult;
} // namespace Platform

// Loads the player's snapshot from the backend into the records and writes it back: on every save
// trigger (stage, equipment, dia and dungeon tickets), every 300 seconds after the last good write,
// from the settings screen and before quitting.
//
// Nothing is written before both halves of the load have come in, so a load that failed can never
// be followed by initial records written over the player's save. A load that fails puts the login
// screen into its error state; Retry loads the halves still missing. Each write carries a sequence
// one above the last one stored, taken when its time result arrives, and the backend refuses a
// write whose sequence is not newer; both halves of a write go in one transaction.
class BackendStore : public Engine::Component {
public:
    static constexpr float PeriodicSaveSeconds = 300;
    static constexpr float FirstRetrySeconds = 15;

    void OnDestroy() override;

    void GetObjects();
    // Loads again the halves that failed (the login screen's retry button).
    void Retry();
    void Save() { SetUserData(false); }
    void SaveAndExit() { SetUserData(true); }
    void SetUserData(bool exitGame);
    // After a load that failed: sets the damaged save aside, writes the newest good backup over it
    // as the newest save, and loads again. False when there is no backup to restore.
    bool RestoreBackup();
    // The sequence of the backup a failed load offers, none when there is none (or the load did not fail).
    std::optional<int64_t> OfferedBackup() const { return _offeredBackup; }

    void StageChanged() { SetUserData(false); }
    void EquipChanged() { SetUserData(false); }
    void CurrencyChanged() { SetUserData(false); }

    struct Status {
        bool Loading = false;
        bool InfoLoaded = false;
        bool HaveLoaded = false;
        std::string LoadError;
        int64_t SaveSequence = 0; // last sequence sent or loaded
        int64_t AcknowledgedSequence = 0;
        int WritesSent = 0;
        int WritesAcknowledged = 0;
        int WritesFailed = 0;
        int WritesRefusedBeforeLoad = 0;
        std::string LastWriteError;
        int ConsecutiveFailures = 0;
        float NextPeriodicSeconds = 0; // the delay the periodic save was last started with
        bool Exiting = false;
    };
    const Status& GetStatus() const { return _status; }
    bool LoadCompleted() const { return _status.InfoLoaded && _status.HaveLoaded; }

    // The delay before the next periodic save after `failures` failed writes in a row.
    static float RetryDelay(int failures);

private:
    void DoWithTime(std::function<void(const SaveTime&)> toDo, std::function<void(const std::string&)> onError);
    void Load(const SaveTime& now);
    void OnInfo(const Platform::EntityObjectsResult& result, const SaveTime& now);
    void OnHave(bool ok);
    void CheckLoaded();
    void HalfDone();
    void LoadFailed(const std::string& reason);
    void Subscribe();
    void WriteStep(const SaveTime& now, bool exitGame);
    void StartPeriodic(float seconds);
    static Engine::Routine PeriodicSave(float seconds);

    Status _status;
    // The loaded save's time and the clock's at the load, for the offline payment.
    std::optional<SaveTime> _savedTime;
    std::optional<SaveTime> _loadTime;
    // Runs once the next write is stored (put back when that write fails).
    std::function<void()> _afterNextWrite;
    // What the last load read, as stored: kept as a backup once it has loaded whole, set aside when not.
    LocalBackups::Snapshot _loaded;
    std::optional<int64_t> _offeredBackup;
    void KeepBackup();
    void OfferBackup();
    const void* _subscribedTo = nullptr; // the level record the save triggers are on
    bool _newDay = false;
    int _pendingHalves = 0;
};
