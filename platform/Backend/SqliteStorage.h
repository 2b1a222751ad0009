#pragma once

#include "platform/Backend/BackendStorage.h"

#include <memory>
#include <mutex>

namespace Platform {

class SqliteDatabase;
class SqliteMailStore;

// The SQLite engine: one database file (WAL, synchronous=FULL), its schema brought up to date on
// open. Several connections to one file may be open at once (one per thread), unless Exclusive.
class SqliteStorage final : public BackendStorage {
public:
    static constexpr int SchemaVersion = 4;

    struct Options {
        std::string Path;
        std::string Vfs; // empty: SQLite's own file layer
        int BusyTimeoutMs = 250;
        // 0: no cap; otherwise the database and its write-ahead log together refuse to grow past
        // this many bytes (a disk quota).
        int64_t MaxBytes = 0;
        // Shared by the connections of one process to one file: writers take turns here instead
        // of in SQLite's busy handler, which sleeps in coarse steps. Null: none (one connection).
        std::shared_ptr<std::mutex> WriteLock;
        // The one connection holds the file for as long as it is open (locking_mode=EXCLUSIVE):
        // no shared-memory index is mapped, so a file that cannot grow fails a write instead of
        // raising SIGBUS, and a second process on the file is refused.
        bool Exclusive = false;
        // Before each write the file at Path must still be the one opened: a file removed or
        // replaced underneath fails the write (StorageError) instead of taking saves that are lost.
        bool WatchFile = false;
    };
    // Throws StorageError naming the file when it cannot be opened or brought up to date.
    explicit SqliteStorage(const Options& options);
    ~SqliteStorage() override;

    LoginResult SignIn(const std::string& accountId, const std::string& nonce, int64_t nowMs, bool create,
                       const NewPlayer& fresh) override;
    bool PlayerExists(const std::string& playerId) override;
    void AddDevice(const std::string& deviceId, const std::string& secretHash, int64_t nowMs) override;
    std::optional<Device> FindDevice(const std::string& deviceId) override;
    LoginResult SignInDevice(const std::string& deviceId, int64_t nowMs, bool create, const NewPlayer& fresh) override;
    bool AdvanceSessionEpoch(const std::string& deviceId, int64_t from) override;
    EntityObjectsResult GetEntityObjects(const std::string& playerId) override;
    void SetEntityObjects(const std::string& playerId, const std::map<std::string, std::string>& objects) override;
    PlayerDataMap GetPlayerData(const std::string& playerId) override;
    void UpdatePlayerData(const std::string& playerId, const PlayerDataMap& data) override;
    void WriteSnapshot(const std::string& playerId, const SnapshotWrite& write) override;
    TitleDataResult GetTitleData() override;
    void PublishTitleData(const std::string& key, const std::string& value,
                          const std::optional<std::vector<QuestRow>>& quests) override;
    std::optional<std::string> FindQuest(int64_t id) override;
    MailStore& Mail() override;

    SqliteDatabase& Database() { return *_db; }

private:
    std::unique_lock<std::mutex> Writing();

    std::unique_ptr<SqliteDatabase> _db;
    std::unique_ptr<SqliteMailStore> _mail;
    std::shared_ptr<std::mutex> _writeLock;
    std::string _path;
    bool _watchFile = false;
    int64_t _maxBytes = 0;
    uint64_t _device = 0, _inode = 0; // of the file opened
};

} // namespace Platform
