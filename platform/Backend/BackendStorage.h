#pragma once

#include "platform/Backend/BackendTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

class MailStore;

// Where the backend keeps players, their saves and the title's data: one connection to one
// engine (SQLite, PostgreSQL), used by one thread at a time. Every call is one transaction.
// Failures of the store throw StorageError; refusals throw BackendRefusal.
class BackendStorage {
public:
    virtual ~BackendStorage() = default;

    struct NewPlayer {
        std::string PlayerId;
        std::string EntityId;
    };
    // Consumes the code's nonce (refused when it was used before) and finds the account's player,
    // making it with `fresh`'s ids when there is none and `create` allows.
    virtual LoginResult SignIn(const std::string& accountId, const std::string& nonce, int64_t nowMs, bool create,
                               const NewPlayer& fresh) = 0;
    virtual bool PlayerExists(const std::string& playerId) = 0;

    // Device accounts a server issues, the secret kept hashed, and their session epoch: a session
    // token names the epoch it was issued in, and moving the epoch on revokes every older token.
    struct Device {
        std::string SecretHash;
        int64_t SessionEpoch = 0;
    };
    virtual void AddDevice(const std::string& deviceId, const std::string& secretHash, int64_t nowMs) = 0;
    virtual std::optional<Device> FindDevice(const std::string& deviceId) = 0;
    // The device's player (one per device), made with `fresh`'s ids when there is none and `create` allows.
    virtual LoginResult SignInDevice(const std::string& deviceId, int64_t nowMs, bool create,
                                     const NewPlayer& fresh) = 0;
    // Moves the device's epoch from `from` to from + 1 at once; false when it is no longer `from`.
    virtual bool AdvanceSessionEpoch(const std::string& deviceId, int64_t from) = 0;
    // The players table's account of a device: apart from every game-services account id (hex).
    static std::string DeviceAccount(const std::string& deviceId) { return "device:" + deviceId; }

    virtual EntityObjectsResult GetEntityObjects(const std::string& playerId) = 0;
    virtual void SetEntityObjects(const std::string& playerId, const std::map<std::string, std::string>& objects) = 0;
    virtual PlayerDataMap GetPlayerData(const std::string& playerId) = 0;
    virtual void UpdatePlayerData(const std::string& playerId, const PlayerDataMap& data) = 0;
    // Both halves and the new sequence together; refused (Stale) when the sequence is not newer.
    virtual void WriteSnapshot(const std::string& playerId, const SnapshotWrite& write) = 0;

    virtual TitleDataResult GetTitleData() = 0;
    struct QuestRow {
        int64_t Id = 0;
        std::string Json;
    };
    // `quests` replaces the quest table when set (the "Quest" key).
    virtual void PublishTitleData(const std::string& key, const std::string& value,
                                  const std::optional<std::vector<QuestRow>>& quests) = 0;
    virtual std::optional<std::string> FindQuest(int64_t id) = 0;

    // The players' mail, on this connection.
    virtual MailStore& Mail() = 0;
};

} // namespace Platform
